// Small farm scenes for the farm-world tests: a fixture that resets the static stores and the
// farm's events, and builders for buildings with objectives and effect templates.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/coins/coin_balance.h"
#include "core/daily/daily_timer.h"
#include "core/save/game_progress.h"
#include "core/save/persistent_data.h"
#include "farm/building_kinds.h"
#include "farm/delivery_truck.h"
#include "farm/gameplay_objective.h"
#include "farm/home_building.h"
#include "farm/home_camera.h"
#include "farm/home_manager.h"
#include "farm/home_tutorial.h"
#include "farm/home_ui_manager.h"
#include "farm/home_vehicle.h"
#include "farm/objective_info_ui.h"
#include "farm/unlock_building_panel.h"
#include "farm/unlock_level_panel.h"
#include "farm/upgrade_vehicle_panel.h"
#include "input/tap_detector.h"
#include "platform/data_folder.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/particle_system.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "support/runtime_fixture.h"
#include "support/temp_folder.h"

namespace farm_test {

// Shared groundwork for the farm tests: a fixture that brings static state back to a known start
// around each test, and builders that assemble farm objects through the runtime. Events and stores
// are static, so a listener or record left by one test would reach the next; one helper drops the
// listeners, another the stored data. The builders create objects and fill public fields, so a
// test can still change the returned component inside its build scope before the first frame reads
// it. Effect templates and the search by name work as a pair: played effects are counted by the
// name of their copies.
inline void ClearFarmEvents() {
    HomeManager::OnBuildingTap.Clear();
    HomeManager::OnScenaryTap.Clear();
    HomeBuilding::OnBuildingUnlocked.Clear();
    HomeBuilding::OnBuildingUpgraded.Clear();
    HomeBuilding::OnHomeTutorialProgress.Clear();
    HomeBuilding::OnComingFromLevel.Clear();
    HomeVehicle::OnGoToNextLevelAnimEnded.Clear();
    HomeVehicle::OnUpgrade.Clear();
    HomeCamera::OnCameraBlendToVehicleEnd.Clear();
    HomeCamera::OnCameraBlendToTutorialEnd.Clear();
    HomeUIManager::OnCameraTransitionToNextLevelStart.Clear();
    HomeUIManager::OnPlayLevelNoArgs.Clear();
    ObjectiveInfoUI::OnResetObjective.Clear();
    ObjectiveInfoUI::OnCollectCoins.Clear();
    UnlockBuildingPanel::OnBuildingUnlocked.Clear();
    UnlockBuildingPanel::OnUnlockBuildingPanelOpen.Clear();
    UnlockBuildingPanel::OnUnlockBuildingPanelClosed.Clear();
    UnlockLevelPanel::OnLevelUnlocked.Clear();
    UpgradeVehiclePanel::OnVehicleUpgraded.Clear();
    HomeTutorial::OnTutorialStarted.Clear();
    HomeTutorial::OnTutorialEnded.Clear();
    HomeTutorial::OnNewStepStart.Clear();
    TapDetector::OnTap.Clear();
}

class FarmTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        ClearFarmEvents();
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        ClearFarmEvents();
        platform::Time::SetTimeScale(1);
        if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_);
    }
    // A data folder of the test's own, emptied first (before the save store is first used).
    void UseFreshDataFolder() {
        dataDir_ = testing_support::FreshTestFolder("farmstead-farm");
        platform::DataFolder::SetPath(dataDir_.string());
    }

    std::filesystem::path dataDir_;
};

// An objective of kind T on its own child object of `building`, with `levels` level pictures.
template <class T>
T* AddObjective(platform::SceneObject* building, const std::string& name, int levels,
                std::vector<int> scenes = {}, int deliveryPos = 1) {
    // The object gets the longer name and nameID the bare one: "Wheat" gives an object
    // "WheatObjective" with nameID "Wheat". Records and level events use the bare name.
    platform::SceneObject* o = platform::Runtime::Get().CreateObject(name + "Objective", building);
    T* objective = o->AddComponent<T>();
    objective->nameID = name;
    // Blank pictures will do, because the total number of levels is taken from the size of this
    // list. The count must not be negative, as the cast would turn it into a huge size.
    objective->levelsSprites.assign(static_cast<size_t>(levels), platform::Picture{});
    objective->levelScenes = std::move(scenes);
    objective->deliveryLevelPosition = deliveryPos;
    return objective;
}

