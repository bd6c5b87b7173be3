// The farm camera's flights: to the delivery truck when a level is entered through the truck's
// departure, and to the farm tutorial's viewpoints. A flight moves this component's own object
// (the camera or its rig) to a viewpoint's world position over TransitionsDuration * 0.3 s; the
// rotation stays. It also frames the farm by the screen's shape: the farm is laid out for a 9:16
// portrait screen, and on a narrower (taller) one the camera's vertical field of view widens so the
// same width of farm stays in view; the sides never crop.
#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"

// A named camera position.
class CameraTransition {
  public:
    CameraTransition(platform::SceneObject* pos, std::string name)
        : _pos(pos), _name(std::move(name)) {}

    platform::Handle<platform::SceneObject> _pos;  // the viewpoint; its world position is the end
    std::string _name;
};

class HomeCamera : public platform::Component {
  public:
    // The flight to a vehicle's viewpoint has ended (the viewpoint's name).
    static inline platform::Event<std::string> OnCameraBlendToVehicleEnd;
    // The flight to a tutorial viewpoint has ended, or the step needs none.
    static inline platform::Event<> OnCameraBlendToTutorialEnd;

    float TransitionsDuration = 1.5f;                          // seconds; a flight lasts 0.3 of it
    platform::Handle<platform::SceneObject> deliveryTruckPos;  // the truck's viewpoint
    std::string deliveryTruckName = "DeliveryTruck";
    // Its children are the tutorial viewpoints, each under its own object name.
    platform::Handle<platform::SceneObject> TutorialPositions;
    std::vector<CameraTransition> cameraTransitions;  // filled at creation
    float designAspect = 9.0f / 16.0f;                // width / height the farm is framed for
    float designFieldOfView = 0;  // vertical, degrees; 0: the camera's own at creation

    // The vertical field of view (degrees) that shows at `aspect` (width / height) the width
    // `designFov` shows at `designAspect`; `designFov` itself on screens as wide or wider.
    static float FieldOfViewFor(float designFov, float designAspect, float aspect);

    // Handler of the farm UI's level transition: a vehicle flight to that viewpoint.
    void GoToVehicle(const std::string& vehiclename);
    // Handler of the tutorial's new step: no flight before step 2, the viewpoint "2" for steps
    // 2 to 4, the viewpoint named by the step from 5 on.
    void GoToTutorialStep(int tutorialStep);
    // The first viewpoint of that name, or null.
    CameraTransition* FindTransition(const std::string& transName);
    void DoCameraTransition(const CameraTransition& transition, bool isVehicle);
    void VehicleTransitionCompleted(const std::string& name);
    void TutorialTransitionCompleted();

  protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

  private:
    void FitToScreen();
};
