#include "app/web/web_draw.h"

#include "platform/time.h"

namespace webapp {

// This build has no renderer: the page says so and the game runs without a picture.
bool StartDrawing(int, int) { return false; }
void Resize(int, int) {}
bool FrameDrawn() { return platform::Time::frameCount() > 0; }

}  // namespace webapp
