/*
 * Hands the pictures and font faces compiled into the program to the picture registry and the
 * fonts; without FARMSTEAD_BAKED_ASSETS the function does nothing.
 */
#include "app/baked_assets.h"

#include "platform/log.h"
#include "platform/render/font.h"
#include "platform/ui/picture_bake.h"

namespace app {

void UseBakedAssets() {
#ifdef FARMSTEAD_BAKED_ASSETS
    size_t size = 0;
    const uint8_t* set = BakedPictures(&size);
    if (!platform::AddPictureSet(set, size))
        platform::Log::Warning("Render: the baked pictures are damaged; painting them instead");
    for (bool bold : {false, true}) {
        // Each call writes size anew, so it belongs to the latest bytes only.
        const uint8_t* face = BakedFont(bold, &size);
        platform::render::Font::UseBaked(bold, face, size);
    }
#endif
}

}  // namespace app
