// A vehicle's upgrade UI in the farm world: faces the camera's direction and shows its upgrade
// panel only while the vehicle can still be upgraded. Hidden for the rest of the farm visit once
// a level starts through a camera transition.
#pragma once
#include <string>

#include "platform/component.h"
#include "platform/handle.h"

class HomeVehicle;
class UpgradeVehiclePanel;

class HomeVehicleUI : public platform::Component {
  public:
    // Found at creation: the first upgrade panel at or below this UI, the first vehicle at or
    // above it.
    platform::Handle<::UpgradeVehiclePanel> UpgradeVehiclePanel;
    platform::Handle<HomeVehicle> vehicleRef;

    // Hides the panel at the vehicle's last level; otherwise shows it with the next price.
    void ShowHideUpgradePanel();
    // A vehicle took over an upgrade (its name).
    void VehicleUpgraded(std::string vehicleName);
    void DisableUI(std::string ignored);

  protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;

  private:
    bool listening_ = false;
};
