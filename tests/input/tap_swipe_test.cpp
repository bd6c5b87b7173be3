#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "farm/unlock_building_panel.h"
#include "input/gesture_fixture.h"
#include "input/swipe_detector.h"
#include "input/tap_detector.h"
#include "platform/screen.h"

using namespace platform;
using gesture_testing::GestureTest;

namespace {
struct TapLog {
    std::vector<SceneObject*> taps;
    void Tapped(SceneObject* o) { taps.push_back(o); }
};

class TapTest : public GestureTest {
  protected:
    void SetUp() override {
        GestureTest::SetUp();
        TapDetector::OnTap.Clear();
        UnlockBuildingPanel::OnUnlockBuildingPanelOpen.Clear();
        UnlockBuildingPanel::OnUnlockBuildingPanelClosed.Clear();
        detector = rt().CreateObject("TapDetector")->AddComponent<TapDetector>();
        TapDetector::OnTap.Subscribe(&log, &TapLog::Tapped);
    }
    void TearDown() override {
        TapDetector::OnTap.Clear();
        UnlockBuildingPanel::OnUnlockBuildingPanelOpen.Clear();
        UnlockBuildingPanel::OnUnlockBuildingPanelClosed.Clear();
        GestureTest::TearDown();
    }
    TapDetector* detector = nullptr;
    TapLog log;
};
}  // namespace

TEST_F(TapTest, StillFingerTapsOnceInTheLiftFrame) {
    Down(onLeft);
    Frames(5);  // resting: no tap yet
    EXPECT_TRUE(log.taps.empty());
    Up();
    ASSERT_EQ(log.taps.size(), 1u);
    EXPECT_EQ(log.taps[0], left);
    EXPECT_EQ(detector->objectTapped, nullptr);
    Frames(3);
    EXPECT_EQ(log.taps.size(), 1u);
}

TEST_F(TapTest, MovedFingerOrLiftElsewhereNeverTaps) {
    struct Case {
        const char* what;
        std::vector<Vec2> path;  // down, moves..., then the lift where the last point is
    };
    const std::vector<Case> cases = {
        {"dragged 40 pixels and back", {onLeft, onLeft + Vec2(40, 0), onLeft}},
        {"moved within the object", {onLeft, onLeft + Vec2(20, 20)}},
        {"lifted over another object", {onLeft, onRight}},
        {"lifted over nothing", {onLeft, kEmpty}},
        {"went down on nothing", {kEmpty, onLeft}},
    };
    for (const Case& c : cases) {
        Stroke(c.path);
        EXPECT_TRUE(log.taps.empty()) << c.what;
    }
}

TEST_F(TapTest, JitterWithinTheSlopStillTapsOnEveryScreen) {
    // 3 pixels of wobble is a tap; the slop is 1 % of the short side (10.8 px on 1080 wide).
    Stroke({onLeft, onLeft + Vec2(2, 1), onLeft + Vec2(-1, 3), onLeft + Vec2(3, 0)});
    ASSERT_EQ(log.taps.size(), 1u);
    EXPECT_EQ(log.taps[0], left);
    // Past the slop it is a drag, even if it comes back.
    Stroke({onLeft, onLeft + Vec2(12, 0), onLeft});
    EXPECT_EQ(log.taps.size(), 1u);
    // A cancelled touch never taps.
    Down(onLeft);
    Input::Cancel(0);
    Frames(1);
    Stroke({kEmpty});
    EXPECT_EQ(log.taps.size(), 1u);
}

// Two fingers are a pinch or a twist: the first finger's touch is no tap, wherever the second
// lands (on a button or on the farm) and whichever lifts first.
TEST_F(TapTest, ASecondFingerMakesTheFirstNoTap) {
    button->gameObject()->SetActive(true);  // over Left
    for (Vec2 second : {onLeft, kEmpty}) {
        Down(onRight, 0);
        Down(second, 1);
        Up(1);
        Up(0);
    }
    EXPECT_TRUE(log.taps.empty());
    Stroke({onRight});  // alone again: a tap
    EXPECT_EQ(log.taps, std::vector<SceneObject*>{right});
}

TEST_F(TapTest, LiftElsewhereKeepsTheObjectUntilTheNextTouchDown) {
    // A move and the lift in one frame end the touch over Right with no Moved phase: nothing is
    // raised and the reference stays until the next touch-down replaces it.
    Down(onLeft);
    Input::Move(0, onRight);
    Input::Up(0);
    Frames(1);
    EXPECT_TRUE(log.taps.empty());
    EXPECT_EQ(detector->objectTapped, left);
    Down(onRight);
    EXPECT_EQ(detector->objectTapped, right);
    Up();
    EXPECT_EQ(log.taps, std::vector<SceneObject*>{right});
}

