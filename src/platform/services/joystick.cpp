/*
 * Runs on-screen sticks that appear where a finger lands, and builds their ring and knob. The
 * first stick constructed registers one input system, which steps the enabled sticks through a
 * shared list that OnEnable and OnDisable maintain. Step either follows the finger a stick holds
 * or looks for a new touch to claim; Follow turns the finger's distance from the starting point
 * into axes, and Release puts the stick back to rest.
 */
#include "platform/services/joystick.h"

#include <algorithm>
#include <vector>

#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/ui/event_system.h"

namespace platform {
namespace {
struct State {
    std::vector<Handle<FloatingJoystick>> enabled;  // in the order they were enabled
    std::vector<Handle<FloatingJoystick>> scratch;
    bool installed = false;
};
State& S() {
    // Allocated once and never freed, so no static destructor can take the list away from a stick
    // that is disabled during exit.
    static auto* s = new State;
    return *s;
}

void Install() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    Input::Install();        // first, so the frame's touches exist when the joysticks read them
    EventSystem::Install();  // now rather than from inside the frame's input phase
    Runtime::Systems sys;
    sys.order = SystemOrder::Joysticks;
    sys.input = [] { FloatingJoystick::UpdateAll(); };
    // Only the list is emptied; `installed` stays true, so later sticks do not register the system
    // twice.
    sys.reset = [] { S().enabled.clear(); };
    Runtime::InstallSystem(std::move(sys));
}

// The root counts as part of its own subtree, and a null object gives false.
bool InSubtree(const SceneObject* object, const SceneObject* root) {
    for (const SceneObject* o = object; o; o = o->transform().parentObject())
        if (o == root) return true;
    return false;
}

Picture RingPicture() {
    Picture p = PictureRegistry::Find("JoystickRing");
    if (p) return p;
    Bitmap b(128, 128);
    b.Fill(Shape::Circle({64, 64}, 62), Paint::Solid({1, 1, 1, 0.25f}));
    b.Stroke(Shape::Circle({64, 64}, 60), 4, Paint::Solid({1, 1, 1, 0.8f}));
    return PictureRegistry::Add("JoystickRing", std::move(b));
}

Picture KnobPicture() {
    Picture p = PictureRegistry::Find("JoystickKnob");
    if (p) return p;
    Bitmap b(64, 64);
    b.Fill(Shape::Circle({32, 32}, 30),
           Paint::Radial({26, 38}, 34, {1, 1, 1, 1}, {0.78f, 0.82f, 0.86f, 1}));
    return PictureRegistry::Add("JoystickKnob", std::move(b));
}
}  // namespace

FloatingJoystick::FloatingJoystick() {
    Install();
}

void FloatingJoystick::UpdateAll() {
    State& s = S();
    s.scratch = s.enabled;  // a stick's step may enable or disable others
    // Each handle is looked up again just before its step, since an earlier step may have disabled
    // or destroyed that stick.
    for (const Handle<FloatingJoystick>& h : s.scratch)
        if (FloatingJoystick* j = h.get(); j && j->isActiveAndEnabled()) j->Step();
    s.scratch.clear();
}

void FloatingJoystick::OnCreate() {
    if (RectTransform* bg = background.get()) bg->gameObject()->SetActive(false);
}

void FloatingJoystick::OnEnable() {
    S().enabled.push_back(this);
}

void FloatingJoystick::OnDisable() {
    // Drops the finger and zeroes the axes, so a disabled stick does not keep reporting its last
    // direction.
    Release();
    auto& list = S().enabled;
    list.erase(std::remove(list.begin(), list.end(), Handle<FloatingJoystick>(this)), list.end());
}

