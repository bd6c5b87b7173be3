/*
 * Keeps the list of enabled canvases and works out the scale, size and event camera of each.
 * Enabling a canvas also installs the event system, which walks this list to lay out the root
 * canvases. Attaching or destroying one marks the hierarchy as changed and requests a full layout
 * in the next pass.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/screen.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {
std::vector<Canvas*>& Enabled() {
    // Allocated once and not destroyed, so a canvas disabled during exit still finds the list.
    static auto* list = new std::vector<Canvas*>;
    return *list;
}
}  // namespace

const std::vector<Canvas*>& Canvas::all() {
    return Enabled();
}

float Canvas::effectiveScale() const {
    if (!screenSpace()) return 1.0f;
    if (referenceResolution.x > 0 && referenceResolution.y > 0) {
        // Blending logarithms balances ratios: a width ratio of 1 and a height ratio of 4, matched
        // at 0.5, give 2, not 2.5.
        float w = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
        float h = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
        return std::exp2(Lerp(w, h, Clamp01(matchWidthOrHeight)));
    }
    return scaleFactor > 0 ? scaleFactor : 1.0f;
}

Vec2 Canvas::size() const {
    if (screenSpace())
        return Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) /
               effectiveScale();
    RectTransform* rt = rectTransform();
    return rt ? rt->rect().size() : Vec2(0);
}

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Of(transform());
}

// A canvas coming or going changes which rectangles are screen roots and which canvas is the
// outermost for every object below it.
void Canvas::OnAttached() {
    SceneObject::HierarchyChanged();
    RectTransform::LayOutEverythingNextPass();
}

Canvas::~Canvas() {
    SceneObject::HierarchyChanged();
    RectTransform::LayOutEverythingNextPass();
}

Camera* Canvas::eventCamera() const {
    if (Camera* c = worldCamera.get()) return c;
    return Camera::main();
}

bool Canvas::isRoot() const {
    // The walk starts at the parent, so the canvas does not find itself.
    for (SceneObject* o = transform().parentObject(); o; o = o->transform().parentObject())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::OnCreate() {
    if (!rectTransform()) Log::Warning("UI: canvas " + name() + " has no RectTransform");
}

void Canvas::OnEnable() {
    EventSystem::Install();
    Enabled().push_back(this);
}

void Canvas::OnDisable() {
    auto& list = Enabled();
    // Erasing this way keeps the remaining canvases in the order they were enabled.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace platform
