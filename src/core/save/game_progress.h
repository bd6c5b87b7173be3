// The player's progress while the app runs: the building, objective and vehicle records, the
// farm tutorial's record, the objective being played and the result of the last level. A static
// store kept across scene changes; it owns the records, which everyone else reaches through it
// by name (exact, case-sensitive). Saving writes it with the coin balance and the countdown.
//
// Progress is saved the moment it changes: every change below (and every change of the coin
// balance) marks the store, and the end of that frame writes it once, however many changes the
// frame made. The app's pause and quit save as well.
#pragma once
#include <memory>
#include <string>

#include "core/save/picture_ref.h"
#include "core/save/save_records.h"

class GameProgress {
  public:
    static std::shared_ptr<HomeBuildingList> buildingsData;
    static std::shared_ptr<HomeVehicleList> vehiclesData;
    // The record inside buildingsData, not a copy.
    static std::shared_ptr<GameplayObjectiveData> LastObjectivePlayedData;
    static std::shared_ptr<TutorialData> tutorialData;
    static PictureRef ObjectiveIconSprite;
    static PictureRef ObjectiveFillSprite;
    static bool lastLevelWin;

    // The first record with this name, or null (also while the list is not set).
    static std::shared_ptr<HomeBuildingData> GetBuilding(const std::string& name);
    static std::shared_ptr<HomeVehicleData> GetVehicle(const std::string& name);
    // Searches the buildings in order and each building's objectives in order.
    static std::shared_ptr<GameplayObjectiveData> GetObjective(const std::string& objectiveName);

    // Each does nothing when its record is not found.
    static void UnlockNewBuilding(const std::string& buildingName);
    static void UpgradeVehicle(const std::string& vehicleName);
    static void UnlockNewLevel(const std::string& objectiveName);
    static void ResetProgress(const std::string& objectiveName);
    // After a won level: one level further; past the delivery level a reward waits.
    static void UptadeProgress(const std::string& objectiveName);
    // A finished run starts again at level 0 (the completed-run count is left to the reward).
    static void CheckObjectiveCompleted(const std::string& objectiveName);
    // The reward is collected: one more completed run.
    static void DeactivateRewardToClaim(const std::string& objectiveName);
    // Null when no objective has this name.
    static void SetLastObjectivePlayed(const std::string& nameID);
    // The same with the objective component's name (null objective: null). Made where it is
    // called, so the store does not depend on the farm's GameplayObjective above it.
    template <class Objective>
    requires requires(const Objective* o) { o->GetNameID(); }
    static void SetLastObjectivePlayed(const Objective* objective) {
        if (!objective) {
            LastObjectivePlayedData.reset();
            return;
        }
        SetLastObjectivePlayed(objective->GetNameID());
    }
    static void UpdateTutorialStep();
    static void UpdateTutorialFinished(bool finished);

    // Takes the lists themselves, not copies.
    static void LoadBuildingsAndVehiclesData(std::shared_ptr<HomeBuildingList> newBuildingsData,
                                             std::shared_ptr<HomeVehicleList> newVehiclesData);
    static void LoadTutorialData(std::shared_ptr<TutorialData> tutorial);

    // Writes the store's own lists and records (normalising them in place), the coin balance
    // and the countdown to the save file. Writes nothing while there is no building list.
    // `owedCoins`: a reward earned but not yet credited (the app closing on a level's win
    // panel); the file gets the balance with it, the running balance is left as it is.
    static void SaveData(int owedCoins = 0);

    // Progress changed: the store is written at the end of this frame (or by the next
    // SaveIfChanged). Cheap; call it from every change of saved state.
    static void MarkChanged();
    static bool HasUnsavedChanges();
    // Writes the store when something changed since the last save and there is a building list
    // to write (before the farm has built one there is nothing to keep yet).
    static void SaveIfChanged();
    // Coins a won level has earned that the balance does not hold yet (the win panel's reward
    // before it is credited): every save adds them to the balance it writes, so a game closed
    // before the reward is collected gets it once at the next start. Set by the level scene;
    // null (the default) owes nothing.
    static inline int (*OwedCoins)() = nullptr;
    // How many saves have been written since start (or the last Runtime::Reset).
    static int SavesWritten();
};
