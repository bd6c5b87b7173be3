/*
 * Turns one- and two-finger touches into camera movement over a ground plane rebuilt from this
 * object's transform while fingers are down. OnUpdate picks the gesture: one finger shifts the
 * camera by the ground distance it covered, two go to Pinch, and the limits come last so that they
 * bound the result. Tutorial, sale panel and level-start events switch `enabled`, and two private
 * flags keep a closing panel from switching it back on too early.
 */
#include "farm/scroll_and_pinch.h"

#include <algorithm>
#include <cmath>

#include "farm/home_tutorial.h"
#include "farm/home_ui_manager.h"
#include "farm/unlock_building_panel.h"
#include "platform/time.h"

using platform::Input;
using platform::Touch;
using platform::TouchPhase;
using platform::Vec2;
using platform::Vec3;

namespace {

// Signed angle in degrees from `from` to `to`, about `axis`.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths <= 1e-12f) return 0;
    // Rounding can push the quotient just past 1 for nearly parallel vectors, and acos would then
    // return NaN.
    const float cosine = std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f);
    const float angle = glm::degrees(std::acos(cosine));
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

}  // namespace

GroundPlane::GroundPlane(const Vec3& inNormal, const Vec3& point)
    : normal(glm::normalize(inNormal)), distance(-glm::dot(glm::normalize(inNormal), point)) {}

bool GroundPlane::Raycast(const platform::Ray& ray, float& enter) const {
    const float along = glm::dot(ray.direction, normal);
    // A plane facing up through y = 3 has distance -3; a ray from y = 10 straight down gives along
    // = -1 and from = -10 + 3 = -7, so enter = 7.
    const float from = -glm::dot(ray.origin, normal) - distance;
    if (std::abs(along) < 1e-6f) {
        enter = 0;
        return false;
    }
    enter = from / along;
    return enter > 0;
}

void ScrollAndPinch::OnCreate() {
    if (!MainCamera) MainCamera = platform::Camera::main();
    SubscribeUntilDisable(HomeTutorial::OnTutorialStarted, &ScrollAndPinch::TutorialStarted);
    SubscribeUntilDisable(HomeTutorial::OnTutorialEnded, &ScrollAndPinch::TutorialEnded);
    SubscribeUntilDisable(UnlockBuildingPanel::OnUnlockBuildingPanelOpen, &ScrollAndPinch::Disable);
    SubscribeUntilDisable(UnlockBuildingPanel::OnUnlockBuildingPanelClosed,
                          &ScrollAndPinch::PanelClosed);
    SubscribeUntilDisable(HomeUIManager::OnPlayLevelNoArgs, &ScrollAndPinch::LevelLaunched);
}

void ScrollAndPinch::TutorialStarted() {
    tutorialRunning_ = true;
    Disable();
}

void ScrollAndPinch::TutorialEnded() {
    tutorialRunning_ = false;
    if (!levelLaunched_) Enable();
}

void ScrollAndPinch::LevelLaunched() {
    // Nothing here clears this flag, so a tutorial ending or a panel closing afterwards leaves
    // navigation off.
    levelLaunched_ = true;
    Disable();
}

void ScrollAndPinch::PanelClosed() {
    // Closing the sale panel gives navigation back only when nothing else holds it off: the
    // tutorial running, or a level on its way (buying a building starts its level, then closes).
    if (!tutorialRunning_ && !levelLaunched_) Enable();
}

Vec3 ScrollAndPinch::PlanePosition(const Vec2& screenPos) const {
    platform::Camera* camera = MainCamera.get();
    if (!camera) return Vec3(0);
    const platform::Ray ray = camera->ScreenPointToRay(screenPos);
    float enter = 0;
    return Plane.Raycast(ray, enter) ? ray.GetPoint(enter) : Vec3(0);
}

Vec3 ScrollAndPinch::PlanePositionDelta(const Touch& touch) const {
    platform::Camera* camera = MainCamera.get();
    if (!camera || touch.phase != TouchPhase::Moved) return Vec3(0);
    // The earlier finger position is rebuilt from the touch's own delta. The result is before
    // minus now, so the camera moves against the finger and the ground seems to stick to it.
    const platform::Ray before = camera->ScreenPointToRay(touch.position - touch.deltaPosition);
    const platform::Ray now = camera->ScreenPointToRay(touch.position);
    float enterBefore = 0, enterNow = 0;
    if (Plane.Raycast(before, enterBefore) && Plane.Raycast(now, enterNow))
        return before.GetPoint(enterBefore) - now.GetPoint(enterNow);
    return Vec3(0);
}

