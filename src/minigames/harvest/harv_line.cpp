/*
 * Handles what the machine hits: wheat hides and scores, an obstacle ends the level; enabling a
 * line shows its wheat again after reuse.
 */
#include "minigames/harvest/harv_line.h"

#include "core/level/level_manager.h"

void HARV_WheatLine::OnEnable() {
    if (FlowersMesh) FlowersMesh->SetActive(true);
}

void HARV_WheatLine::HarvestLine() {
    if (FlowersMesh) FlowersMesh->SetActive(false);
    if (LevelManager* level = LevelManager::Instance.get()) level->UpdatePlayerPoints();
}

void HARV_ObstacleLine::HandlePlayerCollision() {
    if (LevelManager* level = LevelManager::Instance.get()) level->ForceLevelFinish();
}
