// The farm scene's manager: turns each tap on the farm into a building tap or a scenery tap,
// builds fresh progress records from the farm scene when none were loaded, and saves the
// progress when the app is paused, resumed or quits. Its object is an ancestor of every
// building and vehicle.
#pragma once
#include <memory>

#include "core/save/save_records.h"
#include "platform/component.h"
#include "platform/event.h"

class HomeBuilding;

class HomeManager : public platform::Component {
  public:
    // A tap landed on a building (the tapped building).
    static inline platform::Event<HomeBuilding*> OnBuildingTap;
    // A tap landed on the farm's scenery, no building.
    static inline platform::Event<> OnScenaryTap;

    // Handler of the tap detector: a building component on the tapped object itself raises
    // OnBuildingTap, anything else OnScenaryTap.
    void TapDetected(platform::SceneObject* objectTapped);
    // Fresh building and vehicle records from the active buildings and vehicles below this
    // object, in hierarchy order, handed to the progress store.
    void LoadNewEmptyData();
    // Gives every active building and vehicle below this object that the store has no record
    // of a fresh one, in hierarchy order; other records are kept as they are.
    void AddMissingRecords();
    // One new record per objective of the building, from the components' current values.
    static std::shared_ptr<GameplayObjectiveList> GetObjectiveDataFromBuilding(
        const HomeBuilding& building);

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
};
