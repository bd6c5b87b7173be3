#include "platform/ui/event_system.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/handle.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_order.h"

namespace platform {
namespace {
// One per finger on the screen, from its touch-down until the frame after it lifts.
struct Pointer {
    int fingerId = 0;
    Vec2 position{0};
    bool over = false;       // a widget was under the finger when the frame's touches were handled
    int64_t frame = -1;      // the frame that note belongs to
    bool beganOver = false;  // a widget was under the finger when it went down
    Vec2 downPosition{0};    // where it went down (pixels)
    // The press may still end as a click: the finger has stayed within the tap slop of where it
    // went down, and no other finger has been on the screen since.
    bool clickable = false;
    Handle<Selectable> pressed;
};

struct State {
    bool installed = false;
    std::vector<Pointer> pointers;
    std::vector<Touch> touches;       // scratch: this frame's touches
    std::vector<RaycastResult> hits;  // scratch for the touch pass
};
State& S() {
    static auto* s = new State;
    return *s;
}

Pointer* PointerOf(int fingerId) {
    for (Pointer& p : S().pointers)
        if (p.fingerId == fingerId) return &p;
    return nullptr;
}

// The pointer of a finger, made when first seen.
Pointer& Track(int fingerId) {
    // The returned reference lasts only until the vector changes: tracking another finger may
    // reallocate it.
    if (Pointer* p = PointerOf(fingerId)) return *p;
    Pointer p;
    p.fingerId = fingerId;
    S().pointers.push_back(p);
    return S().pointers.back();
}

}  // namespace

void EventSystem::Install() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    // Input's own phase must come first: it makes the touches this system reads.
    Input::Install();
    Runtime::Systems sys;
    sys.order = SystemOrder::Ui;
    sys.input = [] { EventSystem::ProcessTouches(); };
    sys.lateUpdate = [] { EventSystem::UpdateLayouts(); };
    sys.reset = [] { EventSystem::Reset(); };
    Runtime::InstallSystem(std::move(sys));
}

void EventSystem::Reset() {
    // Presses are forgotten without OnPointerUp. The installed flag stays set, so the system is
    // not registered a second time.
    S().pointers.clear();
}

void EventSystem::RaycastAll(const Vec2& point, std::vector<RaycastResult>& results) {
    Install();
    results.clear();
    // Kept between touches, so a touch does not allocate once they have grown.
    struct Scratch {
        std::vector<UiOrderKey> keys;
        std::vector<size_t> order;
        std::vector<RaycastResult> sorted;
    };
    static auto* scratch = new Scratch;
    std::vector<UiOrderKey>& keys = scratch->keys;
    size_t used = 0;
    for (Graphic* g : Graphic::all()) {
        if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        Canvas* canvas = ShowingCanvas(g->gameObject());
        if (!canvas) continue;
        Vec2 local;
        float distance = 0;
        if (!rt->ScreenPointToLocal(point, &local, &distance)) continue;
        if (!rt->rect().Contains(local)) continue;

        RaycastResult r;
        r.graphic = g;
        r.gameObject = g->gameObject();
        r.canvas = canvas;
        r.screenPosition = point;
        r.worldPosition = rt->transform().TransformPoint(Vec3(local, 0));
        r.distance = distance;
        results.push_back(r);

        if (used == keys.size()) keys.emplace_back();
        MakeUiOrderKey(*canvas, r.gameObject, keys[used++]);
    }
    if (results.size() < 2) return;
    std::vector<size_t>& order = scratch->order;
    order.resize(results.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](size_t ia, size_t ib) { return UiAbove(keys[ia], keys[ib]); });
    std::vector<RaycastResult>& sorted = scratch->sorted;
    sorted.clear();
    for (size_t i : order) sorted.push_back(results[i]);
    results.assign(sorted.begin(), sorted.end());
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vec2& point) {
    std::vector<RaycastResult> out;
    RaycastAll(point, out);
    return out;
}

bool EventSystem::IsPointerOverUI(const Vec2& point) {
    static auto* hits = new std::vector<RaycastResult>;  // kept: asked on every touch
    RaycastAll(point, *hits);
    return !hits->empty();
}

bool EventSystem::IsPointerOverGameObject(int fingerId) {
    // A note from an earlier frame is ignored, as the finger may have moved since.
    if (Pointer* p = PointerOf(fingerId); p && p->frame == Time::frameCount()) return p->over;
    // Not seen by the touch pass this frame (the system was just installed): look now.
    for (const Touch& t : Input::touches())
        if (t.fingerId == fingerId) return IsPointerOverUI(t.position);
    return false;
}

bool EventSystem::BeganOverUI(int fingerId) {
    if (Pointer* p = PointerOf(fingerId)) return p->beganOver;
    // Not seen by the touch pass yet: judge by where the finger is now.
    for (const Touch& t : Input::touches())
        if (t.fingerId == fingerId) return IsPointerOverUI(t.position);
    return false;
}

