// The game's one way of playing a haptic pattern: through the platform's haptics service, with no
// plain-vibration fallback and with rumble on game controllers (nothing plays while the player has
// haptics switched off). At the bottom of the game's layers, so the level's effects, the farm and
// the haptics service component all play patterns alike.
#pragma once
#include "platform/services/haptics.h"

void PlayHaptic(platform::HapticType type);
