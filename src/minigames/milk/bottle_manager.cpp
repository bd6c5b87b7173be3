/*
 * Runs the conveyor as a repeating cycle in which one bottle slides in while the last slides out.
 * OnStart begins the first change, and the pipe's OnFinishedDecrease event asks for each later
 * one. ChangeBottle closes the `newBottleReady` gate; BottleArrived recycles the old bottle,
 * reopens the gate and announces the new one.
 */
#include "minigames/milk/bottle_manager.h"

#include <algorithm>

#include "core/level/level_manager.h"
#include "minigames/milk/bottle.h"
#include "minigames/milk/grow_when_holding.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/static_reset.h"
#include "platform/tween/tween.h"
#include "shared/object_pooling.h"

void BottleManager::OnCreate() {
    if (Instance && Instance.get() != this) {
        platform::Destroy(this);
        return;
    }
    Instance = this;
    registered_ = true;
    bottlePool = GetComponent<ObjectPooling>();
    if (!spawn && LevelManager::Instance) spawn = LevelManager::Instance->GetSpawn();
    // Heard until first disabled.
    SubscribeUntilDisable(FTM_GrowWhenHolding::OnFinishedDecrease,
                          &BottleManager::HandleFinishedDecrease);
}

void BottleManager::OnStart() {
    // A second manager returned early from OnCreate with `registered_` still false, so it must not
    // start a conveyor of its own.
    if (!registered_) return;
    if (!spawn) {
        platform::Log::Error("BottleManager: no spawn point; the conveyor stays empty");
        return;
    }
    const platform::Vec3 p = spawn->transform().position();
    startPosAnim = p - platform::Vec3(spawnOffset, 0, 0);
    endPosAnim = p + platform::Vec3(spawnOffset, 0, 0);
    ChangeBottle();
}

void BottleManager::HandleFinishedDecrease(float) {
    ChangeBottle();
}

void BottleManager::ChangeBottle() {
    // Requests made during a change are dropped, not queued.
    if (!newBottleReady) return;  // a change is already under way
    if (!spawn) return;
    OnNewBottleSpawning.Raise();
    newBottleReady = false;

    previousBottle = currentBottle;
    // Cleared first so that a failed SpawnBottle shows as none below; otherwise the leaving bottle
    // would also be sent to the stop point.
    currentBottle.reset();
    if (previousBottle)
        platform::tween::Move(previousBottle.get(), endPosAnim, spawnTime).SetLink(this);

    SpawnBottle();
    if (currentBottle) {
        platform::tween::Move(currentBottle.get(), spawn->transform().position(), spawnTime)
            .SetLink(this)
            .OnComplete([this] { BottleArrived(); });
    } else {
        // No free bottle: the change still ends after the usual time, with nothing standing at
        // the stop point, so the level goes on with the next change.
        platform::tween::DelayedCall(
            spawnTime, [this] { BottleArrived(); }, this);
    }
}

void BottleManager::SpawnBottle() {
    platform::SceneObject* bottle = bottlePool ? bottlePool->GetObject() : nullptr;
    if (!bottle) {
        platform::Log::Warning("BottleManager: no free bottle in the pool");
        return;
    }
    bottle->SetActive(true);
    bottle->transform().SetParent(gameObject(), true);
    bottle->transform().SetPosition(startPosAnim);
    // Chosen after the bottle is shown, so the band placed by its OnEnable still uses the previous
    // size; OnNewBottleReady places it again with this one. An empty pool leaves the size
    // unchanged.
    bottleSize = BottleSizeByDifficulty();
    bottle->transform().SetLocalScale(platform::Vec3(bottleSize));
    currentBottle = bottle;
}

// The old bottle is emptied before it returns to the pool, so it comes back without milk. On the
// first arrival there is none. The flag is set before the event, so listeners already see the
// bottle as ready.
void BottleManager::BottleArrived() {
    if (platform::SceneObject* previous = previousBottle.get()) {
        if (FTM_Bottle* b = previous->GetComponent<FTM_Bottle>()) b->ResetMilk();
        if (bottlePool) bottlePool->ReturnObject(previous);
    }
    previousBottle.reset();
    newBottleReady = true;
    OnNewBottleReady.Raise();
}

// With the defaults, one completed run draws from 0.96 to 1.2 and two from 0.72. Four would give
// 0.24, which is raised to the floor of 0.36. The upper end stays at 1.2, so large bottles remain
// possible.
float BottleManager::BottleSizeByDifficulty() const {
    const int n = LevelManager::timesLevelCompleted;
    if (n <= 0) return maxBottleSize;
    const float lower =
        std::clamp(maxBottleSize - maxBottleSize * difficultByLevel * static_cast<float>(n),
                   0.3f * maxBottleSize, maxBottleSize);
    return platform::Random::Range(lower, maxBottleSize);
}

// Runtime::Reset: no bottle manager.
const platform::StaticReset kResetStatics([] { BottleManager::Instance.reset(); });
