// The farm's two vehicles: the delivery truck (three looks, dust at three heights, the route it
// leaves the farm by) and the harvest machine (five sizes), each with its upgrade UI in front of
// it and the show of a bought upgrade on the vehicle itself.
#pragma once
#include "content/content_kit.h"

namespace content::home {

// Makes both vehicles under `farm`.
void Vehicles(SceneObject* farm);

}  // namespace content::home
