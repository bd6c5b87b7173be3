/*
 * Answers two separate questions about a screen point: a physics ray finds scene objects, while
 * the event system's raycast finds widgets. Nothing is stored between calls; the button query
 * works in the caller's list, and TouchOverUi runs it only when the finger's own pointer test
 * finds nothing.
 */
#include "input/touch_queries.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/physics/physics.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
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

float TapSlop() {
    // On a 1080 x 1920 screen this gives 10.8 pixels, in either orientation.
    return 0.01f *
           static_cast<float>(std::min(platform::Screen::width(), platform::Screen::height()));
}

}  // namespace gestures
