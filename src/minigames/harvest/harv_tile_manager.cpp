#include "minigames/harvest/harv_tile_manager.h"

#include "core/level/ui_manager.h"

void HARV_TileManager::OnCreate() {
    ReserveTiles();
    UIManager::OnLevelReset.Subscribe(static_cast<Streamer*>(this), &Streamer::ResetTiles);
    subscribed_ = true;
}

void HARV_TileManager::OnStart() {
    tilePool = GetComponent<ObjectPooling>();
    SpawnTiles();
}

void HARV_TileManager::OnUpdate() {
    LevelManager* level = LevelManager::Instance.get();
    if (level && level->IsLevelStarted()) MoveTiles();
}

void HARV_TileManager::OnDisable() {
    if (!subscribed_) return;
    subscribed_ = false;
    UIManager::OnLevelReset.Unsubscribe(static_cast<Streamer*>(this), &Streamer::ResetTiles);
}
