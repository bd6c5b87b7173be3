/*
 * Fixes the truck's speed once at start from the number of completed runs, then moves it every
 * frame while the level runs. OnStart overwrites `speed`, its own input, so running it twice would
 * compound the bonus.
 */
#include "minigames/delivery/player_movement.h"

#include <algorithm>

#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "platform/physics/rigidbody.h"
#include "platform/time.h"

void CR_PlayerMovement::OnCreate() {
    rb = GetComponent<platform::Rigidbody>();
    SubscribeUntilDisable(UIManager::OnLevelReset, &CR_PlayerMovement::ResetPlayer);
}

void CR_PlayerMovement::OnStart() {
    const float base = speed;
    const float level =
        base + speedByLevel * static_cast<float>(LevelManager::timesLevelCompleted) * base;
    // With the defaults, 3 completed runs give 13, and 7 give 17, cut to 15. A maxSpeed below the
    // base leaves the base speed.
    speed = std::clamp(level, base, std::max(base, maxSpeed));
}

void CR_PlayerMovement::OnUpdate() {
    const LevelManager* level = LevelManager::Instance.get();
    if (level && level->IsLevelStarted()) MovePlayer();
}

void CR_PlayerMovement::MovePlayer() {
    // Along the truck's own forward axis.
    transform().Translate(transform().forward() * (speed * platform::Time::deltaTime()));
}

void CR_PlayerMovement::ResetPlayer() {
    // The height is the look's (CR_PlayerVisuals), so the truck keeps standing on the road.
    transform().SetPosition(platform::Vec3(0, transform().position().y, 0));
}
