/*
 * Flies its object to named viewpoints and keeps the camera's field of view fitted to the screen.
 * OnCreate fills a list of names and positions; a vehicle name or tutorial step number is looked
 * up there, and the end of the flight raises the event of its kind, on which waiting code
 * continues. The fitting runs apart from the flights, in every update.
 */
#include "farm/home_camera.h"

#include <cmath>

#include "farm/home_tutorial.h"
#include "farm/home_ui_manager.h"
#include "platform/camera.h"
#include "platform/screen.h"
#include "platform/tween/tween.h"

namespace tween = platform::tween;

float HomeCamera::FieldOfViewFor(float designFov, float designAspect, float aspect) {
    // Also catches zero, negative and NaN aspects, leaving the angle unchanged.
    if (!(aspect > 0) || !(designAspect > 0) || aspect >= designAspect) return designFov;
    constexpr float kDegrees = 57.29577951308232f;
    // Visible width grows with tan(fov / 2) * aspect, so the tangent is scaled, not the angle. For
    // 60 degrees designed at 0.5625 and shown at 0.45: 0.577 * 1.25 = 0.722, giving about 71.6
    // degrees.
    const float halfTan = std::tan(designFov * 0.5f / kDegrees) * designAspect / aspect;
    return 2.0f * std::atan(halfTan) * kDegrees;
}

void HomeCamera::FitToScreen() {
    platform::Camera* cam = GetComponent<platform::Camera>();
    if (!cam || cam->orthographic) return;
    // Captured once, because the next line overwrites the camera's angle; rereading it would widen
    // the view further on every frame.
    if (designFieldOfView <= 0) designFieldOfView = cam->fieldOfView;
    cam->fieldOfView = FieldOfViewFor(designFieldOfView, designAspect, platform::Screen::aspect());
}

void HomeCamera::OnUpdate() {
    FitToScreen();  // the screen can change shape at any frame (a resized window or page)
}

void HomeCamera::OnCreate() {
    FitToScreen();
    cameraTransitions.emplace_back(deliveryTruckPos.get(), deliveryTruckName);
    if (platform::SceneObject* positions = TutorialPositions.get())
        for (platform::SceneObject* child : positions->transform().children())
            cameraTransitions.emplace_back(child, child->name);
    HomeUIManager::OnCameraTransitionToNextLevelStart.Subscribe(this, &HomeCamera::GoToVehicle);
    HomeTutorial::OnNewStepStart.Subscribe(this, &HomeCamera::GoToTutorialStep);
}

void HomeCamera::OnDisable() {
    HomeUIManager::OnCameraTransitionToNextLevelStart.Unsubscribe(this, &HomeCamera::GoToVehicle);
    HomeTutorial::OnNewStepStart.Unsubscribe(this, &HomeCamera::GoToTutorialStep);
}

CameraTransition* HomeCamera::FindTransition(const std::string& transName) {
    for (CameraTransition& t : cameraTransitions)
        if (t._name == transName) return &t;
    return nullptr;
}

void HomeCamera::GoToVehicle(const std::string& vehiclename) {
    // A name that is not registered has no target: no flight.
    if (CameraTransition* t = FindTransition(vehiclename)) DoCameraTransition(*t, true);
}

void HomeCamera::GoToTutorialStep(int tutorialStep) {
    if (tutorialStep < 2) {
        // Raises the end event at once, as the tutorial presents a step only on that event. Steps
        // from 2 on need a registered viewpoint for the same reason.
        TutorialTransitionCompleted();
        return;
    }
    const std::string name = tutorialStep <= 4 ? "2" : std::to_string(tutorialStep);
    if (CameraTransition* t = FindTransition(name)) DoCameraTransition(*t, false);
}

void HomeCamera::DoCameraTransition(const CameraTransition& transition, bool isVehicle) {
    platform::SceneObject* target = transition._pos.get();
    if (!target) return;
    // Copied because the callback runs after the caller's reference may be gone.
    const std::string name = transition._name;
    tween::Sequence flight = tween::NewSequence();
    flight.Append(
        tween::Move(gameObject(), target->transform().position(), TransitionsDuration * 0.3f));
    flight.OnComplete([this, isVehicle, name] {
        if (isVehicle)
            VehicleTransitionCompleted(name);
        else
            TutorialTransitionCompleted();
    });
    flight.SetLink(this);
}

void HomeCamera::VehicleTransitionCompleted(const std::string& name) {
    OnCameraBlendToVehicleEnd.Raise(name);
}

void HomeCamera::TutorialTransitionCompleted() {
    OnCameraBlendToTutorialEnd.Raise();
}
