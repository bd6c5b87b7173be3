/*
 * Keeps a farm vehicle's level in step with the progress store. Creation fixes the name that store
 * lookups and upgrade events are matched against, start copies the record and draws it, and a
 * bought upgrade repeats the copy before OnUpgrade is raised. Drawing, the level count and the
 * departure come from derived classes.
 */
#include "farm/home_vehicle.h"

#include "core/save/game_progress.h"
#include "farm/home_camera.h"
#include "farm/home_vehicle_ui.h"
#include "farm/upgrade_vehicle_panel.h"
#include "platform/media/mesh_renderer.h"

void HomeVehicleFeedback::PlayVehicleUpgradeParticles() {
    platform::SceneObject* anchor = pos.get();
    if (!anchor) return;
    // Empty templates and failed spawns are skipped, so one bad entry doesn't stop the rest.
    for (const platform::Template& t : VehicleUpgradeParticles) {
        if (!t) continue;
        if (platform::SceneObject* copy = platform::Runtime::Get().Spawn(t, anchor))
            copy->transform().SetLocalScale(platform::Vec3(particlesScale));
    }
}

void HomeVehicle::OnCreate() {
    maxlevelUpgrade = GetMaxLevelUpgrade();
    nameID = gameObject()->name;
    UpgradeVehiclePanel::OnVehicleUpgraded.Subscribe(this, &HomeVehicle::VehicleUpgraded);
    HomeCamera::OnCameraBlendToVehicleEnd.Subscribe(this, &HomeVehicle::DoGoToNextLevelAnim);
}

void HomeVehicle::OnDisable() {
    UpgradeVehiclePanel::OnVehicleUpgraded.Unsubscribe(this, &HomeVehicle::VehicleUpgraded);
    HomeCamera::OnCameraBlendToVehicleEnd.Unsubscribe(this, &HomeVehicle::DoGoToNextLevelAnim);
}

void HomeVehicle::OnStart() {
    if (GameProgress::vehiclesData) UpdateDataFromGameProgress();
    RepresentData();
    if (auto* ui = GetComponentInChildren<HomeVehicleUI>()) ui->ShowHideUpgradePanel();
}

void HomeVehicle::VehicleUpgraded(const std::string& name) {
    if (name != nameID) return;
    UpdateDataFromGameProgress();
    vehicleFeedback.PlayVehicleUpgradeParticles();
    // Raised last, because HomeVehicleUI answers by reading GetUpgradeLevel and would otherwise
    // judge the panel by the old level.
    OnUpgrade.Raise(nameID);
}

void HomeVehicle::UpdateDataFromGameProgress() {
    // Without a record the level stays as it was; the model is redrawn either way.
    if (std::shared_ptr<HomeVehicleData> record = GameProgress::GetVehicle(nameID))
        upgradeLevel = record->upgradeLevel;
    RepresentData();
}

platform::MeshHandle HomeVehicle::GetVehicleMesh() const {
    platform::SceneObject* model = vehicleMesh.get();
    auto* renderer = model ? model->GetComponent<platform::MeshRenderer>() : nullptr;
    return renderer ? renderer->mesh() : platform::MeshHandle{};
}

void HomeVehicle::GoToNextLevelAnimEnded() {
    OnGoToNextLevelAnimEnded.Raise();
}
