// Misuse at the tween engine's entries: durations, delays and times that are not numbers or run
// backwards, eases that do not exist, targets that are being destroyed. Each logs, returns an
// inactive tween or leaves the tween as it was, and nothing moves.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/runtime.h"
#include "platform/tween/tween.h"
#include "support/check_table.h"
#include "support/runtime_fixture.h"

using namespace platform;
namespace tw = platform::tween;

namespace {
using testing_support::kInf;
using testing_support::kNaN;
// Runs `hook` as its object is destroyed.
class WhileDestroyed : public Component {
  public:
    // Set this before the object dies: OnDestroy calls it without a test, and an empty
    // std::function throws when called.
    std::function<void(WhileDestroyed*)> hook;

  protected:
    void OnDestroy() override { hook(this); }
};
// Makes an object and destroys it, running `hook` on the way.
void DestroyRunning(std::function<void(WhileDestroyed*)> hook) {
    SceneObject* dying = Runtime::Get().CreateObject("Dying");
    dying->AddComponent<WhileDestroyed>()->hook = std::move(hook);
    // OnDestroy runs inside this call, so a hook may capture the caller's locals by reference.
    Runtime::Get().DestroyImmediate(dying);
}
class TweenChecks : public testing_support::RuntimeTest {};
}  // namespace

// The rows share two healthy objects, the tween `moving` and the sequence `seq`, and run in order.
// A misuse that got through in one row would show in its own checks or in the final position.
TEST_F(TweenChecks, MisuseLogsAndNothingMoves) {
    SceneObject* box = rt().CreateObject("Box");
    auto y = [box] { return box->transform().position().y; };
    tw::Tween moving = tw::MoveY(box, 1.0f, 1.0f);
    // The interval gives the sequence a known length of 0.5, which later rows compare against to
    // see that a refused edit left the timeline alone.
    tw::Sequence seq = tw::NewSequence().AppendInterval(0.5f);
    // A row holds its name, the misuse with its own expectations, and a piece of text that the
    // logged message must contain.
    testing_support::ExpectEachCheckLogs({
        {"a negative duration", [&] { EXPECT_FALSE(tw::MoveY(box, 9.0f, -1.0f).IsActive()); },
         "a tween of -1.0"},
        {"a duration that is not a number",
         [&] { EXPECT_FALSE(tw::MoveY(box, 9.0f, kNaN).IsActive()); }, "a tween of nan s"},
        {"an end value that is not a number",
         [&] { EXPECT_FALSE(tw::MoveY(box, kNaN, 1.0f).IsActive()); }, "To an end value"},
        {"a virtual tween between infinities",
         [&] { EXPECT_FALSE(tw::Virtual(0, kInf, 1.0f, [](float) {}).IsActive()); },
         "Virtual from 0.000000 to inf"},
        {"a delayed call a second ago",
         [] {
             bool called = false;
             EXPECT_FALSE(tw::DelayedCall(-1.0f, [&called] { called = true; }).IsActive());
             EXPECT_FALSE(called);
         },
         "a tween of -1.0"},
        {"a tween on an object being destroyed",
         [] {
             tw::Tween made;
             DestroyRunning(
                 [&made](WhileDestroyed* c) { made = tw::MoveY(c->gameObject(), 5, 1); });
             // A handle that was never assigned is inactive too, so this check alone proves
             // little; the expected log text shows that MoveY was really reached.
             EXPECT_FALSE(made.IsActive());
         },
         "a tween on a target that is destroyed"},
        {"a target being destroyed",
         [&] {
             DestroyRunning([&](WhileDestroyed* c) { moving.SetTarget(c); });
             // The tween still counts for the box, so the refused call did not take the old target
             // away.
             EXPECT_TRUE(tw::IsTweening(box));
         },
         "SetTarget to a target that is destroyed"},
        {"a link being destroyed",
         [&] {
             DestroyRunning([&](WhileDestroyed* c) { moving.SetLink(c); });
             // A dead link is noticed in the tween phase, so a frame has to pass before the next
             // check means anything.
             Frames(1);
             EXPECT_TRUE(moving.IsActive());
         },
         "SetLink to an object that is destroyed"},
        {"a negative delay",
         [&] {
             moving.SetDelay(-2.0f);
             EXPECT_EQ(moving.Delay(), 0.0f);
         },
         "SetDelay(-2.0"},
        {"an ease past the last", [&] { moving.SetEase(tw::Ease::Count); }, "no such ease"},
        {"a jump to a time that is not a number",
         [&] {
             // Read first, because the link row has already moved this tween on by a frame and its
             // time is no longer 0.
             const float at = moving.Elapsed();
             moving.Goto(kNaN);
             EXPECT_EQ(moving.Elapsed(), at);
         },
         "Goto(nan s)"},
        {"an insert at a negative time",
         [&] {
             tw::Tween left = tw::MoveY(rt().CreateObject("Other"), 2.0f, 1.0f);
             seq.Insert(-1.0f, left);
             EXPECT_EQ(seq.Duration(), 0.5f);
             // The length alone could miss a wrong insert: a one-second tween placed at -1 would
             // end at 0, inside the existing 0.5. The tween must also have stayed free.
             EXPECT_FALSE(tw::detail::IsNested(left.id()));
         },
         "Insert at -1.0"},
        {"a callback at an infinite time",
         [&] {
             seq.InsertCallback(kInf, [] {});
             EXPECT_EQ(seq.Duration(), 0.5f);
         },
         "InsertCallback at inf s"},
        {"an interval that is not a number",
         [&] {
             seq.AppendInterval(kNaN);
             EXPECT_EQ(seq.Duration(), 0.5f);
         },
         "AppendInterval(nan s)"},
        {"a negative interval before",
         [&] {
             seq.PrependInterval(-0.25f);
             // Had it been taken, the length would have dropped from 0.5 to 0.25.
             EXPECT_EQ(seq.Duration(), 0.5f);
         },
         "PrependInterval(-0.25"},
    });
    // The good tween runs as it was made: one second, linear timing aside, ends at 1.
    RunSeconds(1.0f);
    // Exactly 1 means that none of the refused moves to 9 or to a non-number took hold. The second
    // also outlasts the 0.5 s sequence and the tween left out of it, so no tween remains active.
    EXPECT_EQ(y(), 1.0f);
    EXPECT_EQ(tw::ActiveCount(), 0);
}
