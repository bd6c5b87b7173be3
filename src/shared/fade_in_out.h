// Makes every image and text label on its object and below blink: from creation, each fades its
// colour opacity to 0 over `speed` seconds and back to 1 over `speed` seconds, endlessly, for as
// long as it lives.
#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/ui/graphic.h"

class FadeInOut : public platform::Component {
  public:
    float speed = 1;  // seconds per half blink

    // Everything that blinks, found at creation.
    std::vector<platform::Handle<platform::Image>> images;
    std::vector<platform::Handle<platform::Text>> texts;

  protected:
    void OnCreate() override;
};
