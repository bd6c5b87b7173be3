/*
 * Makes single tweens on a scene object, steps a fixed clock of 60 frames a second, and checks
 * values, callbacks and handle state. A tween is set up by chained calls, then advanced once a
 * frame in the tween phase; it reads its start value when it starts, not when it is made. It ends
 * by completing, by being killed, or by losing its target or linked object, and after that its
 * handle is inactive and calls on it do nothing. The tests also cover callbacks that change tweens
 * while the update is running.
 */
#include "platform/tween/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/check.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "support/runtime_fixture.h"

using namespace platform;
namespace tw = platform::tween;
using tw::Ease;
using tw::LoopType;

namespace {
class TweenTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        obj = rt().CreateObject("Box");
    }
    // Reads through obj, so it cannot be used once a test has destroyed the object.
    float y() const { return obj->transform().position().y; }
    SceneObject* obj = nullptr;
};
using V = std::vector<std::string>;
}  // namespace

TEST_F(TweenTest, LinearTimingOnTheFixedClock) {
    tw::Tween t = tw::MoveY(obj, 3.0f, 0.5f).SetEase(Ease::Linear);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(y(), 0.0f);  // nothing moves before the tween phase
    // 15 frames at 1/60 s are 0.25 s, half of the 0.5 s tween.
    Frames(15);
    EXPECT_NEAR(y(), 1.5f, 1e-4f);
    EXPECT_NEAR(t.Elapsed(), 0.25f, 1e-4f);
    EXPECT_EQ(t.Duration(), 0.5f);
    // Now 29 of the 30 frames have passed, so the tween must be close to its end but not there.
    // The next frame finishes it.
    Frames(14);
    EXPECT_LT(y(), 3.0f);
    EXPECT_TRUE(t.IsActive());
    Frames(1);
    EXPECT_EQ(y(), 3.0f);  // exactly the end value
    EXPECT_FALSE(t.IsActive());
    Frames(5);
    EXPECT_EQ(y(), 3.0f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndSettable) {
    tw::MoveY(obj, 1.0f, 1.0f);
    RunSeconds(0.5f);
    // OutQuad at half time gives 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_NEAR(y(), 0.75f, 1e-3f);
    tw::SetDefaultEase(Ease::Linear);
    SceneObject* other = rt().CreateObject("Other");
    tw::MoveY(other, 1.0f, 1.0f);
    RunSeconds(0.5f);
    EXPECT_NEAR(other->transform().position().y, 0.5f, 1e-3f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndReadsItLate) {
    bool started = false;
    tw::MoveX(obj, 10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] {
        started = true;
    });
    Frames(15);
    EXPECT_FALSE(started);
    obj->transform().SetPosition(Vec3(2, 0, 0));  // the start value is read when the delay ends
    // The 30th frame uses up the delay exactly: OnStart runs, but no tween time has passed yet, so
    // x is still at the start value of 2.
    Frames(15);
    EXPECT_TRUE(started);
    EXPECT_NEAR(obj->transform().position().x, 2.0f, 1e-3f);
    RunSeconds(0.5f);
    // Halfway from 2 to 10 is 6. Had the start been read when the tween was made, x would be 5.
    EXPECT_NEAR(obj->transform().position().x, 6.0f, 1e-3f);
    RunSeconds(0.5f);
    EXPECT_EQ(obj->transform().position().x, 10.0f);
}

TEST_F(TweenTest, RelativeAndFrom) {
    obj->transform().SetPosition(Vec3(0, 1, 0));
    // The end value counts as an offset here: from 1 the object goes to 1 + 2 = 3.
    tw::MoveY(obj, 2.0f, 0.5f).SetRelative();
    RunSeconds(0.5f);
    EXPECT_EQ(y(), 3.0f);

    // From: jumps to the given value at once and goes back to where it was.
    tw::MoveY(obj, 10.0f, 0.5f).SetEase(Ease::Linear).From();
    EXPECT_EQ(y(), 10.0f);
    RunSeconds(0.25f);
    // From swaps the ends, so the move runs from 10 down to 3 and is at 6.5 halfway.
    EXPECT_NEAR(y(), 6.5f, 1e-3f);
    RunSeconds(0.25f);
    EXPECT_EQ(y(), 3.0f);
}

TEST_F(TweenTest, RestartLoopsValuesAtBoundariesAndOneComplete) {
    int steps = 0, completes = 0;
    tw::MoveY(obj, 1.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Restart)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    Frames(30);
    EXPECT_EQ(y(), 1.0f);  // the end of the first loop
    EXPECT_EQ(steps, 1);
    Frames(15);
    EXPECT_NEAR(y(), 0.5f, 1e-3f);  // halfway through the second, from the start again
    Frames(15);
    EXPECT_EQ(steps, 2);
    // Two of the three loops are done: OnStepComplete has run for each of them, while OnComplete
    // waits for the last.
    EXPECT_EQ(completes, 0);
    Frames(30);
    EXPECT_EQ(y(), 1.0f);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
    // Another full second shows that a finished tween does not call back again.
    Frames(60);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, YoyoLoopsGoBackAndForth) {
    int completes = 0;
    tw::Tween t = tw::MoveY(obj, 2.0f, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetLoops(4, LoopType::Yoyo)
                      .OnComplete([&] { ++completes; });
    Frames(30);
    EXPECT_EQ(y(), 2.0f);
    Frames(15);
    EXPECT_NEAR(y(), 1.0f, 1e-3f);
    Frames(15);
    EXPECT_EQ(y(), 0.0f);  // back at the start after two loops
    // Forward and backward passes count as one loop each, so a round trip is two.
    EXPECT_EQ(t.CompletedLoops(), 2);
    Frames(30);
    EXPECT_EQ(y(), 2.0f);
    Frames(30);
    EXPECT_EQ(y(), 0.0f);  // an even count ends where it began
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, YoyoPlaysTheEaseInReverse) {
    tw::MoveY(obj, 1.0f, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    RunSeconds(1.25f);  // a quarter into the backward loop = three quarters of the forward one
    // InQuad at 0.75 gives 0.75^2 = 0.5625. If the backward loop eased in afresh from the top, the
    // value would be 1 - 0.25^2 = 0.9375.
    EXPECT_NEAR(y(), 0.5625f, 1e-3f);
}

TEST_F(TweenTest, IncrementalLoopsKeepGoing) {
    tw::MoveX(obj, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    // Three loops of 0.5 s, each beginning where the one before ended: 0 to 1, 1 to 2, 2 to 3.
    RunSeconds(1.5f);
    EXPECT_EQ(obj->transform().position().x, 3.0f);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    bool completed = false;
    int steps = 0;
    tw::Tween t = tw::MoveY(obj, 1.0f, 0.1f)
                      .SetLoops(-1, LoopType::Yoyo)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { completed = true; });
    RunSeconds(10.0f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(completed);
    // A loop of 0.1 s takes 6 frames, so 10 s hold exactly 100 of them.
    EXPECT_EQ(steps, 100);
    // With endless loops there is no total length, and -1 is returned in its place.
    EXPECT_EQ(t.Duration(), -1.0f);
    t.Complete();  // no effect on endless loops
    EXPECT_TRUE(t.IsActive());
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, KillWithoutCompletingStaysAndCallsNothing) {
    bool completed = false;
    tw::Tween t =
        tw::MoveY(obj, 4.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    RunSeconds(0.5f);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    float at = y();
    EXPECT_NEAR(at, 2.0f, 1e-3f);
    RunSeconds(1.0f);
    EXPECT_EQ(y(), at);
    EXPECT_FALSE(completed);
    // Calls on the dead handle do nothing.
    t.Complete();
    t.Kill(true);
    t.Play();
    // Setters on a dead handle still return something to chain on, so the whole line must run
    // through without reviving the tween or keeping the new callback.
    t.SetEase(Ease::InQuad).SetLoops(3).OnComplete([&] { completed = true; });
    // A dead handle reports 0, not the 0.5 s at which the tween was killed.
    EXPECT_EQ(t.Elapsed(), 0.0f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(y(), at);
}

TEST_F(TweenTest, CompleteAndKillCompletingJumpToTheEnd) {
    V log;
    tw::Tween a = tw::MoveY(obj, 4.0f, 1.0f)
                      .SetDelay(1.0f)
                      .OnStart([&] { log.push_back("start"); })
                      .OnComplete([&] { log.push_back("complete y=" + std::to_string(int(y()))); });
    // The call skips the one-second delay but not the order of events: OnStart first, then the end
    // value, then OnComplete, which already reads y = 4.
    a.Complete();  // works before it started, too
    EXPECT_EQ(log, (V{"start", "complete y=4"}));
    EXPECT_FALSE(a.IsActive());

    // Three yoyo loops run forward, back and forward again, so the jump to the end from the first
    // loop has to land on 7 and not on 0.
    tw::Tween b = tw::MoveX(obj, 7.0f, 1.0f).SetLoops(3, LoopType::Yoyo);
    Frames(3);
    b.Kill(true);
    EXPECT_EQ(obj->transform().position().x, 7.0f);  // odd yoyo count ends at the end value
    EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTest, PauseGotoAndPlay) {
    tw::Tween t = tw::MoveY(obj, 1.0f, 1.0f).SetEase(Ease::Linear);
    RunSeconds(0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    RunSeconds(0.5f);
    EXPECT_NEAR(y(), 0.25f, 1e-3f);
    // Goto moves a paused tween and shows the new value at once, but leaves it paused unless the
    // second argument is true.
    t.Goto(0.75f);
    EXPECT_NEAR(y(), 0.75f, 1e-4f);
    EXPECT_FALSE(t.IsPlaying());
    t.Goto(0.1f, true);
    EXPECT_NEAR(y(), 0.1f, 1e-4f);
    EXPECT_TRUE(t.IsPlaying());
    // From 0.1 the remaining 0.9 s bring the tween exactly to its end.
    RunSeconds(0.9f);
    EXPECT_EQ(y(), 1.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, DeadTargetDropsTheTween) {
    bool called = false;
    tw::Tween t = tw::MoveY(obj, 5.0f, 1.0f).OnUpdate([&] { called = true; }).OnComplete([&] {
        called = true;
    });
    RunSeconds(0.25f);
    // OnUpdate has set the flag during the first quarter second; clearing it makes the later
    // checks speak only for the time after the destruction.
    called = false;
    rt().DestroyImmediate(obj);
    obj = nullptr;
    // The tween is dropped in the update that finds its target gone, without a last OnUpdate or an
    // OnComplete.
    Frames(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(called);
    t.Complete();
    EXPECT_FALSE(called);
    EXPECT_EQ(tw::ActiveCount(), 0);
}

TEST_F(TweenTest, TargetDestroyedByACallbackOfAnotherTween) {
    SceneObject* victim = rt().CreateObject("Victim");
    bool victimCalled = false;
    tw::DelayedCall(0.1f, [&] { rt().DestroyImmediate(victim); });
    tw::Scale(victim, 3.0f, 1.0f).OnUpdate([&] { victimCalled = true; });
    // The delayed call is due in frame 6, so this stops one frame short, and the flag can be
    // cleared while the victim is still alive.
    Frames(5);
    victimCalled = false;
    Frames(1);  // the delayed call runs first (created first) and frees the victim
    EXPECT_FALSE(victimCalled);
    EXPECT_FALSE(tw::IsTweening(victim));
    RunSeconds(1.0f);
    EXPECT_EQ(tw::ActiveCount(), 0);
}

TEST_F(TweenTest, DeferredDestroyDropsTheTweenNextFrame) {
    tw::Tween t = tw::MoveY(obj, 5.0f, 1.0f);
    Frames(2);
    // Unlike DestroyImmediate this only queues the object, which is why the test allows two frames
    // before it expects the tween to be gone.
    platform::Destroy(obj);
    Frames(1);  // still alive during this frame's tween phase
    Frames(1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, SetLinkDropsWithTheLinkedObject) {
    SceneObject* owner = rt().CreateObject("Owner");
    bool called = false;
    // The link is separate from the target: obj stays alive throughout, yet the tween ends because
    // the owner does.
    tw::Tween t = tw::MoveY(obj, 1.0f, 0.5f).SetLink(owner).OnComplete([&] { called = true; });
    Frames(2);
    rt().DestroyImmediate(owner);
    RunSeconds(1.0f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, TimeScaleZeroStopsScaledTweensOnly) {
    SceneObject* overlay = rt().CreateObject("Overlay");
    tw::MoveY(obj, 1.0f, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) puts the tween on unscaled time, so it keeps moving while the scale is 0.
    tw::MoveY(overlay, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    RunSeconds(0.25f);
    Time::SetTimeScale(0);
    RunSeconds(0.5f);
    EXPECT_NEAR(y(), 0.25f, 1e-3f);
    EXPECT_NEAR(overlay->transform().position().y, 0.75f, 1e-3f);
    Time::SetTimeScale(2);
    // At scale 2 a quarter second counts as 0.5 s for the scaled tween: 0.25 + 0.5 = 0.75. The
    // overlay adds only the real 0.25 to its 0.75 and finishes.
    RunSeconds(0.25f);
    EXPECT_NEAR(y(), 0.75f, 1e-3f);
    EXPECT_EQ(overlay->transform().position().y, 1.0f);
    // The scale is static state outside the tweens, so it is set back before the test ends.
    Time::SetTimeScale(1);
}

TEST_F(TweenTest, KillTweensOfATarget) {
    SceneObject* other = rt().CreateObject("Other");
    bool completed = false;
    tw::MoveY(obj, 1.0f, 1.0f).OnComplete([&] { completed = true; });
    tw::Scale(obj, 2.0f, 1.0f);
    tw::Tween keep = tw::MoveY(other, 1.0f, 1.0f);
    Frames(3);
    EXPECT_TRUE(tw::IsTweening(obj));
    // The result is the number of tweens killed: the move and the scale of obj, but not the move
    // of the other object.
    EXPECT_EQ(tw::KillTweens(obj), 2);
    EXPECT_FALSE(tw::IsTweening(obj));
    EXPECT_FALSE(completed);
    EXPECT_TRUE(keep.IsActive());
    tw::MoveY(obj, 9.0f, 1.0f).OnComplete([&] { completed = true; });
    // Passing true completes the tweens before they go, so the end value is set and OnComplete
    // runs although no frame has passed.
    EXPECT_EQ(tw::KillTweens(obj, true), 1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(y(), 9.0f);
}

TEST_F(TweenTest, CompletionOrderEndValueBeforeOnComplete) {
    V log;
    tw::MoveY(obj, 2.0f, 0.1f)
        .SetLoops(2)
        .OnUpdate([&] { log.push_back("update"); })
        .OnStepComplete([&] { log.push_back("step y=" + std::to_string(int(y()))); })
        .OnComplete([&] { log.push_back("complete y=" + std::to_string(int(y()))); });
    RunSeconds(0.2f);
    // Only the last three entries are compared, so the test does not depend on how many updates
    // came before. Both loops restart and end at 2, so the final step reads y = 2.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[log.size() - 3], "update");
    EXPECT_EQ(log[log.size() - 2], "step y=2");
    EXPECT_EQ(log.back(), "complete y=2");
}

TEST_F(TweenTest, CallbacksThatStartAndKillTweens) {
    SceneObject* b = rt().CreateObject("B");
    // Declared before the lambda because it captures both by reference; `chained` is assigned only
    // when the callback runs.
    tw::Tween chained, victim;
    int chainedCompletes = 0;
    victim = tw::MoveX(b, 5.0f, 1.0f);
    tw::MoveY(obj, 1.0f, 0.1f).OnComplete([&] {
        victim.Kill();  // kills a tween later in this update
        chained = tw::MoveY(obj, 0.0f, 0.1f).OnComplete([&] { ++chainedCompletes; });
        // Dozens of tweens made mid-update (pool growth) do not disturb the running loop.
        for (int i = 0; i < 300; ++i) tw::Virtual(0, 1, 0.05f, [](float) {});
    });
    RunSeconds(0.1f);
    EXPECT_FALSE(victim.IsActive());
    // Taken after the kill, to be compared once more frames have passed.
    float bx = b->transform().position().x;
    EXPECT_TRUE(chained.IsActive());
    EXPECT_EQ(y(), 1.0f);  // the new tween starts moving in the next frame
    // Six frames for the chained tween, counted from the frame after the one that made it, bring y
    // exactly back to 0.
    RunSeconds(0.1f);
    EXPECT_EQ(y(), 0.0f);
    EXPECT_EQ(chainedCompletes, 1);
    EXPECT_EQ(b->transform().position().x, bx);
    RunSeconds(0.1f);
    // The 300 short tweens last 0.05 s and have long ended, so their slots must be free again.
    EXPECT_EQ(tw::ActiveCount(), 0);
}

TEST_F(TweenTest, CallbacksThatKillOrRestartTheirOwnTween) {
    int updates = 0;
    tw::Tween self;
    // The callback reaches its own tween through `self`. That works because no callback runs
    // before the next tween phase, when the assignment is done.
    self = tw::MoveY(obj, 1.0f, 1.0f).OnUpdate([&] {
        if (++updates == 3) self.Kill();
    });
    RunSeconds(1.0f);
    EXPECT_EQ(updates, 3);

    int completes = 0;
    tw::Tween again;
    again = tw::MoveX(obj, 1.0f, 0.1f).SetEase(Ease::Linear).OnComplete([&] {
        // The first two completions rewind and the third lets the tween end, so three runs of 0.1
        // s fit well within the second.
        if (++completes < 3) again.Goto(0);  // rewinding from OnComplete keeps it alive
    });
    RunSeconds(1.0f);
    EXPECT_EQ(completes, 3);
    EXPECT_FALSE(again.IsActive());

    // Replacing a callback from inside itself.
    int first = 0, second = 0;
    tw::Tween swap;
    swap = tw::MoveZ(obj, 1.0f, 0.5f);
    swap.OnUpdate([&] {
        ++first;
        // This replaces the callback that is executing at this moment, so the engine must not
        // destroy it until it returns. The new one takes over from a later update.
        swap.OnUpdate([&] { ++second; });
    });
    RunSeconds(0.5f);
    EXPECT_EQ(first, 1);
    // Half a second is 30 frames, so the bound leaves plenty of slack.
    EXPECT_GT(second, 10);
}

TEST_F(TweenTest, ResetClearsEverything) {
    bool called = false;
    tw::Tween t = tw::MoveY(obj, 1.0f, 1.0f).OnComplete([&] { called = true; });
    tw::SetDefaultEase(Ease::Linear);
    Frames(2);
    Runtime::Reset();
    // The handle outlives the reset and can still be asked. Reset drops tweens without completing
    // them and also undoes the default ease set above.
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tw::ActiveCount(), 0);
    EXPECT_EQ(tw::DefaultEase(), Ease::OutQuad);
    EXPECT_FALSE(called);
}

TEST_F(TweenTest, GenericToVirtualAndDelayedCall) {
    Vec4 colour(1, 1, 1, 1);
    float value = 0;
    bool called = false;
    tw::To<Vec4>(
        nullptr, [&] { return colour; }, [&](Vec4 c) { colour = c; }, Vec4(0, 0, 0, 0), 0.5f)
        .SetEase(Ease::Linear);
    // This tween and the one before it write to the same colour. For the first 0.5 s both set
    // alpha, so only x is checked then; alpha is checked at 1.0 s, when this one has had it to
    // itself.
    tw::ToAlpha(
        nullptr, [&] { return colour; }, [&](Vec4 c) { colour = c; }, 0.5f, 1.0f);
    tw::Virtual(10, 20, 0.5f, [&](float v) { value = v; }).SetEase(Ease::Linear);
    tw::DelayedCall(0.75f, [&] { called = true; });
    RunSeconds(0.25f);
    EXPECT_NEAR(colour.x, 0.5f, 1e-3f);
    EXPECT_NEAR(value, 15.0f, 1e-3f);
    RunSeconds(0.25f);
    EXPECT_EQ(colour.x, 0.0f);
    EXPECT_EQ(value, 20.0f);
    EXPECT_FALSE(called);
    // The three steps add up to 0.75 s, the moment the delayed call is due.
    RunSeconds(0.25f);
    EXPECT_TRUE(called);
    RunSeconds(0.25f);
    EXPECT_EQ(colour.w, 0.5f);
}

namespace {
// One getter returns by value and the other by const reference, so the member-function forms of To
// and ToAlpha are tried with both.
class Gauge : public Component {
  public:
    float level() const { return level_; }
    void SetLevel(float v) { level_ = v; }
    const Vec4& color() const { return color_; }
    void SetColor(const Vec4& c) { color_ = c; }

  private:
    float level_ = 0;
    Vec4 color_{1, 1, 1, 1};
};
}  // namespace

TEST_F(TweenTest, MemberFunctionPropertiesDieWithTheirComponent) {
    Gauge* g = obj->AddComponent<Gauge>();
    // The component itself is the target here, not the object it sits on.
    tw::To(g, &Gauge::level, &Gauge::SetLevel, 1.0f, 0.5f);
    tw::ToAlpha(g, &Gauge::color, &Gauge::SetColor, 0.0f, 0.5f);
    RunSeconds(0.5f);
    EXPECT_EQ(g->level(), 1.0f);
    EXPECT_EQ(g->color().w, 0.0f);
    tw::Tween t = tw::To(g, &Gauge::level, &Gauge::SetLevel, 0.0f, 0.5f);
    Frames(3);
    // Only the component goes; its object lives on. The tween has to end all the same, or it would
    // call member functions on a destroyed Gauge.
    rt().DestroyImmediate(g);
    Frames(3);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, NullTargetsLogAndReturnInactive) {
    CheckLoggingScope logging;  // the entry checks log and return, as in a release build
    LogCapture log;
    tw::Tween t = tw::MoveY(nullptr, 1.0f, 1.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "tween: MoveY"));
    // A handle that never had a tween behaves like a dead one: inactive, and Kill does nothing.
    tw::Tween none;
    EXPECT_FALSE(none.IsActive());
    none.Kill();
}
