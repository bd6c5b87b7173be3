// The hand hint sets exactly one of its animator's two gesture triggers, once, at creation.
#include "tutorial/hand_tutorial.h"

#include <gtest/gtest.h>

#include "platform/media/animator.h"
#include "platform/runtime.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {
class HandHint : public testing_support::RuntimeTest {};

TEST_F(HandHint, SetsTheTriggerOfItsGestureAndClearsTheOther) {
    const struct {
        TutorialAnim type;
        const char* set;
        const char* cleared;
    } cases[] = {
        {TutorialAnim::click, HandTutorial::kClickTrigger, HandTutorial::kSwipeTrigger},
        {TutorialAnim::swipe, HandTutorial::kSwipeTrigger, HandTutorial::kClickTrigger},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        HandTutorial* hand = nullptr;
        Animator* animator = nullptr;
        {
            // The hint acts when this scope closes, after its gesture type and the leftover
            // trigger are set. Without the scope it would act on its default type.
            BuildScope scope;
            SceneObject* o = rt().CreateObject("Hand");
            animator = o->AddComponent<Animator>();
            animator->AddState({"Idle", 0, false, {}, {}});
            animator->AddState({"Click", 1, true, {}, {}});
            animator->AddState({"Swipe", 1, true, {}, {}});
            animator->AddTransition(HandTutorial::kClickTrigger, "Click");
            animator->AddTransition(HandTutorial::kSwipeTrigger, "Swipe");
            // Left over from the scene's setup: cleared before the hint's own trigger.
            animator->SetTrigger(c.cleared);
            hand = o->AddComponent<HandTutorial>();
            hand->AnimType = c.type;
        }
        EXPECT_EQ(hand->handTutorialAnimator.get(), animator);
        // Read before a frame has run, while the trigger is still waiting to be used by a
        // transition.
        EXPECT_TRUE(animator->GetTrigger(c.set));
        EXPECT_FALSE(animator->GetTrigger(c.cleared));
        Frames(3);
        // The trigger's name serves as the state's name here, so the constants must match "Click"
        // and "Swipe" above. Renaming one side alone breaks this check.
        EXPECT_TRUE(animator->IsInState(c.set));
        // 120 frames are two seconds on the fixture's clock.
        Frames(120);  // the gesture's state loops on
        EXPECT_TRUE(animator->IsInState(c.set));
    }
}

TEST_F(HandHint, WithoutAnAnimatorDoesNothing) {
    SceneObject* o = rt().CreateObject("Hand");
    // With no BuildScope open, the hint looks for its animator during this call and keeps an empty
    // handle. The two frames then show that running on without one does no harm.
    auto* hand = o->AddComponent<HandTutorial>();
    EXPECT_FALSE(hand->handTutorialAnimator);
    Frames(2);
}
}  // namespace
