// The loss panel's retry countdown: a filled image empties over `timerTime` seconds, then the
// level UI resets the level. A reset that happens first stops it.
#pragma once
#include "platform/component.h"
#include "platform/handle.h"

namespace platform {
class Image;
}

class ResetTimer : public platform::Component {
  public:
    float timerTime = 5;  // seconds (tunable)
    // Found at creation: the image of the first child.
    platform::Handle<platform::Image> childImage;

    void StartCountdown();

  protected:
    void OnCreate() override;

  private:
    void StopCountDown();
};
