#include "farm/harvest_machine.h"

#include <algorithm>

void HarvestMachine::RepresentData() {
    // Five sizes: levels past the last keep the largest.
    const int size = std::clamp(upgradeLevel, 0, 4) + 1;
    const float s = minMaxSize.x + (minMaxSize.y - minMaxSize.x) / 5.0f * static_cast<float>(size);
    transform().SetLocalScale(platform::Vec3(s));
}
