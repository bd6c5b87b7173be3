// Materials: how a surface is drawn. A colour (RGBA, 0..1) and optionally a picture (the id of a
// picture drawn in code; 0 for none), tinted by the colour. Materials live in the process-wide
// registry Materials and are shared by handle: changing a registered material changes every
// renderer that uses it.
#pragma once
#include <string>

#include "platform/math.h"
#include "platform/media/asset.h"

namespace platform {

struct Material {
    std::string name;
    Vec4 color{1, 1, 1, 1};
    int texture = 0;  // picture id; 0 = plain colour

    static Material Colored(std::string name, const Vec4& color, int texture = 0) {
        Material m;
        m.name = std::move(name);
        m.color = color;
        m.texture = texture;
        return m;
    }
};

using MaterialHandle = AssetHandle<Material>;
using Materials = AssetRegistry<Material>;

}  // namespace platform
