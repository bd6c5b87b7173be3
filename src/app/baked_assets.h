// What the native game carries baked in at build time: the pictures its scenes paint (see
// platform/ui/picture_bake.h) and the atlases of its two faces (platform/render/font.h). Builds
// without them (the browser's, which keeps its first download small, paints at start and loads
// its faces baked beside the page) make the same pictures and glyphs as they go.
#pragma once
#include <cstddef>
#include <cstdint>

namespace app {

// Registers the baked pictures with the picture registry and the baked faces with the fonts,
// before any scene is built; nothing in a build that has none.
void UseBakedAssets();

#ifdef FARMSTEAD_BAKED_ASSETS
// The embedded picture set and faces (made by farmstead_asset_bake); a face of size 0 was not
// baked.
const uint8_t* BakedPictures(size_t* size);
const uint8_t* BakedFont(bool bold, size_t* size);
#endif

}  // namespace app
