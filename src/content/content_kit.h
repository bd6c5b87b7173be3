// What every scene builder in content/ uses: the common platform names, pictures drawn once
// per process and found by name afterwards, and the level scenes' shared pieces.
#pragma once
#include <string>
#include <utility>

#include "content/level_scene_kit.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/media/mesh.h"
#include "platform/runtime.h"
#include "platform/ui/graphic.h"
#include "platform/ui/picture.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_builders.h"

namespace content {

using platform::Bitmap;
using platform::Button;
using platform::Handle;
using platform::Image;
using platform::Mat4;
using platform::Mesh;
using platform::Meshes;
using platform::MeshHandle;
using platform::Paint;
using platform::Picture;
using platform::PictureRegistry;
using platform::Runtime;
using platform::SceneObject;
using platform::Shape;
using platform::Template;
using platform::Text;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;
namespace ui = platform::ui;

// The picture registered under `name`; drawn by `draw` (a callable returning a Bitmap) the first
// time. `border` is the nine-slice border in pixels (0: stretched whole).
template <class Draw>
Picture CachedPicture(const std::string& name, Draw draw, const Vec4& border = Vec4(0)) {
    if (Picture p = PictureRegistry::Find(name)) return p;
    return PictureRegistry::Add(name, draw(), border);
}

}  // namespace content
