// The running level's state: whether it waits for the play button, runs or has ended, the points
// gained towards the objective, health and ammunition. One per level scene, registered in
// `Instance`. Mini-games report scoring moves, lost health and spent ammunition here; it decides
// when the level is finished and hands the visible end to the level UI (UIManager). Also owns
// the two level counters that live for the whole app (the level index being played and how many
// runs of its objective are complete) and the good-move / bad-move events. Saves the progress
// store when the app is paused or quits.
#pragma once
#include <cstdint>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/scene_object.h"

enum class LevelState : int32_t {
    levelStarted = 0,   // being played
    levelPaused = 1,    // waiting for the play button (at creation and after a reset)
    levelFinished = 2,  // ended, won or lost
};

enum class FeedbackType : int32_t { none = 0, hit = 1, fail = 2 };

// Why a lost level was lost, for the loss panel to tell: the last heart went (`hearts`, or `time`
// when a countdown took it), the goods or seeds ran out, or the player ran into an obstacle.
enum class LossReason : int32_t { none = 0, hearts = 1, goods = 2, time = 3, obstacle = 4 };

class LevelManager : public platform::Component {
  public:
    // The level manager of the loaded level scene; reads as none once its object is destroyed.
    static inline platform::Handle<LevelManager> Instance;

    // A good move (a point scored, or feedback of type hit) / a bad move (health lost, or
    // feedback of type fail).
    static inline platform::Event<> OnHit;
    static inline platform::Event<> OnFail;

    // The level index shown by the level UI and the completed runs of the objective being played
    // (they scale every mini-game's difficulty). Written by the farm UI and at creation.
    static inline int currentLevel = 0;
    static inline int timesLevelCompleted = 0;
    // The completed runs that still make a level harder: a level scene takes the objective's
    // count held to 0..kMaxRunsForDifficulty, so every mini-game's difficulty (points to win,
    // goods on the truck, speeds, sizes) stays within what that many runs give, whatever the
    // save holds.
    static constexpr int kMaxRunsForDifficulty = 100;
    // The most points a level asks for, whatever its tunables and the completed runs give.
    static constexpr int kMaxObjectivePoints = 10000;

    // currentLevel - (scenes in the build - 1) * timesLevelCompleted, held to the 32-bit range.
    static int GetRelativeCurrentLevel();
    // The level's reward earned and not yet credited (none outside a won level): what every
    // save adds to the balance it writes.
    static int OwedCoins();

    // Tunables, set per level scene.
    // The player's spawn point; its depth in front of the main camera is distanceToCamera.
    platform::Handle<platform::SceneObject> spawnPoint;
    bool playerHasHealth = true;  // false: lost health is ignored and no hearts are shown
    bool hasTimer = false;
    int maxPlayerHealth = 0;  // health at start and after a reset
    // Points needed to win; replaced at creation by the value scaled with completed runs.
    int ObjectivePoints = 5;
    bool IncrementObjectiveByLevel = false;
    float ObjectiveIncrement = 0;  // extra points needed per completed run
    int maxAmmo = 0;               // ammunition at start and after a reset
    // What a forced finish (ForceLevelFinish) means in this level: running out of goods, or a
    // crash into an obstacle.
    LossReason forcedLossReason = LossReason::goods;

    // State; written only by the level manager.
    ::LevelState LevelState() const { return state_; }
    float currentPlayerPoints() const { return points_; }
    int currentPlayerHealth() const { return health_; }
    int currentPlayerAmmo() const { return ammo_; }
    // Why the level was lost; none while it runs, after a reset and for a won level.
    LossReason lossReason() const { return lossReason_; }
    // What takes health while it is set (a countdown sets `time` while it raises its end).
    void SetHealthCause(LossReason cause) { healthCause_ = cause; }
    // World z of the spawn point minus world z of the main camera, taken at creation: the depth
    // that screen-to-world conversions of level scenes use.
    float distanceToCamera() const { return distanceToCamera_; }
    // The scene object tagged "Player", found at creation, or none.
    platform::SceneObject* playerRef() const { return player_.get(); }

    // Scoring: one point (raises OnHit) / `amount` points followed by the feedback of `type`.
    // Both move the progress bar and finish the level once the points reach ObjectivePoints; they
    // do not look at the state, so points given after the end still count.
    void UpdatePlayerPoints();
    void UpdatePlayerPointsBy(float amount, FeedbackType type);
    // One health point less while the level runs (raises OnFail); at 0 the level is finished.
    void LooseHealth();
    // Raises OnFail and nothing else.
    void FailWithNoHealth();
    // One unit of ammunition spent; going below zero ends the level as lost.
    void ReduceAmmo();
    // Ends the level as lost through the level UI.
    void ForceLevelFinish();

    bool IsLevelStarted() const { return state_ == ::LevelState::levelStarted; }
    bool IsLevelFinished() const { return state_ == ::LevelState::levelFinished; }
    int GetObjetivePoints() const { return ObjectivePoints; }
    bool GetPlayerHasHealth() const { return playerHasHealth; }
    platform::SceneObject* GetSpawn() const { return spawnPoint.get(); }
    bool GetHasTimer() const { return hasTimer; }

  protected:
    void OnCreate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

  private:
    void StartGame();
    void ResetLevel();
    void LevelCompleted();
    void PlayFeedbackByType(FeedbackType type);
    int SetUpObjectivePoints() const;
    int GetCurrentLevel() const;
    void AddPoints(float amount);

    ::LevelState state_ = ::LevelState::levelPaused;
    float points_ = 0;
    int health_ = 0;
    int ammo_ = 0;
    LossReason lossReason_ = LossReason::none;
    LossReason healthCause_ = LossReason::hearts;
    float distanceToCamera_ = 0;
    platform::Handle<platform::SceneObject> player_;
};
