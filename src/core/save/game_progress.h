// The player's progress while the app runs: the building, objective and vehicle records, the
// farm tutorial's record, the objective being played and the result of the last level. A static
// store kept across scene changes; it owns the records, which everyone else reaches through it
// by name (exact, case-sensitive). Saving writes it with the coin balance and the countdown.
#pragma once
#include <memory>
#include <string>

#include "core/save/picture_ref.h"
#include "core/save/save_records.h"

class GameplayObjective;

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
    // The same with the objective component's name (null objective: null).
    static void SetLastObjectivePlayed(const GameplayObjective* objective);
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

    static void ResetForTests();
};
