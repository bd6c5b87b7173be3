/*
 * Runs coroutines and timed calls on a component through simulated frames and checks when each
 * step happens. The routines of Host append words to its log, so the log after Frames or
 * RunSeconds shows both order and timing. The tests cover waits by frame, by scaled time and by
 * real time, nesting, the ways of stopping a routine, and the Invoke family of calls.
 */
#include "platform/routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/time.h"
#include "support/runtime_fixture.h"

using namespace platform;
using testing_support::kFrame;

namespace {
class Host : public Component {
  public:
    std::vector<std::string> log;
    // The frame number in each entry shows in which frame that part ran.
    Routine Steps() {
        log.push_back("a" + std::to_string(Time::frameCount()));
        co_await NextFrame{};
        log.push_back("b" + std::to_string(Time::frameCount()));
        co_await WaitSeconds{0.5f};
        log.push_back("c" + std::to_string(Time::frameCount()));
    }
    Routine Inner() {
        log.push_back("inner1");
        co_await NextFrame{};
        log.push_back("inner2");
    }
    Routine Outer() {
        log.push_back("outer1");
        co_await Inner();
        log.push_back("outer2");
    }
    // Has no end of its own, so it runs until something stops it.
    Routine Forever() {
        for (;;) {
            log.push_back("tick");
            co_await NextFrame{};
        }
    }
    Routine Realtime() {
        co_await WaitRealtime{0.25f};
        log.push_back("real");
    }
};

class RoutineTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        host = rt().CreateObject("Host")->AddComponent<Host>();
    }
    Host* host = nullptr;
};
using V = std::vector<std::string>;
}  // namespace

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenOnTheFrameClock) {
    host->StartRoutine(host->Steps());
    EXPECT_EQ(host->log, (V{"a0"}));
    Frames(1);
    EXPECT_EQ(host->log, (V{"a0", "b1"}));
    Frames(29);  // 0.4833 s after the wait began
    EXPECT_EQ(host->log.size(), 2u);
    Frames(1);  // 0.5 s
    // The wait began in frame 1 and lasts 30 frames of 1/60 s, so it ends in frame 31.
    EXPECT_EQ(host->log, (V{"a0", "b1", "c31"}));
    EXPECT_EQ(rt().routineCount(), 0);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndFirst) {
    host->StartRoutine(host->Outer());
    EXPECT_EQ(host->log, (V{"outer1", "inner1"}));
    Frames(1);
    // The outer routine goes on in the same frame in which the inner one ends.
    EXPECT_EQ(host->log, (V{"outer1", "inner1", "inner2", "outer2"}));
}

TEST_F(RoutineTest, TimeScaleZeroStopsScaledWaitsButNotRealtime) {
    host->StartRoutine(host->Steps());
    host->StartRoutine(host->Realtime());
    // Brings Steps to its half-second wait before time is stopped.
    Frames(1);
    Time::SetTimeScale(0);
    RunSeconds(2);
    EXPECT_EQ(host->log, (V{"a0", "b1", "real"}));
    Time::SetTimeScale(1);
    RunSeconds(0.5f);
    // Only the letter is compared, as the frame number would include the frames spent while time
    // stood still.
    EXPECT_EQ(host->log.back().substr(0, 1), "c");
}

TEST_F(RoutineTest, StoppedWhenDisabledOrDestroyed) {
    host->StartRoutine(host->Forever());
    Frames(2);
    host->SetEnabled(false);
    Frames(2);
    host->SetEnabled(true);
    Frames(2);
    // One tick at the start and one in each of the first two frames.
    EXPECT_EQ(host->log.size(), 3u) << "a disabled component's routines do not come back";
    host->StartRoutine(host->Forever());
    rt().DestroyImmediate(host->gameObject());
    Frames(2);
    EXPECT_EQ(rt().routineCount(), 0);
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatOne) {
    RoutineId a = host->StartRoutine(host->Forever());
    host->StartRoutine(host->Steps());
    host->StopRoutine(a);
    Frames(1);
    // The single tick was logged at the start, before the stop.
    EXPECT_EQ(host->log, (V{"tick", "a0", "b1"}));
}

TEST_F(RoutineTest, DelayedAndRepeatingCalls) {
    int once = 0, repeated = 0;
    host->Invoke([&] { ++once; }, 0.5f, "once");
    host->InvokeRepeating([&] { ++repeated; }, 0.1f, 0.25f, "rep");
    EXPECT_TRUE(host->IsInvoking("once"));
    RunSeconds(0.1f);
    EXPECT_EQ(repeated, 1);
    RunSeconds(0.4f);  // t = 0.5
    EXPECT_EQ(once, 1);
    // The next call is due at 0.6, past the time reached here.
    EXPECT_EQ(repeated, 2);  // 0.1, 0.35
    EXPECT_FALSE(host->IsInvoking("once"));
    RunSeconds(0.5f);  // t = 1.0: 0.6, 0.85
    EXPECT_EQ(repeated, 4);
    host->CancelInvoke("rep");
    RunSeconds(1);
    EXPECT_EQ(repeated, 4);
}

TEST_F(RoutineTest, CallsStopWhenTheOwnerIsDisabledAndFollowTimeScale) {
    int n = 0;
    host->Invoke([&] { ++n; }, 0.2f);
    Time::SetTimeScale(0);
    RunSeconds(1);
    EXPECT_EQ(n, 0);
    Time::SetTimeScale(1);
    RunSeconds(0.2f);
    EXPECT_EQ(n, 1);
    host->InvokeRepeating([&] { ++n; }, 0, 0.1f);
    // Off and on again with no frame between, which must still cancel the call.
    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(n, 1);
}
