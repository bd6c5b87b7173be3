// The one order of UI graphics, shared by drawing and by touch hit-testing so the two can never
// disagree. Between canvases: a higher sortingOrder is on top; at equal order screen-space canvases
// are over world-space ones, a nearer world-space canvas (depth in front of its camera) over a
// farther one; then hierarchy order: later roots, later siblings and children over what came
// before. The event system sorts hits top-most first; a renderer draws bottom-most first.
#pragma once
#include <vector>

namespace platform {

class Canvas;
class SceneObject;

struct UiOrderKey {
    int order = 0;          // the canvas's sortingOrder
    int mode = 0;           // 0 screen-space, 1 world-space
    float depth = 0;        // world-space: the canvas's depth in front of its camera
    std::vector<int> path;  // root index, then sibling indices down to the graphic's object
};

// True when `a` lies above `b`.
bool UiAbove(const UiOrderKey& a, const UiOrderKey& b);

// Fills `key` for a graphic on `object` under the outermost canvas `canvas` (reuses key.path's
// storage, so a steady caller does not allocate).
void MakeUiOrderKey(const Canvas& canvas, SceneObject* object, UiOrderKey& key);

// The outermost canvas above (or on) the object, or null when there is none or one on the way is
// disabled or hidden.
Canvas* ShowingCanvas(SceneObject* object);

}  // namespace platform
