// Keeps its object at the size it was created with while its parent is scaled: the owner (a
// cheese mold) passes the parent's relative scale and the object's local scale is divided by it.
#pragma once
#include "platform/component.h"
#include "platform/math.h"

class FitToOriginalSize : public platform::Component {
  public:
    platform::Vec3 InitialScale{1, 1, 1};  // local scale at creation

    // Sets the local scale to InitialScale / parentRelativeScale on every axis.
    void FitToOriginalScale(float parentRelativeScale);

  protected:
    void OnCreate() override;
};
