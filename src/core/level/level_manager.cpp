#include "core/level/level_manager.h"

#include "platform/runtime.h"

int LevelManager::GetRelativeCurrentLevel() {
    return currentLevel - (platform::Runtime::Get().sceneCount() - 1) * timesLevelCompleted;
}
