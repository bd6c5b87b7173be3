#include <gtest/gtest.h>

#include <vector>

#include "input/drag_drop_detector.h"
#include "input/gesture_fixture.h"
#include "input/swirl_detector.h"

using namespace platform;
using gesture_testing::Calls;
using gesture_testing::GestureTest;

namespace {
class SwirlTest : public GestureTest {
  protected:
    void SetUp() override {
        GestureTest::SetUp();
        // Clearing must come before the subscriptions below, or it would remove them too.
        ClearEvents();
        detector = rt().CreateObject("SwirlDetector")->AddComponent<SwirlDetector>();
        SwirlDetector::OnScreenTapped.Subscribe(&tapped, &Calls::Hit);
        SwirlDetector::OnSwirlStarted.Subscribe(&started, &Calls::Hit);
        SwirlDetector::OnSwirlEnded.Subscribe(&ended, &Calls::Hit);
    }
    void TearDown() override {
        // The events hold pointers to this fixture's counters, which die with it, so they are
        // emptied while the counters still exist.
        ClearEvents();
        GestureTest::TearDown();
    }
    static void ClearEvents() {
        SwirlDetector::OnScreenTapped.Clear();
        SwirlDetector::OnSwirlStarted.Clear();
        SwirlDetector::OnSwirlEnded.Clear();
    }
    SwirlDetector* detector = nullptr;
    Calls tapped, started, ended;
};
}  // namespace

TEST_F(SwirlTest, QuickTapEndsWithoutStarting) {
    Down({300, 400});
    EXPECT_EQ(detector->screenPos(), Vec2(300, 400));
    Frames(3);
    EXPECT_TRUE(detector->swirling() == false);
    Up();
    EXPECT_EQ(tapped.count, 1);
    EXPECT_EQ(started.count, 0);
    // The end is raised for a plain tap too, so a listener cannot count on a start before every
    // end.
    EXPECT_EQ(ended.count, 1);
}

TEST_F(SwirlTest, LongCircleStartsOnceAndFollowsTheFinger) {
    Down({500, 900});
    // The first move jumps about 200 pixels from the centre to the circle; after that each step is
    // about 40 pixels. 120 steps of 0.2 radians make 24 radians, nearly four turns.
    for (int i = 1; i <= 120; ++i) {
        const Vec2 p(500 + 200 * std::cos(i * 0.2f), 900 + 200 * std::sin(i * 0.2f));
        Move(p);
        EXPECT_EQ(detector->screenPos(), p);
        if (i % 30 == 0) Frames(2);  // resting keeps the swirl going
        EXPECT_TRUE(detector->swirling());
    }
    EXPECT_EQ(started.count, 1);
    Up();
    EXPECT_FALSE(detector->swirling());
    EXPECT_EQ(ended.count, 1);
}

TEST_F(SwirlTest, AnyButtonUnderTheFirstTouchBlocks) {
    // The button appears during the touch-down frame, so only the button test can see it; the
    // swirl detector blocks on buttons that cannot be pressed too.
    shower->target = button->gameObject();
    for (bool pressable : {true, false}) {
        // The shower left the button visible in the previous round, so it is hidden again to make
        // it appear during the next touch-down.
        button->gameObject()->SetActive(false);
        button->interactable = pressable;
        Down(onLeft);
        Move(onLeft + Vec2(30, 0));
        Up();
    }
    EXPECT_EQ(tapped.count + started.count + ended.count, 0);
}

TEST_F(SwirlTest, ASwirlEndsWhereverItsFingerLiftsOrIsCancelled) {
    button->gameObject()->SetActive(true);
    // Lifted over the button: ends, and the next swirl starts afresh.
    Down(kEmpty);
    Move(onLeft);
    Up();
    EXPECT_FALSE(detector->swirling());
    EXPECT_EQ(started.count, 1);
    EXPECT_EQ(ended.count, 1);
    // Cancelled: ends too.
    Down(kEmpty);
    Move(kEmpty + Vec2(40, 0));
    Input::Cancel(0);
    Frames(1);
    EXPECT_FALSE(detector->swirling());
    EXPECT_EQ(started.count, 2);
    EXPECT_EQ(ended.count, 2);
    // A whole stroke after the cancel raises exactly one more start and end, so the cancelled
    // touch left nothing behind.
    Stroke({kEmpty, kEmpty + Vec2(0, 40)});
    EXPECT_EQ(started.count, 3);
    EXPECT_EQ(ended.count, 3);
}

