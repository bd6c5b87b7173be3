/*
 * Each showing of a wheat line pays one point at most, with `harvested` as the latch, while
 * touching an obstacle finishes the level.
 */
#include "minigames/harvest/harv_line.h"

#include "core/level/level_manager.h"

// Restores a reused line, so it can score again.
void HARV_WheatLine::OnEnable() {
    harvested = false;
    if (FlowersMesh) FlowersMesh->SetActive(true);
}

void HARV_WheatLine::HarvestLine() {
    if (harvested) return;
    harvested = true;
    if (FlowersMesh) FlowersMesh->SetActive(false);
    if (LevelManager* level = LevelManager::Instance.get()) level->UpdatePlayerPoints();
}

void HARV_ObstacleLine::HandlePlayerCollision() {
    if (LevelManager* level = LevelManager::Instance.get()) level->ForceLevelFinish();
}
