/*
 * Reserves the tile list at creation, fetches the pool before laying the first tiles from it, and
 * scrolls only while the level runs.
 */
#include "minigames/harvest/harv_tile_manager.h"

#include "core/level/ui_manager.h"

void HARV_TileManager::OnCreate() {
    ReserveTiles();
    SubscribeUntilDisable(UIManager::OnLevelReset, &Streamer::ResetTiles);
}

void HARV_TileManager::OnStart() {
    tilePool = GetComponent<ObjectPooling>();
    SpawnTiles();
}

void HARV_TileManager::OnUpdate() {
    LevelManager* level = LevelManager::Instance.get();
    if (level && level->IsLevelStarted()) MoveTiles();
}
