// Scarecrow: a loose new part's kind, and whether it sits on the scarecrow. Placing it scores
// one point with the level; the end of the level clears the flag.
#pragma once
#include "minigames/scarecrow/scarecrow_part.h"
#include "platform/component.h"

class ASE_WorldPart : public platform::Component {
  public:
    // Tunable.
    PartType partType = PartType::arms;

    // True once the part sits on the scarecrow; written by Place and by the level's end.
    bool isPlaced = false;

    // Sits on the scarecrow now: one point (and the hit feedback) for the running level.
    void Place();
    PartType GetPartType() const { return partType; }

  protected:
    void OnCreate() override;

  private:
    void Unplace() { isPlaced = false; }
};
