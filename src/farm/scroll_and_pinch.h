// Touch navigation of the farm camera over a ground plane (this component's object: its up
// direction through its world position). One finger drags the ground along under the finger;
// two fingers pinch the camera towards or away from the ground point between them and, with
// Rotate, twist it about the plane's normal. The camera can be kept inside a box of six limit
// objects. Off while the farm tutorial runs, while the unlock-building panel is open and once a
// level is being started.
#pragma once
#include "platform/camera.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/input.h"
#include "platform/math.h"

// A ground plane: points p with dot(normal, p) + distance = 0.
struct GroundPlane {
    platform::Vec3 normal{0, 1, 0};
    float distance = 0;
    GroundPlane() = default;
    GroundPlane(const platform::Vec3& inNormal, const platform::Vec3& point);
    // Distance along the ray to the plane; false when the ray is parallel to it or meets it
    // behind its origin.
    bool Raycast(const platform::Ray& ray, float& enter) const;
};

class ScrollAndPinch : public platform::Component {
  public:
    platform::Handle<platform::Camera> MainCamera;  // unset: the scene's main camera at creation
    bool Rotate = false;                            // a two-finger twist turns the camera
    GroundPlane Plane;                              // rebuilt while touches are down
    // Bound on each axis of a 60 Hz frame's drag step, world units: a frame of another length
    // scales it (60 x maxTranslateSpeed units a second), so the camera keeps up with a fast
    // finger the same way at any frame rate.
    float maxTranslateSpeed = 1;
    bool hasLimits = false;
    platform::Handle<platform::SceneObject> frontLimit, backLimit;  // world x: upper, lower
    platform::Handle<platform::SceneObject> rightLimit, leftLimit;  // world z: lower, upper
    platform::Handle<platform::SceneObject> bottomLimit, topLimit;  // world y: lower, upper
    // The navigation's own switch (Enable / Disable); not the component's lifecycle switch.
    bool enabled = true;
    bool canTranslate = true;  // one-finger dragging allowed (off after a pinch's end)

    void Enable() { enabled = true; }
    void Disable() { enabled = false; }
    // The ground point under a screen point (zero when the ray misses the plane).
    platform::Vec3 PlanePosition(const platform::Vec2& screenPos) const;
    // The ground movement of a moving finger this frame (zero otherwise).
    platform::Vec3 PlanePositionDelta(const platform::Touch& touch) const;
    void KeepInsideLimits();

  protected:
    void OnCreate() override;
    void OnUpdate() override;

  private:
    bool Pinch();  // false: the zoom ratio was unusable this frame
    void TutorialStarted();
    void TutorialEnded();
    void LevelLaunched();
    void PanelClosed();
    bool tutorialRunning_ = false;  // between the tutorial's start and end
    bool levelLaunched_ = false;    // a level is on its way; the farm is about to go
};

// A component with no state or behaviour (marks the farm's limit objects).
class HomeLimits : public platform::Component {};
