#include "minigames/plant/plant_tile_manager.h"

#include "core/level/ui_manager.h"

void PLANT_TileManager::OnCreate() {
    ReserveTiles();
    tilePool = GetComponent<ObjectPoolingRandomPrefab>();
    lastTileEndPos = FieldOrigin();
    UIManager::OnLevelReset.Subscribe(static_cast<Streamer*>(this), &Streamer::ResetTiles);
    subscribed_ = true;
}

void PLANT_TileManager::OnStart() {
    speed = speed + difficultByLevel * (speed * static_cast<float>(LevelManager::timesLevelCompleted));
    SpawnTiles();
}

void PLANT_TileManager::OnUpdate() {
    const LevelManager* level = LevelManager::Instance.get();
    if (level && level->LevelState() == LevelState::levelStarted) MoveTiles();
}

void PLANT_TileManager::OnDisable() {
    if (!subscribed_) return;
    subscribed_ = false;
    UIManager::OnLevelReset.Unsubscribe(static_cast<Streamer*>(this), &Streamer::ResetTiles);
}

platform::Vec3 PLANT_TileManager::FieldOrigin() const {
    return platform::Vec3(0, transform().position().y, 0);
}
