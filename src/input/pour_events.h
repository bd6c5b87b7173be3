// The milk game's pour, owned here with the gestures so the milk level's audio director sounds it
// without depending on the mini-game above it. The hold-to-pour control (FTM_GrowWhenHolding)
// raises them under its own names, which are references to these.
#pragma once
#include "platform/event.h"

struct PourEvents {
    // The pour ends: the finger lifted.
    static inline platform::Event<> OnStartDecrease;
    // The pipe is back at rest and no drop is left (its x scale at release).
    static inline platform::Event<float> OnFinishedDecrease;
};
