// The six kinds of farm building and how each shows its state: plots that appear one per
// completed run (wheat, vegetables), a herd's field that widens (cows), owned and not-owned
// materials (cheese factory), or nothing beyond the objective panel (apples, chickens).
#pragma once
#include "farm/home_building.h"
#include "platform/handle.h"

class AppleFarm : public HomeBuilding {
  public:
    void RepresentDataVisuals(bool /*homeCashCollected*/) override {}
    void PlayBuildingUpgradeFeedback() override {}
};

class ChickenField : public HomeBuilding {
  public:
    void RepresentDataVisuals(bool /*homeCashCollected*/) override {}
    void PlayBuildingUpgradeFeedback() override {}
};

class CheeseFactory : public HomeBuilding {
  public:
    // Every mesh renderer of the building: UnlockedMat when owned, else LockedMat.
    void RepresentDataVisuals(bool homeCashCollected) override;
    void PlayBuildingUpgradeFeedback() override {}
};

class Cows : public HomeBuilding {
  public:
    platform::Handle<platform::SceneObject> CowsField;  // the herd's area, widened per run
    platform::Handle<platform::SceneObject> Ground;
    platform::MaterialHandle GroundMat;
    float GrowAmount = 0.1f;  // scale added per completed run
    float MinScale = 0.58f;
    float MaxScale = 1.8f;

    // Not owned: LockedMat everywhere. Owned: UnlockedMat on the field, GroundMat on the ground,
    // and the field's x and z scale at clamp(MinScale + GrowAmount * runs), tweened over 0.5 s
    // right after a collection.
    void RepresentDataVisuals(bool homeCashCollected) override;
    // The upgrade particles at the building's effect anchor.
    void PlayBuildingUpgradeFeedback() override;
};

// Plot-growing kinds: plot i (child i of the plots object) shows exactly while i < the main
// objective's completed runs; after a collection the upgrade particles play at the newest plot.
class VegetablesFields : public HomeBuilding {
  public:
    platform::Handle<platform::SceneObject> vegetableFields;  // its children are the plots
    // Not used by any operation.
    platform::Handle<platform::SceneObject> carrotsField, radishField, lettucesField;

    void RepresentDataVisuals(bool homeCashCollected) override;
    void PlayBuildingUpgradeFeedback() override;
};

class WheatField : public HomeBuilding {
  public:
    platform::Handle<platform::SceneObject> wheatFields;  // its children are the plots

    void RepresentDataVisuals(bool homeCashCollected) override;
    void PlayBuildingUpgradeFeedback() override;
};
