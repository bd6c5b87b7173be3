// One job a farm building offers: a fixed run of mini-game levels. It holds the run's counters
// (mirrored in the progress store under the same name), its level scenes and pictures, its two
// pictures for the level screens, and shows itself through its objective panel below it.
// The six kinds name what a building produces and add nothing.
#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/ui/picture.h"

class ObjectiveInfoUI;

class GameplayObjective : public platform::Component {
  public:
    // Tunables; the building copies the store's record onto them on its first frame.
    bool hasRewardToClaim = false;  // a completed run's reward waits on the farm
    std::string nameID;             // key of the objective's record in the progress store
    int progress = 0;               // next level of the run to play, from 0
    int maxLevelUnlocked = 0;       // highest level index playable without buying it
    int timesCompleted = 0;         // completed runs whose reward was collected
    int deliveryLevelPosition = 1;  // index of the run's delivery level
    std::vector<platform::Picture> levelsSprites;  // one per level; its length is the run length
    std::vector<int> levelScenes;  // level-scene number per level; empty: not playable yet
    platform::Picture Icon;        // the objective's icon on the level screens
    platform::Picture SpriteFill;  // the level progress bar's fill picture

    // Reading.
    const std::string& GetNameID() const { return nameID; }
    int GetProgress() const { return progress; }
    int GetMaxLevelUnlocked() const { return maxLevelUnlocked; }
    int GetTotalLevels() const { return totalLevels; }
    int GetTimesCompleted() const { return timesCompleted; }
    int GetDeliveryLevelposition() const { return deliveryLevelPosition; }
    bool GetHasReward() const { return hasRewardToClaim; }
    platform::Picture GetSpriteByPos(int pos) const;
    platform::Picture GetSpriteByProgress() const { return GetSpriteByPos(progress); }
    int GetLevelScene(int pos) const;
    // -1 while the objective has no level scenes (not playable yet).
    int GetLevelSceneByProgress() const;
    platform::Picture GetObjectiveIcon() const { return Icon; }
    platform::Picture GetSpriteFill() const { return SpriteFill; }
    // The first objective panel on or below this object (none: panel calls are skipped).
    ObjectiveInfoUI* GetInfoUI() const;

    // Changing.
    void SetHasReward(bool hasreward) { hasRewardToClaim = hasreward; }
    void SetDeliverylevelPos(int delPos) { deliveryLevelPosition = delPos; }
    void SetProgress(int prog) { progress = prog; }
    void SetMaxLevelUnlocked(int max) { maxLevelUnlocked = max; }
    void SetTimesCompleted(int num) { timesCompleted = num; }
    void UpdateProgress();
    void ResetProgress() { progress = 0; }
    void UpdateMaxLevelUnlocked();

    // Showing, through the objective panel: the current state at once / the advance of the
    // level just won, animated.
    void RepresentData(bool buildingIsUnlocked);
    void RepresentUpdateData();

  protected:
    void OnCreate() override;

  private:
    platform::Handle<ObjectiveInfoUI> infoUI;
    int totalLevels = 0;  // length of levelsSprites, at creation
};

class Apples : public GameplayObjective {};
class Cheese : public GameplayObjective {};
class Chickens : public GameplayObjective {};
class Milk : public GameplayObjective {};
class Vegetables : public GameplayObjective {};
class Wheat : public GameplayObjective {};
