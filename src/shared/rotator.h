// Spins its object endlessly: from its first frame, a looping tween of the local rotation to the
// Euler angles `rot` over `time` seconds, linear, every loop restarting from where it began.
// Angles may go beyond 360 degrees: (0, 360, 0) is one full turn about y per loop.
#pragma once
#include "platform/component.h"
#include "platform/math.h"

class Rotator : public platform::Component {
  public:
    platform::Vec3 rot{0, 0, 0};  // local Euler angles one loop turns to, degrees
    float time = 1;               // seconds per loop

    // Changes the loop duration of a rotation started after the call.
    void SetTime(float t) { time = t; }

  protected:
    void OnStart() override;
};
