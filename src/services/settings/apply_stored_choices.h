// Put on the sound registry's object after the registry: when the registry is made, the moment
// before the run's first sound can play, hands it the stored music and sound choices, then applies
// the rest of the player's choices (PlayerChoices::ApplyStored).
#pragma once
#include "platform/component.h"

class ApplyStoredChoices : public platform::Component {
  protected:
    void OnCreate() override;
};
