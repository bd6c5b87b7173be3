/*
 * Clears both triggers before setting one, so no earlier request for the other gesture stays
 * pending; without an animator it does nothing.
 */
#include "tutorial/hand_tutorial.h"

#include "platform/media/animator.h"

void HandTutorial::OnCreate() {
    handTutorialAnimator = GetComponent<platform::Animator>();
    platform::Animator* animator = handTutorialAnimator.get();
    if (!animator) return;
    animator->ResetTrigger(kClickTrigger);
    animator->ResetTrigger(kSwipeTrigger);
    animator->SetTrigger(AnimType == TutorialAnim::swipe ? kSwipeTrigger : kClickTrigger);
}
