// libFuzzer target for the values a save holds: the input is a list of changes to the decoded
// fresh farm's save (5 bytes each: which value, then a 32-bit number), not its bytes. The changed
// save is written, the game started from it, and a few seconds of the farm and of every level
// played with a finger on the screen. Nothing may crash, hang or reach undefined behaviour (the
// sanitizers abort), every level must open with a count of points it can be played to, and the
// save the game writes at the end must hold only values in range.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/build_list.h"
#include "core/coins/coin_balance.h"
#include "core/daily/daily_timer.h"
#include "core/level/level_manager.h"
#include "core/save/game_progress.h"
#include "core/save/persistent_data.h"
#include "core/save/save_graph.h"
#include "core/save/saved_values.h"
#include "peer/save_graphs.h"
#include "platform/atomic_file.h"
#include "platform/automation/runner.h"
#include "platform/automation/script.h"
#include "platform/data_folder.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "platform/services/main_thread_queue.h"
#include "platform/static_reset.h"

namespace {

const std::string& Folder() {
    static const std::string dir = [] {
        std::string d = (std::filesystem::temp_directory_path() /
                         ("farmstead-values-fuzz-" + std::to_string(::getpid())))
                            .string();
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

// One change: `which` picks the value (modulo the number of values), `v` is what it becomes.
void Apply(GameData& d, uint8_t which, int32_t v) {
    auto& buildings = *d.gameProgressData->buildings;
    auto& vehicles = *d.gameProgressData->vehicles;
    constexpr int kObjectiveFields = 8;  // 6 counters, the reward flag and the unlock flag
    const int perBuilding = buildings.Count() * kObjectiveFields;
    int k = which % (8 + perBuilding + vehicles.Count() + 2);
    switch (k) {
        case 0:
            d.coins = v;
            return;
        case 1:
            d.hours = v;
            return;
        case 2:
            d.mins = v;
            return;
        case 3:
            d.secs = v;
            return;
        case 4:
            if (d.gameProgressData->tutorialData)
                d.gameProgressData->tutorialData->_currentStep = v;
            return;
        case 5:
            if (d.gameProgressData->tutorialData)
                d.gameProgressData->tutorialData->_isFinished = v & 1;
            return;
        case 6:
            d.gameProgressData->tutorialData =
                (v & 1) ? nullptr : std::make_shared<TutorialData>(7, true);
            return;
        case 7:
            return;
        default:
            break;
    }
    k -= 8;
    if (k < perBuilding) {
        HomeBuildingData& b = *buildings[k / kObjectiveFields];
        if (!b.objectives || b.objectives->Count() == 0) {
            if (k % kObjectiveFields == 7) b.isUnlocked = v & 1;
            return;
        }
        GameplayObjectiveData& o = *(*b.objectives)[0];
        switch (k % kObjectiveFields) {
            case 0:
                o.progress = v;
                return;
            case 1:
                o.maxLevelUnlocked = v;
                return;
            case 2:
                o.totalLevels = v;
                return;
            case 3:
                o.timesCompleted = v;
                return;
            case 4:
                o.deliveryLevelPos = v;
                return;
            case 5:
                o.hasRewardToClaim = v & 1;
                return;
            case 6:  // the record goes missing, or is misnamed
                if (v & 1)
                    b.objectives->Clear();
                else
                    o.name += "x";
                return;
            default:
                b.isUnlocked = v & 1;
                return;
        }
    }
    k -= perBuilding;
    if (k < vehicles.Count()) {
        vehicles[k]->upgradeLevel = v;
        return;
    }
    // A building or vehicle record that the save lacks.
    if (v & 1) {
        if (buildings.Count() > 0)
            buildings.RemoveAt(static_cast<int>(static_cast<uint32_t>(v) >> 1) % buildings.Count());
    } else if (vehicles.Count() > 0) {
        vehicles.RemoveAt(static_cast<int>(static_cast<uint32_t>(v) >> 1) % vehicles.Count());
    }
}

// The stores as at a cold start. The runtime itself is kept from one input to the next (its
// scenes are loaded afresh, and the pictures the scenes draw stay drawn: that is most of a
// scene's building time under the sanitizers).
void Fresh() {
    static bool once = [] {
        platform::Runtime::Reset();
        content::RegisterScenes();
        return true;
    }();
    (void)once;
    platform::StaticReset::ResetAll();  // the game's stores, as Runtime::Reset would
    platform::Random::Seed(1);
    platform::Screen::SetSize(1080, 1920);
    platform::DataFolder::SetPath(Folder());
}

void Play(platform::automation::Runner& runner, const char* script) {
    auto parsed = platform::automation::ParseScript(script);
    if (!parsed.ok()) abort();
    for (const auto& step : parsed.steps) runner.Execute(step);  // a missing button is no fault
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::SetSink([](platform::LogLevel, const std::string&) {});
    platform::MainThreadQueue::SetLockstep(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto save = save_graphs::FreshFarm();
    save->gameProgressData->tutorialData = std::make_shared<TutorialData>(7, true);
    for (size_t i = 0; i + 5 <= size; i += 5) {
        int32_t v;
        std::memcpy(&v, data + i + 1, sizeof v);
        Apply(*save, data[i], v);
    }
    Fresh();
    const std::vector<uint8_t> bytes = savefile::Encode(*save);
    std::ofstream(Folder() + "/save.dat", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));

    platform::Runtime& rt = platform::Runtime::Get();
    platform::Input::Install();
    if (!rt.LoadSceneNow("SCE_Boot")) abort();
    platform::automation::Runner runner;
    Play(runner, "wait 0.5\ntap WheatField\nwait 1.2\n");
    // Every level scene, for the objective a player reaches it with.
    const std::pair<const char*, int> levels[] = {{"Wheat", 1}, {"Milk", 2},       {"Cheese", 3},
                                                  {"Wheat", 4}, {"Vegetables", 5}, {"Apples", 6}};
    for (const auto& [objective, scene] : levels) {
        if (!GameProgress::buildingsData) break;
        GameProgress::SetLastObjectivePlayed(objective);
        if (!GameProgress::LastObjectivePlayedData) continue;
        if (!rt.LoadSceneNow("SCE_Level" + std::to_string(scene))) abort();
        Play(runner, "frames 2\n");
        const LevelManager* level = LevelManager::Instance.get();
        if (!level || level->ObjectivePoints < 0 ||
            level->ObjectivePoints > LevelManager::kMaxObjectivePoints ||
            LevelManager::timesLevelCompleted < 0 ||
            LevelManager::timesLevelCompleted > LevelManager::kMaxRunsForDifficulty)
            abort();
        Play(runner, "tap PlayButton\nhold 0.4\nswipe left\ncircle 0.4\nwait 0.4\n");
    }
    if (!rt.LoadSceneNow("SCE_Home")) abort();
    Play(runner, "wait 0.5\n");
    rt.AppQuit();

    // What the game wrote holds only values in range.
    std::vector<uint8_t> written;
    if (platform::ReadWholeFile(Folder() + "/save.dat", size_t{1} << 20, &written, nullptr) ==
        platform::ReadStatus::Ok) {
        savefile::Loaded loaded = savefile::Decode(written);
        if (!loaded) abort();
        if (!savefile::CorrectSavedValues(*loaded.data).empty()) abort();
    }
    return 0;
}
