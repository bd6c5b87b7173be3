// The game's icon, drawn in code at any size: a red barn with a white-trimmed door under a warm
// sky on green grass, on a rounded square. Used for the desktop entry, the web app and the
// window.
#pragma once
#include "platform/ui/picture.h"

namespace content {

// The icon as a size x size bitmap (straight alpha, rows bottom to top).
platform::Bitmap DrawAppIcon(int size);

}  // namespace content