TEST_F(SwirlTest, ASecondFingerOnAWidgetDoesNotBlockTheFirst) {
    button->gameObject()->SetActive(true);
    Down(onLeft, 1);  // resting on the button, listed first
    Down(kEmpty, 0);
    Move(kEmpty + Vec2(40, 0), 0);
    EXPECT_EQ(started.count, 1);
    Up(0);
    EXPECT_EQ(ended.count, 1);
    Up(1);  // went down on the button: nothing to end
    // Both counts come from finger 0 alone; finger 1 adds to neither, even on its lift.
    EXPECT_EQ(tapped.count, 1);
    EXPECT_EQ(ended.count, 1);
}

namespace {
// Keeps the arguments of each start in step: objects[i] and detectors[i] belong to the same drag.
struct DragLog {
    std::vector<SceneObject*> objects;
    std::vector<DragDropDetector*> detectors;
    int finished = 0;
    void Started(SceneObject* o, DragDropDetector* d) {
        objects.push_back(o);
        detectors.push_back(d);
    }
    void Finished() { ++finished; }
};

class DragTest : public GestureTest {
  protected:
    void SetUp() override {
        GestureTest::SetUp();
        DragDropDetector::OnStartDrag.Clear();
        DragDropDetector::OnFinishedtDrag.Clear();
        detector = rt().CreateObject("DragDropDetector")->AddComponent<DragDropDetector>();
        DragDropDetector::OnStartDrag.Subscribe(&log, &DragLog::Started);
        DragDropDetector::OnFinishedtDrag.Subscribe(&log, &DragLog::Finished);
    }
    void TearDown() override {
        DragDropDetector::OnStartDrag.Clear();
        DragDropDetector::OnFinishedtDrag.Clear();
        GestureTest::TearDown();
    }
    DragDropDetector* detector = nullptr;
    DragLog log;
};
}  // namespace

TEST_F(DragTest, StartsOnSolidObjectsNotBehindWidgetsAndAlwaysFinishes) {
    // Empty space: no start, but the lift still finishes.
    Stroke({kEmpty, kEmpty + Vec2(50, 0)});
    EXPECT_TRUE(log.objects.empty());
    EXPECT_EQ(log.finished, 1);

    // Left lies behind a shown button: a touch on the button belongs to the interface; it starts
    // no drag and, unseen, finishes none.
    button->gameObject()->SetActive(true);
    Stroke({onLeft, onLeft + Vec2(50, 0)});
    EXPECT_TRUE(log.objects.empty());
    EXPECT_EQ(log.finished, 1);

    button->gameObject()->SetActive(false);
    Down(onLeft);
    ASSERT_EQ(log.objects.size(), 1u);
    EXPECT_EQ(log.objects[0], left);
    EXPECT_EQ(log.detectors[0], detector);
    EXPECT_EQ(detector->lastObjectTapped, left);
    Move({700, 300});
    EXPECT_EQ(detector->pos(), Vec3(700, 300, 0));
    Up();
    EXPECT_EQ(log.finished, 2);
    EXPECT_EQ(detector->lastObjectTapped, nullptr);
}

TEST_F(DragTest, ACancelledDragFinishesAndTheFollowedFingerKeepsIt) {
    Down(onLeft);
    Input::Cancel(0);
    Frames(1);
    EXPECT_EQ(log.finished, 1);
    EXPECT_EQ(detector->lastObjectTapped, nullptr);

    // A second finger comes and goes: the drag stays with the first one.
    Down(onLeft, 0);
    Down({100, 100}, 1);
    Move({700, 300}, 0);
    EXPECT_EQ(detector->pos(), Vec3(700, 300, 0));
    Up(1);
    // Still the one finish from the cancelled drag: the second finger's lift raises none, and the
    // object stays held until finger 0 lifts.
    EXPECT_EQ(log.finished, 1);
    EXPECT_EQ(detector->lastObjectTapped, left);
    Up(0);
    EXPECT_EQ(log.finished, 2);
    EXPECT_EQ(detector->lastObjectTapped, nullptr);
}