// A building of kind B named `name` under `parent` (call inside a build scope).
template <class B>
B* AddBuilding(platform::SceneObject* parent, const std::string& name, bool unlocked) {
    platform::SceneObject* o = platform::Runtime::Get().CreateObject(name, parent);
    B* building = o->AddComponent<B>();
    // Only the starting value of the scene: if GameProgress already holds a record for this name,
    // the record's state replaces it on the first frame.
    building->isUnlocked = unlocked;
    return building;
}

// An effect template; every copy is named `name`.
inline platform::Template Effect(const std::string& name) {
    // The name is captured by copy because the template makes its objects later, when the caller's
    // string may be gone.
    return platform::Template{name, [name](platform::SceneObject* parent) {
                                  return platform::Runtime::Get().CreateObject(name, parent);
                              }};
}

// Objects of that name in the scene (inactive included).
inline std::vector<platform::SceneObject*> FindAll(const std::string& name) {
    std::vector<platform::SceneObject*> out;
    for (platform::SceneObject* r : platform::Runtime::Get().roots())
        r->VisitSubtree(true, [&](const platform::SceneObject& o) {
            if (o.name == name) out.push_back(const_cast<platform::SceneObject*>(&o));
            return true;
        });
    return out;
}

// A delivery truck named "DeliveryTruck" with three looks, a model, three dust positions, dust
// and a route of `routePoints` (call inside a build scope).
inline DeliveryTruck* AddTruck(platform::SceneObject* parent,
                               const std::vector<platform::Vec3>& routePoints = {}) {
    platform::Runtime& rt = platform::Runtime::Get();
    platform::SceneObject* o = rt.CreateObject("DeliveryTruck", parent);
    DeliveryTruck* truck = o->AddComponent<DeliveryTruck>();
    // Each look has its own size and mesh name, so a mesh handle tells which upgrade level is
    // shown. The number of looks also sets the truck's level limit.
    for (int i = 0; i < 3; ++i)
        truck->Upgrades.push_back(
            platform::Meshes::Add(platform::Mesh::Box(platform::Vec3(1.0f + static_cast<float>(i)))
                                      .Named("FarmTestTruck" + std::to_string(i))));
    platform::SceneObject* model = rt.CreateObject("Model", o);
    model->AddComponent<platform::MeshRenderer>();
    truck->vehicleMesh = model;
    platform::SceneObject* dust = rt.CreateObject("Dust", o);
    platform::ParticleSystem* ps = dust->AddComponent<platform::ParticleSystem>();
    // Dust must not start by itself, or isPlaying() could not show that the departure started it.
    ps->main.playOnAwake = false;
    truck->dustParticles = ps;
    for (int i = 0; i < 3; ++i) {
        platform::SceneObject* p = rt.CreateObject("DustPos" + std::to_string(i), o);
        // Offsets of -1, -2 and -3 along z let a test recognise the chosen dust position by place
        // alone.
        p->transform().SetLocalPosition(platform::Vec3(0, 0, -1.0f - static_cast<float>(i)));
        truck->dustParticlesPos.push_back(p);
    }
    // As a sibling of the truck, the route stays put while the truck drives along it; as a child
    // it would move with it.
    platform::SceneObject* route = rt.CreateObject("Route", parent);  // beside the truck
    for (size_t i = 0; i < routePoints.size(); ++i) {
        platform::SceneObject* p = rt.CreateObject("Point" + std::to_string(i), route);
        // World positions, so a test can compare the truck's final place with the route points
        // directly.
        p->transform().SetPosition(routePoints[i]);
    }
    truck->animTransforms = route;
    return truck;
}

}  // namespace farm_test
