// What the native game carries baked in at build time: the pictures its scenes paint (see
// platform/ui/picture_bake.h). Builds without them (the browser's, which keeps its first download
// small and paints at start) make the same pictures as they go.
#pragma once
#include <cstddef>
#include <cstdint>

namespace app {

// Registers the baked pictures with the picture registry, before any scene is built; nothing in a
// build that has none.
void UseBakedAssets();

#ifdef FARMSTEAD_BAKED_PICTURES
// The embedded picture set (made by farmstead_picture_bake).
const uint8_t* BakedPictures(size_t* size);
#endif

}  // namespace app
