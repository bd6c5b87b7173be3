/*
 * Sets the truck's looks once at start: first the goods template from the last played objective,
 * then the body mesh and standing height from the saved upgrade level. Without an objective the
 * template stays as it was, while a missing vehicle store or truck record counts as level 0.
 */
#include "minigames/delivery/player_visuals.h"

#include "core/level/level_manager.h"
#include "core/save/game_progress.h"
#include "platform/media/mesh_renderer.h"

int CR_PlayerVisuals::TruckUpgradeLevel() {
    if (!GameProgress::vehiclesData) return 0;
    const auto truck = GameProgress::GetVehicle("DeliveryTruck");
    return truck ? truck->upgradeLevel : 0;
}

void CR_PlayerVisuals::OnStart() {
    SelectDeliveryVisuals();
    SelectVehicleVisuals();
}

void CR_PlayerVisuals::SelectDeliveryVisuals() {
    const auto& objective = GameProgress::LastObjectivePlayedData;
    if (!objective) return;
    const std::string& name = objective->name;
    if (name == "Milk")
        objectToDeliver = bottlePrefab;
    else if (name == "Vegetables")
        objectToDeliver = SelectVegetablePrefab();
    else if (name == "Wheat")
        objectToDeliver = wheatPrefab;
    else if (name == "Cheese")
        objectToDeliver = cheesePrefab;
}

platform::Template CR_PlayerVisuals::SelectVegetablePrefab() const {
    const int n = LevelManager::timesLevelCompleted;
    // The remainder of n by 3: 7 completed runs give 7 - 3 * 2 = 1, the second kind. A negative
    // count can give a negative k, which the next line turns into an empty template.
    const int k = n - 3 * (n / 3);
    if (k < 0 || k > 2 || static_cast<size_t>(k) >= vegetablesPrefabs.size()) return {};
    return vegetablesPrefabs[static_cast<size_t>(k)];
}

void CR_PlayerVisuals::SelectVehicleVisuals() {
    const int u = TruckUpgradeLevel();
    if (platform::SceneObject* body = vehicleMesh.get();
        body && u >= 0 && static_cast<size_t>(u) < truckMeshes.size())
        if (auto* renderer = body->GetComponent<platform::MeshRenderer>())
            renderer->SetMesh(truckMeshes[static_cast<size_t>(u)]);
    platform::Vec3 local = transform().localPosition();
    switch (u) {
        case 0:
            local.y = 0.2f;
            break;
        case 1:
            local.y = 0.6f;
            break;
        case 2:
            local.y = 1.3f;
            break;
        // Other levels keep the height set in the scene, even when truckMeshes held a model for
        // them.
        default:
            return;
    }
    transform().SetLocalPosition(local);
}