TEST_F(TapTest, ProcessWideSwitchStopsEveryTap) {
    TapDetector::enabled = false;
    Stroke({onLeft});
    EXPECT_TRUE(log.taps.empty());
    TapDetector::enabled = true;
    Stroke({onLeft});
    EXPECT_EQ(log.taps.size(), 1u);
}

TEST_F(TapTest, UnlockPanelBlocksTapsWhileOpen) {
    UnlockBuildingPanel::OnUnlockBuildingPanelOpen.Raise();
    EXPECT_FALSE(TapDetector::enabled);
    Stroke({onLeft});
    EXPECT_TRUE(log.taps.empty());
    UnlockBuildingPanel::OnUnlockBuildingPanelClosed.Raise();
    Stroke({onLeft});
    EXPECT_EQ(log.taps.size(), 1u);

    // A detector that was hidden and shown again still follows the panel.
    detector->gameObject()->SetActive(false);
    detector->gameObject()->SetActive(true);
    UnlockBuildingPanel::OnUnlockBuildingPanelOpen.Raise();
    Stroke({onLeft});
    EXPECT_EQ(log.taps.size(), 1u);
    UnlockBuildingPanel::OnUnlockBuildingPanelClosed.Raise();
    EXPECT_TRUE(TapDetector::enabled);
}

TEST_F(TapTest, WidgetUnderTheFingerNeverTaps) {
    // A button over Left, shown from the start: the event system's pointer test blocks it,
    // whether or not the button can be pressed.
    for (bool pressable : {true, false}) {
        button->interactable = pressable;
        button->gameObject()->SetActive(true);
        Stroke({onLeft});
        EXPECT_TRUE(log.taps.empty()) << pressable;
    }
}

TEST_F(TapTest, OnlyAPressableButtonStopsTheTouchDown) {
    // The button appears during the touch-down frame, after the event system noted the finger
    // over nothing: only the button test can stop the touch, and it stops pressable buttons only.
    shower->target = button->gameObject();
    for (bool pressable : {true, false}) {
        button->gameObject()->SetActive(false);
        button->interactable = pressable;
        detector->objectTapped = nullptr;
        Down(onLeft);
        EXPECT_EQ(detector->objectTapped == left, !pressable) << pressable;
        Up();
    }
}

namespace {
struct SwipeLog {
    std::vector<SwipeData> swipes;
    void Swiped(SwipeData d) { swipes.push_back(d); }
};

class SwipeTest : public GestureTest {
  protected:
    void SetUp() override {
        GestureTest::SetUp();
        SwipeDetector::OnSwipe.Clear();
        detector = rt().CreateObject("SwipeDetector")->AddComponent<SwipeDetector>();
        SwipeDetector::OnSwipe.Subscribe(&log, &SwipeLog::Swiped);
    }
    void TearDown() override {
        SwipeDetector::OnSwipe.Clear();
        GestureTest::TearDown();
    }
    SwipeDetector* detector = nullptr;
    SwipeLog log;
};
}  // namespace

