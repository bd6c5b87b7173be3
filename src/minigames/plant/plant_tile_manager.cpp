/*
 * Sets the ground's speed from the completed runs, spawns the first tiles and moves them only
 * while the level is in its started state.
 */
#include "minigames/plant/plant_tile_manager.h"

#include <algorithm>

#include "core/level/ui_manager.h"

void PLANT_TileManager::OnCreate() {
    ReserveTiles();
    tilePool = GetComponent<ObjectPoolingRandomPrefab>();
    lastTileEndPos = FieldOrigin();
    SubscribeUntilDisable(UIManager::OnLevelReset, &Streamer::ResetTiles);
}

void PLANT_TileManager::OnStart() {
    // Each pooled tile has room for the vegetables planted on it, so a drop does not allocate.
    if (ObjectPoolingRandomPrefab* pool = tilePool.get())
        for (const auto& tile : pool->Objects())
            if (platform::SceneObject* o = tile.get())
                o->transform().ReserveChildren(o->transform().childCount() + 32);
    // speed is both the base and the result here, so running this line twice would compound the
    // increase.
    speed = LevelSpeed(speed, difficultByLevel, LevelManager::timesLevelCompleted, maxSpeed);
    SpawnTiles();
}

float PLANT_TileManager::LevelSpeed(float base, float perRun, int completedRuns, float maxSpeed) {
    const float n = static_cast<float>(std::max(0, completedRuns));
    // With base 5, perRun 0.1 and 3 runs the speed is 6.5; a maxSpeed of 6 gives 6, and one of 4
    // gives 5, because the cap is never lower than base.
    return std::min(base + perRun * (base * n), std::max(base, maxSpeed));
}

void PLANT_TileManager::OnUpdate() {
    const LevelManager* level = LevelManager::Instance.get();
    if (level && level->LevelState() == LevelState::levelStarted) MoveTiles();
}

platform::Vec3 PLANT_TileManager::FieldOrigin() const {
    return platform::Vec3(0, transform().position().y, 0);
}
