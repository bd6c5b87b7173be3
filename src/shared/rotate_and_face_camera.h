// Turns its object about its own z axis every frame, `rot` degrees per second.
#pragma once
#include "platform/component.h"

class RotateAndFaceCamera : public platform::Component {
  public:
    float rot = 500;  // degrees per second about the object's own z axis

  protected:
    void OnUpdate() override;
};
