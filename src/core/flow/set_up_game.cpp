/*
 * Fills the app-wide stores from the save once, when the component is created, then changes scene.
 * Loading, handing over and opening the home scene must stay in that order, so that the next scene
 * finds the progress, coins and countdown already set.
 */
#include "core/flow/set_up_game.h"

#include "core/coins/coin_balance.h"
#include "core/daily/daily_timer.h"
#include "core/save/game_progress.h"
#include "core/save/persistent_data.h"
#include "platform/log.h"
#include "platform/runtime.h"

void SetUpGame::OnCreate() {
    PersistentData::LoadData();
    InitializeData();
    platform::Runtime::Get().LoadScene("SCE_" + homeSceneID);
}

void SetUpGame::InitializeData() {
    // Without a loaded save the stores keep what they hold, and OnCreate still opens the home
    // scene.
    if (!PersistentData::isDataLoaded || !PersistentData::InitialData) return;
    const auto& data = *PersistentData::InitialData;
    const auto& progress = data.gameProgressData;
    GameProgress::LoadBuildingsAndVehiclesData(progress->buildings, progress->vehicles);
    GameProgress::tutorialData = progress->tutorialData;
    DailyCountDown::SetTimer(HourMinSec(static_cast<float>(data.hours),
                                        static_cast<float>(data.mins),
                                        static_cast<float>(data.secs)));
    CoinManager::SetCoins(data.coins);
}

int SetUpGame::LevelSceneNumber(int levelNumber, int sceneCount) {
    int m = sceneCount - 1;
    if (m < 1) return levelNumber;  // a build of one scene has no level scenes to map onto
    int d = levelNumber % m == 0 ? m + 1 : m;
    return levelNumber - (levelNumber / d) * m;
}

void SetUpGame::LoadLevel(int levelNumber) {
    platform::Runtime& rt = platform::Runtime::Get();
    // With fewer than two scenes there is no level scene to open, so the request is logged and the
    // current scene stays.
    if (rt.sceneCount() < 2) {
        platform::Log::Error("SetUpGame: LoadLevel needs at least two scenes in the build");
        return;
    }
    rt.LoadScene("SCE_Level" + std::to_string(LevelSceneNumber(levelNumber, rt.sceneCount())));
}
