// The farm's screen UI: the coin display, the daily countdown with its daily gift, the farm
// tutorial, the building and level sale panels, the settings button and the fade image as the UI
// controller's last child.
#pragma once

namespace content::home {

// Makes the farm's UI canvas "HomeUI" and everything on it. Call after the buildings and the
// vehicles: the tutorial looks them up.
void FarmUI();

}  // namespace content::home
