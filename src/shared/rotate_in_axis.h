// Turns its object about a fixed axis of its own every frame, `speed` degrees per second,
// optionally only while the level runs.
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
