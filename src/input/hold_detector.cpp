#include "input/hold_detector.h"

#include "core/level/level_manager.h"
#include "input/touch_queries.h"
// The one include of the game's that reaches up a layer (allowed by name in src/CMakeLists.txt):
// the hold gesture serves the milk game and hears its bottle and pour events by their own names.
// Both are header-only events, so the input library still links without the mini-games.
#include "minigames/milk/bottle_manager.h"
#include "minigames/milk/grow_when_holding.h"
#include "platform/input.h"

// Once the milk stops pouring into a bottle holds are ignored; they count again once the next
// bottle stands ready. Scenes without these components never raise either event.
void HoldDetector::OnEnable() {
    FTM_GrowWhenHolding::OnStartDecrease.Subscribe(this, &HoldDetector::Disable);
    BottleManager::OnNewBottleReady.Subscribe(this, &HoldDetector::Enable);
}

void HoldDetector::OnDisable() {
    FTM_GrowWhenHolding::OnStartDecrease.Unsubscribe(this, &HoldDetector::Disable);
    BottleManager::OnNewBottleReady.Unsubscribe(this, &HoldDetector::Enable);
}

void HoldDetector::Enable() {
    active = true;
}

void HoldDetector::Disable() {
    active = false;
}

void HoldDetector::OnUpdate() {
    const std::vector<platform::Touch>& touches = gestures::GestureTouches();
    if (!active || touches.empty()) return;
    // No level state in the scene counts as a level that is not running.
    const LevelManager* level = LevelManager::Instance.get();
    if (!level || !level->IsLevelStarted()) return;
    // The finger of a hold that began: its lift or cancel ends the hold wherever it happens.
    if (holding_) {
        holding_ = false;  // unless its finger is still down
        for (const platform::Touch& touch : touches) {
            if (touch.fingerId != finger_ || touch.phase == platform::TouchPhase::Began) continue;
            if (touch.phase == platform::TouchPhase::Ended ||
                touch.phase == platform::TouchPhase::Canceled) {
                OnHoldRealeased.Raise();
                return;
            }
            holding_ = true;
            return;
        }
    }
    const platform::Touch& touch = touches.front();
    if (gestures::TouchOverUi(touch, uiHits_)) return;
    switch (touch.phase) {
        case platform::TouchPhase::Began:
            holding_ = true;
            finger_ = touch.fingerId;
            OnHoldStarted.Raise();
            break;
        case platform::TouchPhase::Ended:  // a finger that went down before the level started
            OnHoldRealeased.Raise();
            break;
        case platform::TouchPhase::Moved:
        case platform::TouchPhase::Stationary:
        case platform::TouchPhase::Canceled:
            break;
    }
}