bool EventSystem::IsPointerOverGameObject() {
    for (const Touch& t : Input::touches())
        if (IsPointerOverGameObject(t.fingerId)) return true;
    return false;
}

Selectable* EventSystem::WidgetFor(SceneObject* o) {
    for (; o; o = o->transform().parentObject())
        for (const auto& component : o->components())
            if (auto* w = ComponentCast<Selectable>(component.get()); w && w->isActiveAndEnabled())
                return w;
    return nullptr;
}

void EventSystem::ProcessTouches() {
    State& s = S();
    int64_t now = Time::frameCount();
    s.touches = Input::touches();
    // The finger lets go of what it pressed.
    auto letGo = [](Pointer& p) {
        Selectable* w = p.pressed.get();
        p.pressed.reset();
        if (!w) return;
        if (w->pressCount_ > 0) --w->pressCount_;
        w->OnPointerUp();
    };
    // The press can no longer click. A button lets go at once (it no longer shows pressed); a
    // slider keeps following the finger, which is what it is dragged by.
    auto noClick = [&letGo](Pointer& p) {
        p.clickable = false;
        if (dynamic_cast<Button*>(p.pressed.get())) letGo(p);
    };
    // Fingers that are gone without an end (a reset input) let go of what they pressed.
    for (Pointer& p : s.pointers) {
        bool present = std::any_of(s.touches.begin(), s.touches.end(),
                                   [&](const Touch& t) { return t.fingerId == p.fingerId; });
        if (!present) {
            letGo(p);
            p.fingerId = -1;  // forgotten below
        }
    }
    s.pointers.erase(std::remove_if(s.pointers.begin(), s.pointers.end(),
                                    [](const Pointer& p) { return p.fingerId == -1; }),
                     s.pointers.end());
    // Two or more fingers are a pinch or a twist, never a press: nothing they touch clicks.
    const bool severalFingers = s.touches.size() >= 2;
    if (severalFingers)
        for (Pointer& p : s.pointers) noClick(p);

    for (const Touch& touch : s.touches) {
        RaycastAll(touch.position, s.hits);
        Handle<Selectable> target(s.hits.empty() ? nullptr : WidgetFor(s.hits.front().gameObject));
        {
            bool seen = PointerOf(touch.fingerId) != nullptr;
            Pointer& p = Track(touch.fingerId);
            p.position = touch.position;
            p.frame = now;
            p.over = !s.hits.empty();
            if (touch.phase == TouchPhase::Began || !seen) {
                p.beganOver = p.over;
                p.downPosition = touch.position;
                p.clickable = touch.phase == TouchPhase::Began && !severalFingers;
            }
        }
        // Widget callbacks run game code: the pointer is looked up again after each one.
        switch (touch.phase) {
            case TouchPhase::Began:
                letGo(Track(touch.fingerId));
                if (target && target->IsInteractable()) {
                    Track(touch.fingerId).pressed = target;
                    ++target->pressCount_;
                    target->OnPointerDown(touch.position);
                }
                break;
            case TouchPhase::Moved: {
                Pointer& p = Track(touch.fingerId);
                // A finger that travels past the tap slop is dragging, not pressing.
                if (p.clickable && glm::distance(touch.position, p.downPosition) > Input::TapSlop())
                    noClick(p);
                if (Selectable* w = Track(touch.fingerId).pressed.get(); w && w->IsInteractable())
                    w->OnPointerDrag(touch.position);
                break;
            }
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended: {
                Pointer& p = Track(touch.fingerId);
                Handle<Selectable> w = p.pressed;
                bool click = w && w == target && p.clickable && w->IsInteractable();
                letGo(p);
                if (click && w) w->OnPointerClick();
                break;
            }
            case TouchPhase::Canceled:
                letGo(Track(touch.fingerId));
                break;
        }
    }
}

void EventSystem::UpdateLayouts() {
    // A copy, since a layout pass may add or remove canvases; kept between frames so the steady
    // frame does not allocate.
    static std::vector<Canvas*> canvases;
    canvases.assign(Canvas::all().begin(), Canvas::all().end());
    const bool whole = RectTransform::TakeLayOutEverything();
    for (Canvas* c : canvases)
        if (c->isRoot())
            if (RectTransform* rt = c->rectTransform()) {
                if (whole)
                    rt->UpdateLayoutTreeWhole();
                else
                    rt->UpdateLayoutTree();
            }
}

void EventSystem::Release(Selectable* widget) {
    // Only the handles are cleared: no OnPointerUp is sent and pressCount_ is left alone. Several
    // fingers may hold the widget, so the loop does not stop at the first.
    for (Pointer& p : S().pointers)
        if (p.pressed.get() == widget) p.pressed.reset();
}

}  // namespace platform
