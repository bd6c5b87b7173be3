// Turns its object about a fixed axis of its own every frame, `speed` degrees per second,
// optionally only while the level runs. It reads the level's state, so it stands with the level
// flow rather than with the shared motion components below it.
#pragma once
#include "platform/component.h"
#include "platform/math.h"

class RotateInAxis : public platform::Component {
  public:
    platform::Vec3 axis{0, 0, 0};         // turning axis in local space; normalised at creation
    float speed = 10;                     // degrees per second
    bool DoOnlyWhenLevelStarted = false;  // turn only while the level state is levelStarted

  protected:
    void OnCreate() override;
    void OnUpdate() override;
};
