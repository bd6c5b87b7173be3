/*
 * Turns a vehicle's upgrade UI along the camera's view on each update and keeps its panel in step
 * with the vehicle's level. HomeVehicle calls ShowHideUpgradePanel at its start, and OnUpgrade
 * leads to it again; a camera transition towards a level switches the whole object off.
 */
#include "farm/home_vehicle_ui.h"

#include "farm/home_ui_manager.h"
#include "farm/home_vehicle.h"
#include "farm/upgrade_vehicle_panel.h"
#include "platform/camera.h"

void HomeVehicleUI::OnCreate() {
    UpgradeVehiclePanel = GetComponentInChildren<::UpgradeVehiclePanel>(true);
    vehicleRef = GetComponentInParent<HomeVehicle>();
    listening_ = true;
    HomeVehicle::OnUpgrade.Subscribe(this, &HomeVehicleUI::VehicleUpgraded);
    HomeUIManager::OnCameraTransitionToNextLevelStart.Subscribe(this, &HomeVehicleUI::DisableUI);
}

void HomeVehicleUI::OnDisable() {
    // Only creation subscribes, so a second disable has nothing left to undo.
    if (!listening_) return;
    listening_ = false;
    HomeVehicle::OnUpgrade.Unsubscribe(this, &HomeVehicleUI::VehicleUpgraded);
    HomeUIManager::OnCameraTransitionToNextLevelStart.Unsubscribe(this, &HomeVehicleUI::DisableUI);
}

void HomeVehicleUI::OnUpdate() {
    if (platform::Camera* cam = platform::Camera::main())
        transform().SetRotation(platform::QuatLookRotation(cam->forward()));
}

void HomeVehicleUI::ShowHideUpgradePanel() {
    if (!UpgradeVehiclePanel || !vehicleRef) return;
    platform::SceneObject* panel = UpgradeVehiclePanel->gameObject();
    // Levels count from 0: with maxlevelUpgrade 4 the last is 3, so level 2 still shows a price
    // and level 3 hides the panel.
    if (vehicleRef->GetUpgradeLevel() >= vehicleRef->maxlevelUpgrade - 1) {
        panel->SetActive(false);
        return;
    }
    panel->SetActive(true);
    UpgradeVehiclePanel->SetPriceText();
}

void HomeVehicleUI::VehicleUpgraded(std::string vehicleName) {
    if (vehicleRef && vehicleName == vehicleRef->GetNameID()) ShowHideUpgradePanel();
}

void HomeVehicleUI::DisableUI(std::string) {
    gameObject()->SetActive(false);
}
