// Sizes every UI rectangle on its object and below as a fraction of the screen, once, at
// creation: `width` of the screen width and `width` x 0.54 of the screen height.
#pragma once
#include "platform/component.h"

class RelativeScreenSize : public platform::Component {
  public:
    float width = 0.2f;   // fraction of the screen width
    float height = 0.0f;  // fraction of the screen height; width x 0.54, set at creation

  protected:
    void OnCreate() override;
};
