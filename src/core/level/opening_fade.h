// The level's opening: the full-screen fade starts opaque and clears over `seconds` of unscaled
// time, then hides, so it never stays over the level's buttons once transparent. Touches pass
// through it while it clears (the play button can be pressed at once); it catches them again for
// the fade back to the farm.
#pragma once
#include "platform/component.h"

class OpeningFade : public platform::Component {
  public:
    float seconds = 1.0f;

  protected:
    void OnCreate() override;
};
