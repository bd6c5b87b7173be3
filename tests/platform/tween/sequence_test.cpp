/*
 * Builds sequences of tweens, intervals and callbacks, lets a fixed clock run, and checks
 * positions and logged callbacks at chosen moments. The fixture supplies two objects that start at
 * the origin and a log that callbacks append to. Time passes only in RunSeconds and Frames, so a
 * check tells the state at the sum of the steps before it; Goto, Complete and the kill calls act
 * at once. A sequence has to be put together before its first frame, since later additions are
 * refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/check.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/tween/tween.h"
#include "support/runtime_fixture.h"

using namespace platform;
namespace tw = platform::tween;
using tw::Ease;
using tw::LoopType;

namespace {
class SequenceTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // With the usual OutQuad a move would be at 0.75 of its way by half time, not at the 0.5
        // that the tests count on.
        tw::SetDefaultEase(Ease::Linear);  // easy numbers
        a = rt().CreateObject("A");
        b = rt().CreateObject("B");
    }
    static Vec3 pos(SceneObject* o) { return o->transform().position(); }
    SceneObject* a = nullptr;
    SceneObject* b = nullptr;
    std::vector<std::string> log;
};
using V = std::vector<std::string>;
}  // namespace

TEST_F(SequenceTest, AppendJoinIntervalsAndCallbacksOnTheTimeline) {
    tw::Sequence s = tw::NewSequence();
    // PrependInterval comes after the placing calls and shifts everything already there by 0.5.
    // The callback inserted at 0.6 therefore runs at 1.1, and the length is 0.5 + 0.5 + 0.25 + 0.5
    // = 1.75.
    s.Append(tw::MoveX(a, 1.0f, 0.5f))     // 0.5 .. 1.0 after the prepend
        .Join(tw::MoveY(a, 2.0f, 0.25f))   // 0.5 .. 0.75
        .AppendInterval(0.25f)             // 1.0 .. 1.25: nothing
        .Append(tw::MoveX(a, 0.0f, 0.5f))  // 1.25 .. 1.75
        .InsertCallback(0.6f, [&] { log.push_back("cb x=" + std::to_string(pos(a).x)); })
        .AppendCallback([&] { log.push_back("end"); })  // 1.75
        .PrependInterval(0.5f)
        .OnComplete([&] { log.push_back("complete"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.75f);
    RunSeconds(0.5f);
    EXPECT_EQ(pos(a), Vec3(0, 0, 0));
    RunSeconds(0.25f);
    EXPECT_NEAR(pos(a).x, 0.5f, 1e-3f);
    EXPECT_EQ(pos(a).y, 2.0f);
    RunSeconds(0.25f);
    EXPECT_EQ(pos(a).x, 1.0f);
    // The clock is at 1.0, past the 0.6 given to InsertCallback but short of the shifted 1.1.
    EXPECT_TRUE(log.empty());
    RunSeconds(0.1f);
    EXPECT_EQ(log, (V{"cb x=1.000000"}));
    RunSeconds(0.15f);
    EXPECT_EQ(pos(a).x, 1.0f);  // the interval
    RunSeconds(0.25f);
    EXPECT_NEAR(pos(a).x, 0.5f, 1e-3f);
    RunSeconds(0.25f);
    EXPECT_EQ(pos(a).x, 0.0f);
    // The last callback sits on the very end of the timeline and still runs before OnComplete.
    EXPECT_EQ(log, (V{"cb x=1.000000", "end", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, InsertAtATimeAndJoinFollowsTheLastInsert) {
    tw::Sequence s = tw::NewSequence();
    // Insert leaves a gap from 0.5 to 1.0, and Join takes its start from the inserted tween, not
    // from the appended one. The longest part ends at 1.0 + 0.5 = 1.5.
    s.Append(tw::MoveX(a, 1.0f, 0.5f))
        .Insert(1.0f, tw::MoveX(b, 1.0f, 0.5f))
        .Join(tw::MoveY(b, 1.0f, 0.25f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    RunSeconds(1.0f);
    EXPECT_EQ(pos(a).x, 1.0f);
    EXPECT_EQ(pos(b), Vec3(0, 0, 0));
    RunSeconds(0.25f);
    EXPECT_NEAR(pos(b).x, 0.5f, 1e-3f);
    EXPECT_EQ(pos(b).y, 1.0f);
    RunSeconds(0.25f);
    EXPECT_EQ(pos(b).x, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedTweensReadTheirStartWhenReached) {
    tw::Sequence s = tw::NewSequence();
    // Both moves are made while y is 0. If the second took its start then, y at 0.75 s would be
    // halfway from 0 to 2, which is 1, and not the 3 expected below.
    s.Append(tw::MoveY(a, 4.0f, 0.5f)).Append(tw::MoveY(a, 2.0f, 0.5f));
    RunSeconds(0.75f);
    EXPECT_NEAR(pos(a).y, 3.0f, 1e-3f);  // from 4, where the first left it
    RunSeconds(0.25f);
    EXPECT_EQ(pos(a).y, 2.0f);
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStart) {
    int steps = 0, completes = 0;
    tw::Sequence s = tw::NewSequence();
    s.Append(tw::MoveY(a, 1.0f, 0.5f))
        .Append(tw::MoveX(a, 1.0f, 0.5f))
        .SetLoops(2, LoopType::Restart)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    RunSeconds(1.0f);
    // Right on the loop boundary the end of the finished pass is shown; the rewind to the start
    // only becomes visible in a later frame.
    EXPECT_EQ(pos(a), Vec3(1, 1, 0));
    EXPECT_EQ(steps, 1);
    RunSeconds(0.25f);
    EXPECT_NEAR(pos(a).y, 0.5f, 1e-3f);
    EXPECT_EQ(pos(a).x, 0.0f);  // rewound
    RunSeconds(0.75f);
    EXPECT_EQ(pos(a), Vec3(1, 1, 0));
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayBackwards) {
    tw::Sequence s = tw::NewSequence();
    // The backward pass undoes the moves in reverse order: x returns between 1.0 and 1.5 s, and y
    // between 1.5 and 2.0 s. At 1.25 s x is thus at 1 while y still holds 2.
    s.Append(tw::MoveY(a, 2.0f, 0.5f)).Append(tw::MoveX(a, 2.0f, 0.5f));
    s.SetLoops(2, LoopType::Yoyo);
    RunSeconds(1.0f);
    EXPECT_EQ(pos(a), Vec3(2, 2, 0));
    RunSeconds(0.25f);
    EXPECT_NEAR(pos(a).x, 1.0f, 1e-3f);
    EXPECT_EQ(pos(a).y, 2.0f);
    RunSeconds(0.5f);
    EXPECT_EQ(pos(a).x, 0.0f);
    EXPECT_NEAR(pos(a).y, 1.0f, 1e-3f);
    RunSeconds(0.25f);
    EXPECT_EQ(pos(a), Vec3(0, 0, 0));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, EndlessFadeOutAndInNeverCompletes) {
    float alpha = 1;
    bool completed = false;
    // The target is null, so the tween is tied to no object and works through the getter and
    // setter alone.
    auto fade = [&](float to) {
        return tw::To<float>(
            nullptr, [&] { return alpha; }, [&](float v) { alpha = v; }, to, 0.5f);
    };
    tw::Sequence s = tw::NewSequence();
    s.Append(fade(0)).Append(fade(1)).SetLoops(-1).OnComplete([&] { completed = true; });
    RunSeconds(0.5f);
    EXPECT_EQ(alpha, 0.0f);
    RunSeconds(0.5f);
    EXPECT_EQ(alpha, 1.0f);
    RunSeconds(0.25f);
    EXPECT_NEAR(alpha, 0.5f, 1e-3f);
    RunSeconds(30.0f);
    EXPECT_TRUE(s.IsActive());
    EXPECT_FALSE(completed);
    // The steps add up to 0.5 + 0.5 + 0.25 + 30 = 31.25 s; at one second a loop, 31 are complete
    // and the next is a quarter through.
    EXPECT_EQ(s.CompletedLoops(), 31);
}

TEST_F(SequenceTest, CallbacksRunOncePerPassAndAtTheStart) {
    tw::Sequence s = tw::NewSequence();
    s.AppendCallback([&] { log.push_back("start"); })
        .Append(tw::MoveY(a, 1.0f, 0.5f))
        .InsertCallback(0.25f, [&] { log.push_back("mid"); })
        .SetLoops(2);
    // A pass lasts 0.5 s, so both are over after 1.0 s. The remaining half second shows that no
    // callback runs again after the end.
    RunSeconds(1.5f);
    EXPECT_EQ(log, (V{"start", "mid", "start", "mid"}));
}

TEST_F(SequenceTest, KillingASequenceKillsItsTweens) {
    bool called = false;
    // The nested tween has its own OnComplete on the same flag, so the final check covers both
    // levels: a plain Kill completes neither.
    tw::Tween inner = tw::MoveY(a, 1.0f, 1.0f).OnComplete([&] { called = true; });
    tw::Sequence s = tw::NewSequence();
    s.Append(inner).OnComplete([&] { called = true; });
    RunSeconds(0.5f);
    s.Kill();
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(inner.IsActive());
    float y = pos(a).y;
    RunSeconds(1.0f);
    EXPECT_EQ(pos(a).y, y);
    EXPECT_FALSE(called);
}

TEST_F(SequenceTest, ACallbackKillingItsSequence) {
    // The callback captures this handle by reference, so the variable has to be in scope when the
    // callback runs at 0.5 s. The move along x comes after it and must never start.
    tw::Sequence s = tw::NewSequence();
    s.Append(tw::MoveY(a, 1.0f, 0.5f))
        .AppendCallback([&] { s.Kill(); })
        .Append(tw::MoveX(a, 1.0f, 0.5f))
        .OnComplete([&] { log.push_back("complete"); });
    RunSeconds(1.0f);
    EXPECT_EQ(pos(a).x, 0.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(tw::ActiveCount(), 0);
}

TEST_F(SequenceTest, ADeadNestedTargetIsSkippedTheRestGoesOn) {
    tw::Sequence s = tw::NewSequence();
    s.Append(tw::MoveY(a, 1.0f, 0.5f))
        .Join(tw::MoveY(b, 1.0f, 0.5f))
        .Append(tw::MoveX(b, 1.0f, 0.5f))
        .OnComplete([&] { log.push_back("complete"); });
    RunSeconds(0.25f);
    // At this point one tween of this object is half done and the other has not been reached. Both
    // are passed over, and the sequence still runs to its end at 1.0 s.
    rt().DestroyImmediate(b);
    RunSeconds(1.0f);
    EXPECT_EQ(pos(a).y, 1.0f);
    EXPECT_EQ(log, (V{"complete"}));

    // A sequence with a target dies with it, silently.
    tw::Sequence t = tw::NewSequence();
    t.Append(tw::MoveX(a, 5.0f, 1.0f)).SetTarget(a).OnComplete([&] { log.push_back("t"); });
    RunSeconds(0.25f);
    EXPECT_EQ(tw::KillTweens(a), 2);  // the sequence and the nested move
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(log, (V{"complete"}));
}

TEST_F(SequenceTest, KillTweensMutesANestedTween) {
    tw::Sequence s = tw::NewSequence();
    s.Append(tw::MoveY(a, 1.0f, 0.5f)).Join(tw::MoveY(b, 1.0f, 0.5f));
    s.OnComplete([&] { log.push_back("complete"); });
    RunSeconds(0.25f);
    // The count is 1 because the sequence was given no target of its own; only the nested move
    // matches. It stops where it is, while the other move goes on and lets the sequence complete.
    EXPECT_EQ(tw::KillTweens(b), 1);
    float by = pos(b).y;
    RunSeconds(0.5f);
    EXPECT_EQ(pos(b).y, by);
    EXPECT_EQ(pos(a).y, 1.0f);
    EXPECT_EQ(log, (V{"complete"}));
}

TEST_F(SequenceTest, NestedSequencesCompleteAndGoto) {
    tw::Sequence inner = tw::NewSequence();
    inner.Append(tw::MoveX(a, 1.0f, 0.5f)).Append(tw::MoveX(a, 2.0f, 0.5f));
    tw::Sequence outer = tw::NewSequence();
    outer.Append(tw::MoveY(a, 1.0f, 0.5f)).Append(inner).OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    // The inner sequence starts at 0.5, so 1.0 on the outer clock is 0.5 on the inner one: its
    // first move has just ended at 1.
    RunSeconds(1.0f);
    EXPECT_NEAR(pos(a).x, 1.0f, 1e-3f);
    outer.Goto(0.25f);  // back: the nested tweens show their start values
    EXPECT_NEAR(pos(a).y, 0.5f, 1e-3f);
    EXPECT_EQ(pos(a).x, 0.0f);
    // Complete carries through the nesting: from 0.25 it jumps over the rest of both levels to the
    // last end values, x = 2 and y = 1, and calls the outer OnComplete.
    outer.Complete();
    EXPECT_EQ(pos(a), Vec3(2, 1, 0));
    EXPECT_EQ(log, (V{"done"}));
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, MisuseIsRefusedWithAnError) {
    CheckLoggingScope logging;  // the entry checks log and return, as in a release build
    LogCapture capture;
    tw::Tween t = tw::MoveY(a, 1.0f, 0.5f);
    tw::Sequence s = tw::NewSequence();
    s.Append(t);
    tw::Sequence other = tw::NewSequence();
    other.Append(t);  // already nested
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "already in a sequence"));
    s.Append(s);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "cannot contain itself"));
    // One frame is enough to start the sequence, and from then on its timeline takes no more
    // tweens.
    Frames(1);
    s.Append(tw::MoveX(a, 1.0f, 0.5f));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "already started"));
    // Controls on a nested tween do nothing.
    t.Pause();
    EXPECT_TRUE(t.IsPlaying());
    // Had the Pause taken effect, y would stay short of 1 here.
    RunSeconds(0.5f);
    EXPECT_EQ(pos(a).y, 1.0f);
}

TEST_F(SequenceTest, NestedDelayMovesThePlaceAndJoinFollowsIntervals) {
    tw::Sequence s = tw::NewSequence();
    // The delay becomes part of the tween's place, and Join uses the start after the delay. The
    // length is 0.25 + 0.5 + 0.5 = 1.25; the last Join ends at that same moment and adds nothing.
    s.Append(tw::MoveX(a, 1.0f, 0.5f).SetDelay(0.25f))  // 0.25 .. 0.75
        .Join(tw::MoveY(a, 1.0f, 0.25f))                // with it: 0.25 .. 0.5
        .AppendInterval(0.5f)                           // 0.75 .. 1.25
        .Join(tw::MoveX(b, 1.0f, 0.5f));                // at the interval's start: 0.75 .. 1.25
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    RunSeconds(0.25f);
    EXPECT_EQ(pos(a), Vec3(0, 0, 0));
    RunSeconds(0.25f);
    EXPECT_NEAR(pos(a).x, 0.5f, 1e-3f);
    EXPECT_EQ(pos(a).y, 1.0f);
    // The clock reaches 1.0, halfway through the 0.75 to 1.25 span that b shares with the
    // interval.
    RunSeconds(0.5f);
    EXPECT_NEAR(pos(b).x, 0.5f, 1e-3f);
}
