/*
 * Turns swipes into lane changes and trigger contacts into harvests or a lost level. A swipe
 * starts a tween and sets `isMoving`; the tween's end calls MoveCompleted, which clears it and
 * replays a kept swipe through MovePlayer, where the level and lane checks apply again.
 */
#include "minigames/harvest/harv_player.h"

#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "minigames/harvest/harv_line.h"
#include "minigames/harvest/harv_line_manager.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"
#include "shared/vfx_controller.h"

void HARV_PlayerController::OnCreate() {
    SubscribeUntilDisable(SwipeDetector::OnSwipe, &HARV_PlayerController::MovePlayer);
    SubscribeUntilDisable(UIManager::OnLevelReset, &HARV_PlayerController::ResetPlayer);
}

void HARV_PlayerController::MovePlayer(SwipeData swipeData) {
    const LevelManager* level = LevelManager::Instance.get();
    if (!level || !level->IsLevelStarted()) return;
    if (isMoving) {
        const bool sideways = swipeData.direction == SwipeDirection::Left ||
                              swipeData.direction == SwipeDirection::Right;
        // Each later sideways swipe overwrites the kept one, so at most one follows the current
        // change.
        if (keepSwipeDuringMove && sideways) {
            pending_ = true;
            pendingSwipe_ = swipeData;
        }
        return;
    }
    constexpr float w = HARV_LineManager::linesLateralOffset;
    const float x = transform().position().x;
    float to = x;
    // From x = 0 a left swipe goes to -4; at -4 the test against -3.5 fails. The half unit absorbs
    // small position errors at the left edge.
    if (swipeData.direction == SwipeDirection::Left && x > 0.5f - w)
        to = x - w;
    else if (swipeData.direction == SwipeDirection::Right && x < w)
        to = x + w;
    else
        return;
    platform::tween::MoveX(gameObject(), to, timeForMoving).SetLink(this).OnComplete([this] {
        MoveCompleted();
    });
    isMoving = true;
}

void HARV_PlayerController::MoveCompleted() {
    isMoving = false;
    if (!pending_) return;
    // Cleared before the replay, so the same swipe cannot run again when the next change ends.
    pending_ = false;
    MovePlayer(pendingSwipe_);
}

void HARV_PlayerController::ResetPlayer() {
    // A running tween still ends in MoveCompleted, which would otherwise replay a swipe made
    // before the reset.
    pending_ = false;
    transform().SetPosition(platform::Vec3(0));
}

void HARV_PlayerCollisionHandler::OnCreate() {
    vfx = GetComponentInChildren<VFX_Controller>(true);
}

void HARV_PlayerCollisionHandler::OnTriggerEnter(platform::Collider& other) {
    wheatLineRef = other.gameObject()->GetComponent<HARV_WheatLine>();
    obstacleLineRef = other.gameObject()->GetComponent<HARV_ObstacleLine>();
    if (HARV_WheatLine* wheat = wheatLineRef.get()) {
        // Bursts only for wheat that is still standing.
        const bool standing = !wheat->harvested;
        // This call sets `harvested`, so `standing` has to be read before it or the burst would
        // never play.
        wheat->HarvestLine();
        if (vfx && standing) vfx->PlayVFXs();
        wheatLineRef.reset();
    } else if (HARV_ObstacleLine* obstacle = obstacleLineRef.get()) {
        obstacle->HandlePlayerCollision();
        obstacleLineRef.reset();
    }
}
