// The browser app's drawing: a WebGL2 context on the page's canvas and the runtime's renderer on
// it. Kept apart from the app so the game runs (and its tests pass) in a build that cannot draw.
#pragma once

namespace webapp {

// Creates the context and installs the renderer; false when drawing is not available (no WebGL2,
// or a build without a renderer). The game runs either way.
bool StartDrawing(int width, int height);
void Resize(int width, int height);
// True once a frame has been drawn on the canvas (in a build that cannot draw: once a frame ran).
bool FrameDrawn();
// The samples per pixel of the frame's offscreen target (0 without drawing).
int Samples();

}  // namespace webapp