TEST_F(SwipeTest, ThresholdIsInclusiveInPixelsOfTheScreen) {
    struct Case {
        int width, height;
        Vec2 travel;
        std::optional<SwipeDirection> expected;
    };
    // Defaults on 1080 x 1920: 576 pixels vertically, 324 horizontally.
    const std::vector<Case> cases = {
        {1080, 1920, {0, 576}, SwipeDirection::Up},
        {1080, 1920, {0, -576}, SwipeDirection::Down},
        {1080, 1920, {0, 575}, std::nullopt},
        {1080, 1920, {324, 0}, SwipeDirection::Right},
        {1080, 1920, {-324, 0}, SwipeDirection::Left},
        {1080, 1920, {-323, 0}, std::nullopt},
        {1080, 1920, {300, 300}, std::nullopt},            // diagonal short of both
        {1080, 1920, {400, 400}, SwipeDirection::Right},   // a tie is horizontal
        {1080, 1920, {-400, -400}, SwipeDirection::Left},  // a tie is horizontal
        {1080, 1920, {330, 560}, SwipeDirection::Up},      // enough sideways, mostly vertical
        {720, 1280, {0, 384}, SwipeDirection::Up},         // 0.3 of the actual height
        {720, 1280, {-217, 0}, SwipeDirection::Left},      // 0.3 of the actual width
        {720, 1280, {215, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        log.swipes.clear();
        const Vec2 from(100, 700);
        Stroke({from, from + c.travel * 0.5f, from + c.travel});
        if (!c.expected) {
            EXPECT_TRUE(log.swipes.empty()) << c.travel.x << "," << c.travel.y;
            continue;
        }
        ASSERT_EQ(log.swipes.size(), 1u) << c.travel.x << "," << c.travel.y;
        EXPECT_EQ(log.swipes[0].direction, *c.expected) << c.travel.x << "," << c.travel.y;
        EXPECT_EQ(log.swipes[0].startPos, from + c.travel);  // the latest point
        EXPECT_EQ(log.swipes[0].endPos, from);               // the reference point
    }
}

TEST_F(SwipeTest, ExactlyTheThresholdCountsOnRealPhoneSizes) {
    struct Size {
        int width, height;
    };
    for (Size size : {Size{720, 1280}, Size{750, 1334}, Size{1080, 2340}, Size{1440, 3200}}) {
        Screen::SetSize(size.width, size.height);
        // The travel that is 0.3 of the side, as near as the touch's own numbers can say it.
        const float w = static_cast<float>(0.3 * size.width);
        const float h = static_cast<float>(0.3 * size.height);
        const Vec2 from(10, 20);
        for (Vec2 travel : {Vec2(w, 0), Vec2(-w, 0), Vec2(0, h), Vec2(0, -h)}) {
            log.swipes.clear();
            Stroke({from + Vec2(0, 400), from + Vec2(0, 400) + travel});
            EXPECT_EQ(log.swipes.size(), 1u)
                << size.width << "x" << size.height << " by " << travel.x << "," << travel.y;
        }
        log.swipes.clear();
        Stroke({from + Vec2(0, 400), from + Vec2(w - 1, 400)});
        EXPECT_TRUE(log.swipes.empty()) << size.width << " one pixel short";
    }
}

TEST_F(SwipeTest, ReleaseOnlyReportsOnceWhileMovingReportsEachStretch) {
    // Up 600, up 600 more, then 100 more before the lift.
    const std::vector<Vec2> path = {{500, 100}, {500, 700}, {500, 1300}, {500, 1400}};
    detector->detectSwipeOnlyAfterRelease = true;
    Stroke(path);
    ASSERT_EQ(log.swipes.size(), 1u);
    EXPECT_EQ(log.swipes[0].endPos, Vec2(500, 100));
    EXPECT_EQ(log.swipes[0].startPos, Vec2(500, 1400));

    log.swipes.clear();
    detector->detectSwipeOnlyAfterRelease = false;
    Stroke(path);  // two reports while moving, each from the previous one; the last 100 is short
    ASSERT_EQ(log.swipes.size(), 2u);
    EXPECT_EQ(log.swipes[0].endPos, Vec2(500, 100));
    EXPECT_EQ(log.swipes[0].startPos, Vec2(500, 700));
    EXPECT_EQ(log.swipes[1].endPos, Vec2(500, 700));
    EXPECT_EQ(log.swipes[1].startPos, Vec2(500, 1300));

    log.swipes.clear();
    Down({500, 100});
    Move({500, 700});
    Input::Move(0, {500, 1300});
    Input::Up(0);  // a move and the lift in one frame: only the lift sees the last stretch
    Frames(1);
    EXPECT_EQ(log.swipes.size(), 2u);

    log.swipes.clear();
    Down({500, 100});
    Move({500, 700});
    Move({100, 700});  // 400 sideways: reported while moving
    Move({100, 50});   // 650 down, reported at once
    Up();
    ASSERT_EQ(log.swipes.size(), 3u);
    EXPECT_EQ(log.swipes[1].direction, SwipeDirection::Left);
    EXPECT_EQ(log.swipes[2].direction, SwipeDirection::Down);
}

TEST_F(SwipeTest, FingersShareOnePairOfPoints) {
    // Finger 0 goes down low; finger 1's touch-down moves the reference point; finger 0 lifts
    // high and to the left of it: measured from finger 1's point the travel is sideways.
    Down({600, 100}, 0);
    Down({900, 500}, 1);
    EXPECT_EQ(detector->fingerReleasePos, Vec2(900, 500));
    Move({550, 700}, 0);
    Up(0);
    ASSERT_EQ(log.swipes.size(), 1u);
    EXPECT_EQ(log.swipes[0].direction, SwipeDirection::Left);
    EXPECT_EQ(log.swipes[0].endPos, Vec2(900, 500));
    Up(1);  // lifts where it went down, but measured from finger 0's lift: 350 right
    ASSERT_EQ(log.swipes.size(), 2u);
    EXPECT_EQ(log.swipes[1].direction, SwipeDirection::Right);
}