void ScrollAndPinch::OnUpdate() {
    if (!enabled) return;
    platform::Camera* camera = MainCamera.get();
    if (!camera) return;
    const int touches = Input::touchCount();
    if (touches >= 1) Plane = GroundPlane(transform().up(), transform().position());

    if (touches == 1) {
        const Touch& touch = Input::GetTouch(0);
        if (touch.phase == TouchPhase::Began) {
            canTranslate = true;
        } else if (touch.phase == TouchPhase::Moved && canTranslate) {
            Vec3 d = PlanePositionDelta(touch);
            // Unscaled: the finger moves the camera in real time, also while the game is paused.
            const float dt = platform::Time::unscaledDeltaTime();
            // With maxTranslateSpeed 1, a 30 Hz frame allows 2 units per axis and a 120 Hz frame
            // 0.5. A zero dt falls back to the 60 Hz bound, as a bound of 0 would cancel the drag.
            const float bound = maxTranslateSpeed * (dt > 0 ? dt * 60.0f : 1.0f);
            d = glm::clamp(d, Vec3(-bound), Vec3(bound));
            camera->transform().Translate(d);
        }
    } else if (touches == 2) {
        if (!Pinch()) return;  // an unusable zoom ratio: nothing more this frame
    }
    if (hasLimits) KeepInsideLimits();
}

bool ScrollAndPinch::Pinch() {
    platform::Transform& cam = MainCamera.get()->transform();
    const Touch& t0 = Input::GetTouch(0);
    const Touch& t1 = Input::GetTouch(1);
    const Vec3 p1 = PlanePosition(t0.position);
    const Vec3 p2 = PlanePosition(t1.position);
    const Vec3 p1b = PlanePosition(t0.position - t0.deltaPosition);
    const Vec3 p2b = PlanePosition(t1.position - t1.deltaPosition);
    const float zoom = glm::distance(p1, p2) / glm::distance(p1b, p2b);
    // If the previous ground points coincide, the division gives infinity (caught by > 10) or,
    // when the present ones coincide too, NaN. A ratio of 0 would make 1 / zoom infinite. The
    // camera has not been moved yet at this point.
    if (zoom == 0 || zoom > 10 || std::isnan(zoom)) return false;

    const Vec3 mid = p1 + (p2 - p1) * 0.5f;
    // Fingers going from 2 to 4 ground units apart give zoom 2, which halves the camera's distance
    // to mid.
    cam.SetPosition(mid + (cam.position() - mid) * (1.0f / zoom));

    if (Rotate && p2b != p2) {
        // Measured from the present finger line back to the previous one, so the camera turns
        // against the twist and the ground follows the fingers. Position and rotation take the
        // same turn, which keeps p1 in place on the screen.
        const float angle = SignedAngle(p2 - p1, p2b - p1b, Plane.normal);
        const platform::Quat turn = platform::QuatAngleAxis(angle, Plane.normal);
        cam.SetPosition(p1 + turn * (cam.position() - p1));
        cam.SetRotation(turn * cam.rotation());
    }
    // The finger still down after a pinch sends no new Began, so it cannot drag the camera until a
    // fresh single touch starts.
    if (t0.phase == TouchPhase::Ended || t1.phase == TouchPhase::Ended) canTranslate = false;
    return true;
}

void ScrollAndPinch::KeepInsideLimits() {
    platform::Camera* camera = MainCamera.get();
    if (!camera) return;
    // Below the lower bound: the lower bound; above the upper bound: the upper bound.
    auto keep = [](float& v, const platform::Handle<platform::SceneObject>& lower,
                   const platform::Handle<platform::SceneObject>& upper, int axis) {
        // An unset limit object leaves its side of the box open.
        if (lower && v < lower->transform().position()[axis])
            v = lower->transform().position()[axis];
        if (upper && v > upper->transform().position()[axis])
            v = upper->transform().position()[axis];
    };
    Vec3 p = camera->transform().position();
    keep(p.x, backLimit, frontLimit, 0);
    keep(p.y, bottomLimit, topLimit, 1);
    keep(p.z, rightLimit, leftLimit, 2);
    camera->transform().SetPosition(p);
}
