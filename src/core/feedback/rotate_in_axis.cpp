#include "core/feedback/rotate_in_axis.h"

#include "core/level/level_manager.h"
#include "platform/time.h"

void RotateInAxis::OnCreate() {
    // A zero axis stays zero (and the object never turns).
    const float length = glm::length(axis);
    axis = length > 1e-5f ? axis / length : platform::Vec3(0);
}

void RotateInAxis::OnUpdate() {
    if (DoOnlyWhenLevelStarted) {
        // No level state in the scene counts as a level that is not running.
        const LevelManager* level = LevelManager::Instance.get();
        if (!level || level->LevelState() != LevelState::levelStarted) return;
    }
    transform().Rotate(axis * speed * platform::Time::deltaTime());
}