void FloatingJoystick::Step() {
    // A negative finger_ means no touch is held. While one is held, further touches are ignored.
    if (finger_ >= 0) {
        for (const Touch& t : Input::touches()) {
            if (t.fingerId != finger_) continue;
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) break;
            Follow(t.position);
            return;
        }
        // Falls through to the search below, so a new touch can claim the stick in the same frame
        // the old one ends.
        Release();  // lifted, cancelled, or gone
    }
    for (const Touch& t : Input::touches()) {
        if (t.phase != TouchPhase::Began || !StartsHere(t.position)) continue;
        RectTransform* area = GetComponent<RectTransform>();
        RectTransform* bg = background.get();
        // center_ is stored in this space, so Follow has to choose the same one or its offsets
        // would be meaningless.
        RectTransform* space = bg && bg->parentRect() ? bg->parentRect() : area;
        if (!space || !space->ScreenPointToLocal(t.position, &center_)) continue;
        finger_ = t.fingerId;
        if (bg) {
            Rect r = space->rect();
            // Anchored positions count from the anchor point, not the local origin. With a rect
            // from (-200, -100) sized 400 by 200, anchorMin (0, 0) and center_ (50, 20), the
            // result is (250, 120).
            bg->SetAnchoredPosition(center_ - (r.min() + r.size() * bg->anchorMin()));
            bg->gameObject()->SetActive(true);
        }
        Follow(t.position);
        return;
    }
}

bool FloatingJoystick::StartsHere(const Vec2& point) const {
    RectTransform* area = GetComponent<RectTransform>();
    Vec2 local;
    if (!area || !area->ScreenPointToLocal(point, &local) || !area->rect().Contains(local))
        return false;
    // A widget drawn above the area keeps the touch for itself.
    std::vector<RaycastResult> hits = EventSystem::RaycastAll(point);
    // No hit at all is accepted, because the area needs no graphic of its own to receive touches.
    return hits.empty() || InSubtree(hits.front().gameObject, gameObject());
}

void FloatingJoystick::Follow(const Vec2& point) {
    RectTransform* bg = background.get();
    RectTransform* space =
        bg && bg->parentRect() ? bg->parentRect() : GetComponent<RectTransform>();
    Vec2 local;
    if (!space || !space->ScreenPointToLocal(point, &local)) return;
    // For a ring 200 wide and handleRange 1 the radius is 100: a finger 150 away gives 1.5, cut
    // back to length 1, so the knob stops at the rim.
    float radius = (bg ? bg->rect().width * 0.5f : 100.0f) * handleRange;
    if (radius <= 0) return;
    Vec2 offset = (local - center_) / radius;
    float length = glm::length(offset);
    if (length > 1) offset /= length;
    // Only the axes are zeroed in the dead zone; the knob uses the raw offset and still follows
    // small movements.
    axes_ = glm::length(offset) < deadZone ? Vec2(0) : offset;
    if (RectTransform* knob = handle.get()) knob->SetAnchoredPosition(offset * radius);
}

void FloatingJoystick::Release() {
    finger_ = -1;
    axes_ = Vec2(0);
    if (RectTransform* knob = handle.get()) knob->SetAnchoredPosition(Vec2(0));
    // Release also runs from OnDisable, when the ring may already have been destroyed.
    if (RectTransform* bg = background.get(); bg && !bg->gameObject()->destroyed())
        bg->gameObject()->SetActive(false);
}

FloatingJoystick* MakeFloatingJoystick(ui::ParentRef parent, const std::string& name,
                                       const Vec2& anchorMin, const Vec2& anchorMax,
                                       const Vec2& position, const Vec2& size, float stickSize) {
    BuildScope scope;
    RectTransform* area = ui::MakeRect(parent, name, anchorMin, anchorMax, position, size);
    Image* ring = ui::MakeImage(area, "Background", RingPicture(), ui::kCenter, ui::kCenter, {0, 0},
                                {stickSize, stickSize});
    ring->raycastTarget = false;
    float knobSize = stickSize * 0.45f;
    Image* knob = ui::MakeImage(ring, "Handle", KnobPicture(), ui::kCenter, ui::kCenter, {0, 0},
                                {knobSize, knobSize});
    knob->raycastTarget = false;
    auto* stick = area->gameObject()->AddComponent<FloatingJoystick>();
    // OnCreate hides the ring through this link, so it must be set before OnCreate runs.
    stick->background = ring->rectTransform();
    stick->handle = knob->rectTransform();
    return stick;
}

}  // namespace platform
