// The process-wide events the Fill the Milk tests listen to or raise, and a counter to listen
// with. Tests clear them in SetUp and TearDown (the events live as long as the process).
#pragma once
#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "input/hold_detector.h"
#include "minigames/milk/bottle_manager.h"
#include "minigames/milk/grow_when_holding.h"

namespace milk_testing {

// Counts the calls of any event it is subscribed to.
struct Calls {
    int count = 0;
    void Hit() { ++count; }
    void HitFloat(float v) {
        ++count;
        last = v;
    }
    float last = 0;
};

inline void ClearMilkEvents() {
    BottleManager::OnNewBottleSpawning.Clear();
    BottleManager::OnNewBottleReady.Clear();
    FTM_GrowWhenHolding::OnStartFill.Clear();
    FTM_GrowWhenHolding::OnStartDecrease.Clear();
    FTM_GrowWhenHolding::OnStartDecreaseWithSize.Clear();
    FTM_GrowWhenHolding::OnFinishedDecrease.Clear();
    HoldDetector::OnHoldStarted.Clear();
    HoldDetector::OnHoldRealeased.Clear();
    UIManager::OnLevelStarted.Clear();
    UIManager::OnLevelFinished.Clear();
    UIManager::OnLevelReset.Clear();
    LevelManager::OnHit.Clear();
    LevelManager::OnFail.Clear();
}

}  // namespace milk_testing
