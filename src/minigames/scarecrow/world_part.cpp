/*
 * Marks the part as placed and scores with the level if there is one; the level's finish clears
 * the mark.
 */
#include "minigames/scarecrow/world_part.h"

#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"

void ASE_WorldPart::OnCreate() {
    SubscribeUntilDisable(UIManager::OnLevelFinished, &ASE_WorldPart::Unplace);
}

void ASE_WorldPart::Place() {
    isPlaced = true;
    if (LevelManager* level = LevelManager::Instance.get()) level->UpdatePlayerPoints();
}
