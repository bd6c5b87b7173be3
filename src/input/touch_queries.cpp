#include "input/touch_queries.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/physics/physics.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "platform/ui/selectable.h"

namespace gestures {

platform::SceneObject* ObjectUnderScreenPoint(const platform::Vec2& screenPoint) {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return nullptr;
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(camera->ScreenPointToRay(screenPoint), hit)) return nullptr;
    return hit.gameObject;
}

bool ButtonUnderScreenPoint(const platform::Vec2& screenPoint, ButtonFilter filter,
                            std::vector<platform::RaycastResult>& hits) {
    platform::EventSystem::RaycastAll(screenPoint, hits);
    for (const platform::RaycastResult& r : hits) {
        const auto* button =
            r.gameObject ? r.gameObject->GetComponent<platform::Button>() : nullptr;
        if (!button) continue;
        // Under Pressable, a button that is not interactable does not end the search, so a
        // pressable one later in the hits still counts.
        if (filter == ButtonFilter::Any || button->IsInteractable()) return true;
    }
    return false;
}

bool TouchOverUi(const platform::Touch& touch, std::vector<platform::RaycastResult>& hits) {
    if (platform::EventSystem::IsPointerOverGameObject(touch.fingerId)) return true;
    return ButtonUnderScreenPoint(touch.position, ButtonFilter::Any, hits);
}

namespace {
// The gesture gate: process-wide, like the touches it filters.
struct Gate {
    bool installed = false;
    bool suspended = false;
    int64_t frame = -1;                    // the frame `touches` was made for
    std::vector<platform::Touch> touches;  // this frame's touches for gestures
    std::vector<int> withdrawn;            // fingers held back until they lift
    std::vector<int> toCancel;             // fingers to show once more, cancelled
    Gate() {  // room for every finger from the start: a touch in play does not allocate
        touches.reserve(16);
        withdrawn.reserve(16);
        toCancel.reserve(16);
    }
};
Gate& G() {
    static auto* g = new Gate;
    return *g;
}

void Install() {
    Gate& g = G();
    if (g.installed) return;
    g.installed = true;
    platform::Runtime::Systems sys;
    sys.order = platform::SystemOrder::GameTouchGate;
    sys.reset = [] {
        Gate& gate = G();
        gate.suspended = false;
        gate.frame = -1;
        gate.touches.clear();
        gate.withdrawn.clear();
        gate.toCancel.clear();
    };
    platform::Runtime::InstallSystem(std::move(sys));
}

bool Contains(const std::vector<int>& list, int finger) {
    return std::find(list.begin(), list.end(), finger) != list.end();
}
}  // namespace

const std::vector<platform::Touch>& GestureTouches() {
    Install();
    Gate& g = G();
    const int64_t now = platform::Time::frameCount();
    if (g.frame == now) return g.touches;
    g.frame = now;
    g.touches.clear();
    const std::vector<platform::Touch>& all = platform::Input::touches();
    // A held-back finger is free once it has lifted; after the pause a new touch may reuse its id.
    std::erase_if(g.withdrawn, [&](int finger) {
        auto it = std::find_if(all.begin(), all.end(),
                               [finger](const platform::Touch& t) { return t.fingerId == finger; });
        return it == all.end() || (!g.suspended && it->phase == platform::TouchPhase::Began &&
                                   !Contains(g.toCancel, finger));
    });
    for (const platform::Touch& t : all) {
        if (Contains(g.toCancel, t.fingerId)) {
            platform::Touch cancelled = t;
            cancelled.phase = platform::TouchPhase::Canceled;
            cancelled.deltaPosition = platform::Vec2(0);
            g.touches.push_back(cancelled);
            continue;
        }
        if (g.suspended) {
            // A finger that goes down during the pause stays held back until it lifts too.
            if (!Contains(g.withdrawn, t.fingerId)) g.withdrawn.push_back(t.fingerId);
            continue;
        }
        if (Contains(g.withdrawn, t.fingerId)) continue;
        if (platform::EventSystem::BeganOverUI(t.fingerId)) continue;
        g.touches.push_back(t);
    }
    g.toCancel.clear();
    return g.touches;
}

void SuspendGestures() {
    Install();
    Gate& g = G();
    if (g.suspended) return;
    g.suspended = true;
    // The fingers gestures may be following: those they were shown last (or would be shown now).
    for (const platform::Touch& t : platform::Input::touches()) {
        if (Contains(g.withdrawn, t.fingerId)) continue;
        g.withdrawn.push_back(t.fingerId);
        if (t.phase != platform::TouchPhase::Ended && t.phase != platform::TouchPhase::Canceled &&
            !platform::EventSystem::BeganOverUI(t.fingerId))
            g.toCancel.push_back(t.fingerId);
    }
}

void ResumeGestures() {
    Install();
    G().suspended = false;
}

bool GesturesSuspended() {
    return G().suspended;
}

float TapSlop() {
    return platform::Input::TapSlop();
}

}  // namespace gestures
