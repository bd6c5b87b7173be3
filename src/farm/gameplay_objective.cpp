/*
 * Keeps an objective's run counters, looks up its level scenes and pictures, and passes its state
 * to the panel found at creation. OnCreate must come first: until then the level count is 0.
 */
#include "farm/gameplay_objective.h"

#include "core/save/save_records.h"
#include "farm/objective_info_ui.h"

void GameplayObjective::OnCreate() {
    totalLevels = static_cast<int>(levelsSprites.size());
    infoUI = GetComponentInChildren<ObjectiveInfoUI>();
}

ObjectiveInfoUI* GameplayObjective::GetInfoUI() const {
    return infoUI.get();
}

platform::Picture GameplayObjective::GetSpriteByPos(int pos) const {
    // UpdateProgress does not stop at the run length, so position 5 of 5 can be asked for and gets
    // an empty picture.
    if (pos < 0 || pos >= static_cast<int>(levelsSprites.size())) return {};
    return levelsSprites[static_cast<size_t>(pos)];
}

int GameplayObjective::GetLevelScene(int pos) const {
    // Checked against its own length, as levelScenes may be shorter than levelsSprites.
    if (pos < 0 || pos >= static_cast<int>(levelScenes.size())) return -1;
    return levelScenes[static_cast<size_t>(pos)];
}

int GameplayObjective::GetLevelSceneByProgress() const {
    if (levelScenes.empty()) return -1;
    return GetLevelScene(progress);
}

void GameplayObjective::UpdateProgress() {
    progress = savefile::CounterAdd(progress, 1);
}

void GameplayObjective::UpdateMaxLevelUnlocked() {
    maxLevelUnlocked = savefile::CounterAdd(maxLevelUnlocked, 1);
}

void GameplayObjective::RepresentData(bool buildingIsUnlocked) {
    if (ObjectiveInfoUI* panel = infoUI.get()) panel->RepresentData(this, buildingIsUnlocked);
}

void GameplayObjective::RepresentUpdateData() {
    if (ObjectiveInfoUI* panel = infoUI.get()) panel->UpdateProgress(this);
}
