// The save records as the reference runtime sees them: the same classes, members and member
// order as the game's, in an assembly named Farmstead, version 1.0.0.0.
using System;
using System.Collections.Generic;
using System.Reflection;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public class GameData {
    public GameProgressData gameProgressData;
    public int coins;
    public int hours;
    public int mins;
    public int secs;

    public GameData(GameProgressData gameProgressData, int coins, int hours, int mins, int secs) {
        this.gameProgressData = gameProgressData;
        this.coins = coins;
        this.hours = hours;
        this.mins = mins;
        this.secs = secs;
    }
}

[Serializable]
public class GameProgressData {
    public List<HomeBuildingData> buildings;
    public List<HomeVehicleData> vehicles;
    public TutorialData tutorialData;

    public GameProgressData(List<HomeBuildingData> buildings, List<HomeVehicleData> vehicles,
                            TutorialData tutorialData) {
        this.buildings = buildings;
        this.vehicles = vehicles;
        this.tutorialData = tutorialData;
    }
}

[Serializable]
public class HomeBuildingData {
    public string name;
    public bool isUnlocked;
    public List<GameplayObjectiveData> objectives;

    public HomeBuildingData(string name, bool isUnlocked, List<GameplayObjectiveData> objectives) {
        this.name = name;
        this.isUnlocked = isUnlocked;
        this.objectives = objectives;
    }
}

[Serializable]
public class GameplayObjectiveData {
    public string name;
    public int progress;
    public int maxLevelUnlocked;
    public int totalLevels;
    public int timesCompleted;
    public bool hasRewardToClaim;
    public int deliveryLevelPos;

    public GameplayObjectiveData(string name, int progress, int maxLevelUnlocked, int totalLevels,
                                 int timesCompleted, bool hasRewardToClaim, int deliveryLevelPos) {
        this.name = name;
        this.progress = progress;
        this.maxLevelUnlocked = maxLevelUnlocked;
        this.totalLevels = totalLevels;
        this.timesCompleted = timesCompleted;
        this.hasRewardToClaim = hasRewardToClaim;
        this.deliveryLevelPos = deliveryLevelPos;
    }
}

[Serializable]
public class HomeVehicleData {
    public string name;
    public int upgradeLevel;

    public HomeVehicleData(string name, int upgradeLevel) {
        this.name = name;
        this.upgradeLevel = upgradeLevel;
    }
}

[Serializable]
public class TutorialData {
    public int _currentStep;
    public bool _isFinished;

    public TutorialData(int currentStep, bool isFinished) {
        _currentStep = currentStep;
        _isFinished = isFinished;
    }
}
