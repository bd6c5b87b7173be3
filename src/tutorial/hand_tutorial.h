// A hand that mimes a tap or a swipe: it sets one trigger on the animator of its own scene object
// once, at creation, and the animator plays that gesture from then on.
#pragma once
#include <cstdint>

#include "platform/component.h"
#include "platform/handle.h"

namespace platform {
class Animator;
}

enum class TutorialAnim : int32_t {
    click = 0,
    swipe = 1,
};

class HandTutorial : public platform::Component {
  public:
    static constexpr const char* kClickTrigger = "Click";
    static constexpr const char* kSwipeTrigger = "Swipe";

    TutorialAnim AnimType = TutorialAnim::click;  // tunable: the gesture to mime
    platform::Handle<platform::Animator> handTutorialAnimator;

  protected:
    void OnCreate() override;
};
