// A farm vehicle that the player upgrades with coins (the delivery truck, the harvest machine).
// It copies its upgrade level from the progress store's record of its name, shows it on its
// model, reacts to a bought upgrade, and (the truck) plays the departure that leads into the
// delivery level once the camera has flown to it. HomeVehicleFeedback is the vehicle's upgrade
// effects, a record embedded in each vehicle.
#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/media/mesh.h"
#include "platform/runtime.h"

// A vehicle's upgrade effects (plain record, not a component).
struct HomeVehicleFeedback {
    std::vector<platform::Template> VehicleUpgradeParticles;  // played when an upgrade is bought
    platform::Handle<platform::SceneObject> pos;              // effects are spawned as its children
    float particlesScale = 5;                                 // uniform local scale of each effect

    // Every template, in order, under `pos` keeping its own placement, scaled.
    void PlayVehicleUpgradeParticles();
};

class HomeVehicle : public platform::Component {
  public:
    // The truck's departure towards a level has finished.
    static inline platform::Event<> OnGoToNextLevelAnimEnded;
    // The vehicle was upgraded (its name).
    static inline platform::Event<std::string> OnUpgrade;

    // Tunables.
    int upgradeLevel = 0;                                 // from 0; then copied from the store
    platform::Handle<platform::SceneObject> vehicleMesh;  // the model
    HomeVehicleFeedback vehicleFeedback;
    // Number of upgrade levels (the highest is maxlevelUpgrade - 1), set at creation.
    int maxlevelUpgrade = 0;

    // Handler of the upgrade panel's event: acts only for this vehicle's name.
    void VehicleUpgraded(const std::string& name);
    // upgradeLevel from the store's record, then RepresentData.
    void UpdateDataFromGameProgress();
    bool IsUpgradeable() const { return upgradeLevel < maxlevelUpgrade - 1; }
    const std::string& GetNameID() const { return nameID; }
    int GetUpgradeLevel() const { return upgradeLevel; }
    // The mesh on the model (none without a model or renderer).
    platform::MeshHandle GetVehicleMesh() const;
    platform::SceneObject* GetVehicleMeshObject() const { return vehicleMesh.get(); }

    // Handler of the camera's end of flight: the departure when `name` is this vehicle's.
    virtual void DoGoToNextLevelAnim(const std::string& name) = 0;

  protected:
    virtual void RepresentData() = 0;
    virtual void SetPos() = 0;
    virtual int GetMaxLevelUpgrade() = 0;
    // The departure's completion callback: raises OnGoToNextLevelAnimEnded.
    void GoToNextLevelAnimEnded();

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    std::string nameID;  // the scene object's name, at creation
};
