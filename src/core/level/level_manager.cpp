/*
 * Keeps one level's points, health and ammunition and derives its state from them. UIManager's
 * start event moves the state from paused to started, reaching the objective or running out of
 * health or ammunition moves it to finished, and the reset event brings it back to paused. During
 * play new values are handed to UIManager, if there is one, for display. OnCreate has to come
 * first, as it fixes the run count and the points needed.
 */
#include "core/level/level_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/level/ui_manager.h"
#include "core/save/game_progress.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/static_reset.h"

namespace {
platform::SceneObject* FindWithTag(const std::string& tag) {
    platform::SceneObject* found = nullptr;
    for (platform::SceneObject* root : platform::Runtime::Get().roots()) {
        root->VisitSubtree(false, [&](const platform::SceneObject& o) {
            if (o.tag == tag) found = const_cast<platform::SceneObject*>(&o);
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}
}  // namespace

int LevelManager::GetRelativeCurrentLevel() {
    // Worked out in 64 bits so that the product cannot overflow before the clamp. With 6 scenes,
    // level 13 and 2 completed runs this gives 13 - 5 * 2 = 3.
    const long long level =
        static_cast<long long>(currentLevel) -
        static_cast<long long>(platform::Runtime::Get().sceneCount() - 1) * timesLevelCompleted;
    return static_cast<int>(std::clamp<long long>(level, INT32_MIN, INT32_MAX));
}

void LevelManager::OnCreate() {
    // A second manager removes itself before it touches the shared counters or subscribes to
    // anything; the first one stays registered.
    if (Instance && Instance.get() != this) {
        platform::Destroy(this);
        return;
    }
    Instance = this;
    // A static function, so it needs no living manager when the progress store calls it; without a
    // level UI it gives 0.
    GameProgress::OwedCoins = &LevelManager::OwedCoins;

    float spawnZ = spawnPoint ? spawnPoint->transform().position().z : 0.0f;
    platform::Camera* cam = platform::Camera::main();
    float cameraZ = cam ? cam->transform().position().z : 0.0f;
    distanceToCamera_ = spawnZ - cameraZ;

    health_ = maxPlayerHealth;
    ammo_ = maxAmmo;
    state_ = ::LevelState::levelPaused;
    points_ = 0;

    if (const auto& objective = GameProgress::LastObjectivePlayedData) {
        currentLevel = GetCurrentLevel();
        timesLevelCompleted = std::clamp(objective->timesCompleted, 0, kMaxRunsForDifficulty);
    } else {
        platform::Log::Warning("LevelManager: no objective is being played; level counters kept");
    }
    // Reads timesLevelCompleted, so it follows the block above. It replaces its own input, so a
    // second call would add the increment again.
    ObjectivePoints = SetUpObjectivePoints();

    player_ = FindWithTag("Player");
    GameProgress::lastLevelWin = false;

    // Heard until the manager is first disabled.
    SubscribeUntilDisable(UIManager::OnLevelStarted, &LevelManager::StartGame);
    SubscribeUntilDisable(UIManager::OnLevelReset, &LevelManager::ResetLevel);
}

int LevelManager::OwedCoins() {
    const UIManager* ui = UIManager::Instance.get();
    return ui ? ui->UncollectedReward() : 0;
}

// The flag is ignored: the save happens whichever value it has.
void LevelManager::OnAppPause(bool) {
    GameProgress::SaveData(OwedCoins());
}

void LevelManager::OnAppQuit() {
    GameProgress::SaveData(OwedCoins());
}

int LevelManager::SetUpObjectivePoints() const {
    if (!IncrementObjectiveByLevel) return ObjectivePoints;
    float needed = ObjectiveIncrement * static_cast<float>(timesLevelCompleted) +
                   static_cast<float>(ObjectivePoints);
    // An endless or undefined result falls back to the unscaled points, because the clamp below
    // does not stop a NaN and casting one to int is undefined.
    if (!std::isfinite(needed)) return std::clamp(ObjectivePoints, 0, kMaxObjectivePoints);
    // Halves go to the even neighbour (the default rounding mode); held to a count a level can
    // be played to before the cast.
    needed = std::clamp(std::nearbyint(needed), 0.0f, static_cast<float>(kMaxObjectivePoints));
    return static_cast<int>(needed);
}

int LevelManager::GetCurrentLevel() const {
    return GameProgress::LastObjectivePlayedData ? GameProgress::LastObjectivePlayedData->progress
                                                 : currentLevel;
}

void LevelManager::StartGame() {
    state_ = ::LevelState::levelStarted;
    lossReason_ = LossReason::none;
}

void LevelManager::LevelCompleted() {
    state_ = ::LevelState::levelFinished;
}

void LevelManager::ResetLevel() {
    state_ = ::LevelState::levelPaused;
    lossReason_ = LossReason::none;
    points_ = 0;
    health_ = maxPlayerHealth;
    ammo_ = maxAmmo;
    if (UIManager* ui = UIManager::Instance.get()) {
        ui->UpdateProgressBar(points_);
        ui->SetCurrentAmmo(maxAmmo);
    }
}

void LevelManager::AddPoints(float amount) {
    points_ += amount;
    if (UIManager* ui = UIManager::Instance.get()) ui->UpdateProgressBar(points_);
    // Only the state changes here; unlike ForceLevelFinish, this makes no finish call to the UI.
    if (points_ >= static_cast<float>(ObjectivePoints)) LevelCompleted();
}

void LevelManager::UpdatePlayerPoints() {
    AddPoints(1);
    OnHit.Raise();
}

void LevelManager::UpdatePlayerPointsBy(float amount, FeedbackType type) {
    AddPoints(amount);
    PlayFeedbackByType(type);
}

void LevelManager::PlayFeedbackByType(FeedbackType type) {
    if (type == FeedbackType::hit) OnHit.Raise();
    if (type == FeedbackType::fail) OnFail.Raise();
}

void LevelManager::LooseHealth() {
    if (!playerHasHealth || state_ != ::LevelState::levelStarted) return;
    --health_;
    OnFail.Raise();
    // The reduced health is the index of the heart to fade, so the decrement comes first. The UI
    // hears of the loss while the state is still levelStarted.
    if (UIManager* ui = UIManager::Instance.get()) ui->LooseHealth(health_);
    if (health_ <= 0) {
        // A reason is recorded only when the points fall short; with the objective reached, losing
        // the last heart does not make the level a lost one.
        if (points_ < static_cast<float>(ObjectivePoints)) lossReason_ = healthCause_;
        LevelCompleted();
    }
}

void LevelManager::FailWithNoHealth() {
    OnFail.Raise();
}

void LevelManager::ReduceAmmo() {
    --ammo_;
    // Zero is still playable: with 3 units, three calls count down to 0 and the fourth ends the
    // level.
    if (ammo_ < 0) {
        // Set before ForceLevelFinish, which would otherwise fill in forcedLossReason. A reason
        // already recorded is kept.
        if (lossReason_ == LossReason::none) lossReason_ = LossReason::goods;
        ForceLevelFinish();
        return;
    }
    if (UIManager* ui = UIManager::Instance.get()) ui->SetCurrentAmmo(ammo_);
}

void LevelManager::ForceLevelFinish() {
    if (lossReason_ == LossReason::none) lossReason_ = forcedLossReason;
    // The state is finished before the UI is called, so the UI finds both the end and its reason
    // in place.
    LevelCompleted();
    if (UIManager* ui = UIManager::Instance.get()) ui->ForceLevelFinish();
}

// Runtime::Reset: no level, no level played yet.
const platform::StaticReset kResetStatics([] {
    LevelManager::Instance.reset();
    LevelManager::currentLevel = 0;
    LevelManager::timesLevelCompleted = 0;
});
