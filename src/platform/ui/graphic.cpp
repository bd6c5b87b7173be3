/*
 * Keeps the process-wide list of enabled graphics and resolves the canvas a graphic sits under.
 * Enabling a graphic installs the event system and appends to the list; disabling removes the
 * entry, so the rest keep their enabling order. The setters of Image and Text bring values into
 * range before storing them.
 */
#include "platform/ui/graphic.h"

#include <algorithm>
#include <string>

#include "platform/check.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {
std::vector<Graphic*>& Enabled() {
    static auto* list = new std::vector<Graphic*>;
    return *list;
}
}  // namespace

const std::vector<Graphic*>& Graphic::all() {
    return Enabled();
}

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(transform());
}

Canvas* Graphic::canvas() const {
    if (RectTransform* rt = rectTransform()) return rt->canvas();
    Canvas* found = nullptr;
    // Without a RectTransform the walk goes on to the root and overwrites earlier finds, so nested
    // canvases yield the outermost.
    for (SceneObject* o = gameObject(); o; o = o->transform().parentObject())
        if (Canvas* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

void Graphic::OnEnable() {
    EventSystem::Install();
    Enabled().push_back(this);
}

void Graphic::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Image::SetFillAmount(float amount) {
    PLATFORM_DEBUG_CHECK(IsFinite(amount), "ui: SetFillAmount of \"" + gameObject()->name +
                                               "\" to a value that is not a number");
    fillAmount_ = Clamp01(amount);
}

void Image::SetNativeSize() {
    if (!picture) return;
    if (RectTransform* rt = rectTransform()) {
        // Keep the anchors; the rectangle takes the picture's pixel size on both axes.
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                      static_cast<float>(picture.width()));
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                      static_cast<float>(picture.height()));
    }
}

void Text::SetScale(float scale) {
    // The negated test also sends NaN to 1. An unchanged scale returns before the version moves,
    // so laid-out text is kept.
    if (!(scale > 0)) scale = 1.0f;
    if (scale == scale_) return;
    scale_ = scale;
    ++scaleVersion_;
}

}  // namespace platform
