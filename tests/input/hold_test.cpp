#include <gtest/gtest.h>

#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "input/gesture_fixture.h"
#include "input/hold_detector.h"
#include "minigames/milk/bottle_manager.h"
#include "minigames/milk/grow_when_holding.h"

using namespace platform;
using gesture_testing::Calls;
using gesture_testing::GestureTest;

namespace {
// A hold detector in a level scene whose level waits for the play button.
class HoldTest : public GestureTest {
  protected:
    void SetUp() override {
        GestureTest::SetUp();
        ClearEvents();
        level = rt().CreateObject("Level")->AddComponent<LevelManager>();
        detector = rt().CreateObject("HoldDetector")->AddComponent<HoldDetector>();
        HoldDetector::OnHoldStarted.Subscribe(&started, &Calls::Hit);
        HoldDetector::OnHoldRealeased.Subscribe(&released, &Calls::Hit);
    }
    void TearDown() override {
        ClearEvents();
        GestureTest::TearDown();
    }
    static void ClearEvents() {
        HoldDetector::OnHoldStarted.Clear();
        HoldDetector::OnHoldRealeased.Clear();
        UIManager::OnLevelStarted.Clear();
        UIManager::OnLevelReset.Clear();
        FTM_GrowWhenHolding::OnStartDecrease.Clear();
        BottleManager::OnNewBottleReady.Clear();
    }
    static void StartLevel() { UIManager::OnLevelStarted.Raise(); }

    LevelManager* level = nullptr;
    HoldDetector* detector = nullptr;
    Calls started, released;
};
}  // namespace

TEST_F(HoldTest, RaisesOnlyWhileTheLevelRuns) {
    Stroke({kEmpty});  // before the play button
    EXPECT_EQ(started.count + released.count, 0);

    Down(kEmpty);  // goes down before the start, lifts after it: a release with no start
    StartLevel();
    Up();
    EXPECT_EQ(started.count, 0);
    EXPECT_EQ(released.count, 1);

    Down(kEmpty);
    Frames(10);
    EXPECT_EQ(started.count, 1);
    Up();
    EXPECT_EQ(released.count, 2);

    Down(kEmpty);  // lifted after the level has finished: nothing
    level->ForceLevelFinish();
    Up();
    EXPECT_EQ(started.count, 2);
    EXPECT_EQ(released.count, 2);
}

TEST_F(HoldTest, TouchesOverTheInterfaceOrCancelledRaiseNothing) {
    StartLevel();
    struct Case {
        const char* what;
        bool shown;    // the button is there from the start
        bool showing;  // the button appears during the touch-down frame
        bool pressable;
    };
    const Case cases[] = {
        {"over a pressable button", true, false, true},
        {"over a button that cannot be pressed", true, false, false},
        {"a button that appears, cannot be pressed", false, true, false},
    };
    for (const Case& c : cases) {
        button->gameObject()->SetActive(c.shown);
        button->interactable = c.pressable;
        shower->target = c.showing ? button->gameObject() : nullptr;
        Stroke({onLeft});
        EXPECT_EQ(started.count + released.count, 0) << c.what;
    }
    button->gameObject()->SetActive(false);
    shower->target = nullptr;
}

TEST_F(HoldTest, AHoldEndsWhereverItsFingerLiftsOrIsCancelled) {
    StartLevel();
    // Lifted over a widget (the fill bar in the milk level): the pour still ends.
    button->gameObject()->SetActive(true);
    Down(kEmpty);
    Move(onLeft);
    Up();
    EXPECT_EQ(started.count, 1);
    EXPECT_EQ(released.count, 1);
    // Cancelled by the system: ends too.
    Down(kEmpty);
    Input::Cancel(0);
    Frames(1);
    EXPECT_EQ(started.count, 2);
    EXPECT_EQ(released.count, 2);
    // And the next touch over the widget still starts nothing.
    Stroke({onLeft});
    EXPECT_EQ(started.count, 2);
    EXPECT_EQ(released.count, 2);
}

TEST_F(HoldTest, ASecondFingerOnAWidgetDoesNotBlockTheFirst) {
    StartLevel();
    button->gameObject()->SetActive(true);
    Down(kEmpty, 0);
    Down(onLeft, 1);  // resting on the button
    Up(0);
    Up(1);
    EXPECT_EQ(started.count, 1);
    EXPECT_EQ(released.count, 1);
}

TEST_F(HoldTest, IgnoredFromTheEndOfAPourUntilTheNextBottle) {
    StartLevel();
    FTM_GrowWhenHolding::OnStartDecrease.Raise();
    for (int i = 0; i < 3; ++i) Stroke({kEmpty});
    EXPECT_EQ(started.count + released.count, 0);
    BottleManager::OnNewBottleReady.Raise();
    Stroke({kEmpty});
    EXPECT_EQ(started.count, 1);
    EXPECT_EQ(released.count, 1);

    // Hidden and shown again, the detector still follows the pour.
    detector->gameObject()->SetActive(false);
    detector->gameObject()->SetActive(true);
    FTM_GrowWhenHolding::OnStartDecrease.Raise();
    EXPECT_FALSE(detector->active);
    BottleManager::OnNewBottleReady.Raise();
    EXPECT_TRUE(detector->active);
}
