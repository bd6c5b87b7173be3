// The records the save file holds: the farm's buildings with their objectives, the vehicles,
// the farm tutorial's state, the coin balance and the daily countdown. Records are shared by
// reference (std::shared_ptr): the progress store and the save hand the same objects around,
// never copies. Member order is the order the file records them in.
#pragma once
#include <memory>
#include <string>

#include "core/save/record_list.h"

namespace savefile {
// Adds as the game's 32-bit counters do: held at the 32-bit limits, never wrapping round (a
// counter at its largest value stays there rather than turning negative).
inline int CounterAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return sum > 2147483647LL    ? 2147483647
           : sum < -2147483648LL ? -2147483647 - 1
                                 : static_cast<int>(sum);
}
}  // namespace savefile

class GameplayObjectiveData {
  public:
    GameplayObjectiveData() = default;
    GameplayObjectiveData(std::string name, int progress, int maxLevelUnlocked, int totalLevels,
                          int timesCompleted, bool hasRewardToClaim, int deliveryLevelPos);

    std::string name;
    int progress = 0;          // index of the next level to play, from 0
    int maxLevelUnlocked = 0;  // highest level index playable without buying it
    int totalLevels = 0;       // levels in one run
    int timesCompleted = 0;    // runs completed
    bool hasRewardToClaim = false;
    int deliveryLevelPos = 0;  // progress beyond which a won level leaves a reward waiting
};

using GameplayObjectiveList = RecordList<GameplayObjectiveData>;

class HomeBuildingData {
  public:
    HomeBuildingData() = default;
    HomeBuildingData(std::string name, bool isUnlocked,
                     std::shared_ptr<GameplayObjectiveList> objectives);

    std::string name;
    bool isUnlocked = false;
    std::shared_ptr<GameplayObjectiveList> objectives;
};

using HomeBuildingList = RecordList<HomeBuildingData>;

class HomeVehicleData {
  public:
    HomeVehicleData() = default;
    HomeVehicleData(std::string name, int upgradeLevel);

    std::string name;
    int upgradeLevel = 0;
};

using HomeVehicleList = RecordList<HomeVehicleData>;

class TutorialData {
  public:
    TutorialData() = default;
    TutorialData(int currentStep, bool isFinished);

    int _currentStep = 0;
    bool _isFinished = false;
};

class GameProgressData {
  public:
    GameProgressData() = default;
    GameProgressData(std::shared_ptr<HomeBuildingList> buildings,
                     std::shared_ptr<HomeVehicleList> vehicles,
                     std::shared_ptr<TutorialData> tutorialData);

    // Every objective whose progress has reached its level count starts a new run: progress 0
    // and one more completed run. Changes the records in place; returns this object.
    GameProgressData& CorrectData();

    std::shared_ptr<HomeBuildingList> buildings;
    std::shared_ptr<HomeVehicleList> vehicles;
    std::shared_ptr<TutorialData> tutorialData;  // may be null
};

// The root of the save file.
class GameData {
  public:
    GameData() = default;
    GameData(std::shared_ptr<GameProgressData> gameProgressData, int coins, int hours, int mins,
             int secs);

    std::shared_ptr<GameProgressData> gameProgressData;
    int coins = 0;
    int hours = 0;  // whole hours left on the daily countdown
    int mins = 0;   // whole minutes of its minute part
    int secs = 0;   // whole seconds of its second part
};

// The daily countdown's remaining time in memory (not itself saved: GameData holds its whole
// parts).
class HourMinSec {
  public:
    HourMinSec() = default;
    HourMinSec(float hour, float mins, float secs) : hour(hour), mins(mins), secs(secs) {}

    float hour = 0;
    float mins = 0;
    float secs = 0;
};
