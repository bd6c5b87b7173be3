// Lays the level's row of hearts out left to right, in child order, as they are added: every
// frame, each child's anchored position is `first` + `spacing` times its index along the row.
#pragma once
#include "platform/component.h"

class HeartRow : public platform::Component {
  public:
    float first = 42;    // centre of the first heart from the row's left edge
    float spacing = 92;  // canvas units between heart centres

  protected:
    void OnUpdate() override;
};
