// How much a drawn picture is shrunk on screen: the backend's choice of whether a texture needs
// its mipmaps. Building a mip chain costs the driver about a third more than the upload itself
// (on software rasterisers far more than the upload), and a texture only ever drawn at its own
// size or larger never samples one, so a backend uploads level 0 alone and builds the chain the
// first time a command draws the texture shrunk.
//
// The measure is the device's own level-of-detail scale: texels per target pixel along each
// screen axis (|du/dx| + |dv/dx| and the same along y, the largest of the approximations a
// device may use for the length of the footprint), its maximum over every triangle of a
// command. Perspective views are bounded from above (the derivatives at the vertices, scaled by
// the deepest vertex), so the answer can be too eager, never too late: a texture whose scale stays
// at or under 1 samples level 0 whatever its filter, and is drawn the same without a chain.
//
// Units: target pixels are the device's framebuffer pixels (the view's clip space mapped onto a
// `targetWidth` x `targetHeight` viewport); texels are the picture's pixels.
#pragma once
#include "platform/render/draw_list.h"

namespace platform::render {

// The largest texels-per-pixel scale of the command's triangles (a Triangles command of `list`)
// for a `textureWidth` x `textureHeight` texture on the target. 0 when nothing of it covers a
// pixel's area (no triangles, or all of them degenerate); infinity when a vertex lies at or
// behind the eye plane (the clipped part's scale is unknown, so it is taken as shrunk).
float MaxTexelsPerPixel(const DrawList& list, const DrawCommand& command, int targetWidth,
                        int targetHeight, int textureWidth, int textureHeight);

// Past this scale the device would blend in level 1 (a hair's margin over 1: the float noise of a
// picture drawn at exactly its size, and a level-of-detail fraction far below what reaches an
// 8-bit channel).
constexpr float kMipScaleThreshold = 1.001f;
inline bool NeedsMipmaps(float texelsPerPixel) {
    return texelsPerPixel > kMipScaleThreshold;
}

// Mip levels of a full chain for the size (level 0 included): 1 + floor(log2(largest side)).
int FullMipLevels(int width, int height);

}  // namespace platform::render
