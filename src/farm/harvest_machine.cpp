/*
 * Scales the machine by its upgrade level: by default 0.72 at level 0 and 1.0 at level 4.
 */
#include "farm/harvest_machine.h"

void HarvestMachine::RepresentData() {
    const float s =
        minMaxSize.x + (minMaxSize.y - minMaxSize.x) / 5.0f * static_cast<float>(upgradeLevel + 1);
    transform().SetLocalScale(platform::Vec3(s));
}
