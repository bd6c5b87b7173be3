#include "app/baked_assets.h"

#include "platform/log.h"
#include "platform/ui/picture_bake.h"

namespace app {

void UseBakedAssets() {
#ifdef FARMSTEAD_BAKED_PICTURES
    size_t size = 0;
    const uint8_t* set = BakedPictures(&size);
    if (!platform::AddPictureSet(set, size))
        platform::Log::Warning("Render: the baked pictures are damaged; painting them instead");
#endif
}

}  // namespace app
