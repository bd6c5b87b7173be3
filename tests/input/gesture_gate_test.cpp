// The gesture gate: which touches a level's gestures see. A finger that went down on the
// interface never reaches them; a suspension (play paused) ends every gesture under way with one
// cancelled touch and holds its fingers back until they lift.
#include <gtest/gtest.h>

#include <vector>

#include "input/drag_drop_detector.h"
#include "input/gesture_fixture.h"
#include "input/swirl_detector.h"
#include "input/touch_queries.h"

using namespace platform;
using gesture_testing::Calls;
using gesture_testing::GestureTest;

namespace {
// What the gate shows this frame, as (finger, phase) pairs.
std::vector<std::pair<int, TouchPhase>> Seen() {
    std::vector<std::pair<int, TouchPhase>> out;
    for (const Touch& t : gestures::GestureTouches()) out.emplace_back(t.fingerId, t.phase);
    return out;
}
using Seq = std::vector<std::pair<int, TouchPhase>>;

class GestureGateTest : public GestureTest {
  protected:
    void SetUp() override {
        GestureTest::SetUp();
        button->gameObject()->SetActive(true);  // over the Left box
    }
};
}  // namespace

TEST_F(GestureGateTest, AFingerThatWentDownOnTheInterfaceIsNeverSeen) {
    Down(onLeft, 0);  // on the button
    Down(kEmpty, 1);  // on the scene
    EXPECT_EQ(Seen(), (Seq{{1, TouchPhase::Began}}));
    Move(kEmpty, 0);  // off the button now: still the interface's
    EXPECT_EQ(Seen(), (Seq{{1, TouchPhase::Stationary}}));
    Up(0);
    Up(1);
    EXPECT_EQ(Seen(), (Seq{{1, TouchPhase::Ended}}));
    Frames(1);
    Down(onRight, 0);  // the same id, now on the scene
    EXPECT_EQ(Seen(), (Seq{{0, TouchPhase::Began}}));
}

TEST_F(GestureGateTest, SuspendingCancelsOnceAndHoldsFingersBackUntilTheyLift) {
    Down(kEmpty, 0);
    Down(onLeft, 1);  // the interface's: nothing to cancel
    gestures::SuspendGestures();
    EXPECT_TRUE(gestures::GesturesSuspended());
    Frames(1);
    EXPECT_EQ(Seen(), (Seq{{0, TouchPhase::Canceled}}));
    Move(onRight, 0);
    EXPECT_TRUE(Seen().empty());
    Down(onRight, 2);  // a touch during the pause
    EXPECT_TRUE(Seen().empty());

    gestures::ResumeGestures();
    Move(kEmpty, 0);
    Move(kEmpty, 2);
    EXPECT_TRUE(Seen().empty());  // down since before the resume: still held back
    Down(onRight, 3);             // a new touch plays on
    EXPECT_EQ(Seen(), (Seq{{3, TouchPhase::Began}}));
    Up(0);
    Up(1);
    Up(2);
    Up(3);
    Frames(1);
    Down(onRight, 0);  // lifted and down again: seen
    EXPECT_EQ(Seen(), (Seq{{0, TouchPhase::Began}}));
}

TEST_F(GestureGateTest, ASuspensionEndsSwirlsAndDragsCleanly) {
    button->gameObject()->SetActive(false);
    rt().CreateObject("SwirlDetector")->AddComponent<SwirlDetector>();
    auto* drag = rt().CreateObject("DragDropDetector")->AddComponent<DragDropDetector>();
    Calls swirlStarted, swirlEnded, dragFinished;
    SwirlDetector::OnSwirlStarted.Subscribe(&swirlStarted, &Calls::Hit);
    SwirlDetector::OnSwirlEnded.Subscribe(&swirlEnded, &Calls::Hit);
    DragDropDetector::OnFinishedtDrag.Subscribe(&dragFinished, &Calls::Hit);
    int dragStarted = 0;
    struct Starts {
        int* n;
        void Hit(SceneObject*, DragDropDetector*) { ++*n; }
    } starts{&dragStarted};
    DragDropDetector::OnStartDrag.Subscribe(&starts, &Starts::Hit);

    Down(onLeft);
    Move(onLeft + Vec2(40, 0));
    EXPECT_EQ(swirlStarted.count, 1);
    EXPECT_EQ(dragStarted, 1);
    gestures::SuspendGestures();
    Frames(3);
    EXPECT_EQ(swirlEnded.count, 1);
    EXPECT_EQ(dragFinished.count, 1);
    EXPECT_EQ(drag->lastObjectTapped, nullptr);
    gestures::ResumeGestures();
    Move(onLeft + Vec2(80, 0));
    Up();
    EXPECT_EQ(swirlEnded.count, 1);  // the lift after the resume ends nothing twice
    EXPECT_EQ(dragFinished.count, 1);
    Stroke({onRight, onRight + Vec2(30, 0)});  // and play goes on
    EXPECT_EQ(swirlStarted.count, 2);
    EXPECT_EQ(dragStarted, 2);

    SwirlDetector::OnSwirlStarted.Clear();
    SwirlDetector::OnSwirlEnded.Clear();
    DragDropDetector::OnFinishedtDrag.Clear();
    DragDropDetector::OnStartDrag.Clear();
}
