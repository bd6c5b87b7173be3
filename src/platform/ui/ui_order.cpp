/*
 * Builds and compares the keys that rank UI graphics. ShowingCanvas climbs from an object to its
 * outermost canvas, MakeUiOrderKey records that canvas's rank and the object's place in the
 * hierarchy, and UiAbove compares two such keys field by field.
 */
#include "platform/ui/ui_order.h"

#include <algorithm>

#include "platform/runtime.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {
int RootIndex(const SceneObject* o) {
    const auto& roots = Runtime::Get().roots();
    auto it = std::find(roots.begin(), roots.end(), o);
    return it == roots.end() ? -1 : static_cast<int>(it - roots.begin());
}
}  // namespace

bool UiAbove(const UiOrderKey& a, const UiOrderKey& b) {
    if (a.order != b.order) return a.order > b.order;
    if (a.mode != b.mode) return a.mode < b.mode;
    if (a.depth != b.depth) return a.depth < b.depth;
    // Vectors compare element by element, and a longer one wins over its own prefix: child {0, 2,
    // 1} is above parent {0, 2}, and sibling {0, 3} is above both. Equal keys give false both
    // ways, as a sort needs.
    return a.path > b.path;
}

void MakeUiOrderKey(const Canvas& canvas, SceneObject* object, UiOrderKey& key) {
    key.order = canvas.sortingOrder;
    key.mode = canvas.screenSpace() ? 0 : 1;
    key.depth = 0;
    if (!canvas.screenSpace())
        if (Camera* cam = canvas.eventCamera())
            key.depth = glm::dot(canvas.transform().position() - cam->transform().position(),
                                 cam->forward());
    key.path.clear();
    for (SceneObject* o = object; o; o = o->transform().parentObject())
        key.path.push_back(o->transform().parentObject() ? o->transform().GetSiblingIndex()
                                                         : RootIndex(o));
    // The climb collects indices from leaf to root, but comparison must start at the root.
    std::reverse(key.path.begin(), key.path.end());
}

Canvas* ShowingCanvas(SceneObject* o) {
    Canvas* outer = nullptr;
    for (; o; o = o->transform().parentObject()) {
        for (const auto& component : o->components()) {
            auto* c = ComponentCast<Canvas>(component.get());
            if (!c) continue;
            if (!c->isActiveAndEnabled()) return nullptr;
            // Overwritten by each canvas higher up, so the last one found is the outermost.
            outer = c;
        }
    }
    return outer;
}

}  // namespace platform
