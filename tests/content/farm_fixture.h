// Fixture of the farm scene tests: clean stores and a data folder of the test's own, the scene
// list, a scripted ad network that never loads an ad (so no interstitial interrupts), notes of the
// levels started, and helpers to open the farm, run automation scripts and play a level to a win
// or a loss.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/build_list.h"
#include "core/coins/coin_balance.h"
#include "core/daily/daily_timer.h"
#include "core/level/level_manager.h"
#include "core/save/game_progress.h"
#include "core/save/persistent_data.h"
#include "farm/home_tutorial.h"
#include "farm/home_ui_manager.h"
#include "farm/home_vehicle.h"
#include "farm/objective_info_ui.h"
#include "input/tap_detector.h"
#include "platform/automation/runner.h"
#include "platform/data_folder.h"
#include "platform/runtime.h"
#include "platform/services/fake_ads.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "support/runtime_fixture.h"
#include "support/temp_folder.h"

namespace farm_test {
using namespace platform;

class FarmTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        dir_ = testing_support::FreshTestFolder("farmstead-farm");
        DataFolder::SetPath(dir_.string());
        content::RegisterScenes();
        NoteNavigation();
        played().clear();
        ads_ = std::make_shared<FakeAdNetwork>();  // no ad ever loads: no interstitial
        AdNetwork::Use(ads_);
    }
    void TearDown() override {
        HomeUIManager::OnPlayLevel.Unsubscribe(&NotePlayLevel);
        HomeUIManager::OnCameraTransitionToNextLevelStart.Unsubscribe(&NoteTransition);
        RuntimeTest::TearDown();
        AdNetwork::Use(nullptr);
        std::filesystem::remove_all(dir_);
    }
    // A fresh runtime within one test: Runtime::Reset clears every event, so the notes of the
    // farm's navigation are subscribed again.
    static void Restart() {
        Runtime::Reset();
        content::RegisterScenes();
        NoteNavigation();
    }
    static void NoteNavigation() {
        HomeUIManager::OnPlayLevel.Subscribe(&NotePlayLevel);
        HomeUIManager::OnCameraTransitionToNextLevelStart.Subscribe(&NoteTransition);
    }
    static std::vector<std::string>& played() {
        static std::vector<std::string> list;
        return list;
    }
    static void NotePlayLevel(std::string id) { played().push_back("play " + id); }
    static void NoteTransition(std::string target) { played().push_back("transition " + target); }

    // Runs script lines through the automation runner; fails the test on a failed step.
    static void Script(const std::string& text) {
        automation::ParseResult parsed = automation::ParseScript(text);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        automation::Runner runner;
        automation::RunResult result = runner.Run(parsed.steps);
        ASSERT_EQ(result.exitCode, 0) << result.message;
    }
    // Opens the farm and lets it take its first frames (fresh records, the tutorial's fade-in).
    void OpenFarm() {
        ASSERT_TRUE(rt().LoadSceneNow("SCE_Home"));
        RunSeconds(1.5f);
    }
    // A finished tutorial, so the farm UI is free.
    static void TutorialDone() {
        GameProgress::LoadTutorialData(std::make_shared<TutorialData>(7, true));
    }
    // Plays the level up to a win through its level UI, takes the plain reward and comes back to
    // the farm.
    void WinLevelAndReturn() {
        Script("tap PlayButton\n");
        ScoreObjective();
        Script(
            "wait 4\nexpect-active WinLevelPanel\ntap NoThanksButton\nwait 3\n"
            "expect-scene SCE_Home\n");
        RunSeconds(1.5f);
    }
    // The running level's objective is met: the mini-game gets the points its objective needs
    // through the level manager, as its scoring moves would give them.
    static void ScoreObjective() {
        LevelManager* level = LevelManager::Instance.get();
        ASSERT_TRUE(level && level->IsLevelStarted());
        for (int i = 0; i < 1000 && !level->IsLevelFinished(); ++i) level->UpdatePlayerPoints();
        ASSERT_TRUE(level->IsLevelFinished());
    }
    // The running level is lost: the end a mini-game forces (a harvest machine running into an
    // obstacle).
    static void LoseLevel() {
        LevelManager* level = LevelManager::Instance.get();
        ASSERT_TRUE(level && level->IsLevelStarted());
        level->ForceLevelFinish();
    }
    static SceneObject* Find(const std::string& path, bool includeInactive = false) {
        return Runtime::Get().Find(path, includeInactive);
    }
    template <class T>
    static T* Widget(const std::string& path) {
        SceneObject* o = Find(path, true);
        return o ? o->GetComponent<T>() : nullptr;
    }
    static bool Active(const std::string& path) {
        SceneObject* o = Find(path, true);
        return o && o->activeInHierarchy();
    }

    std::filesystem::path dir_;
    std::shared_ptr<FakeAdNetwork> ads_;
};

// Each level scene and the objective a player plays it for, to open every level straight from a
// progress that has that objective played last.
struct LevelObjective {
    const char* scene;
    const char* objective;
};
inline constexpr LevelObjective kLevelObjectives[] = {
    {"SCE_Level1", "Milk"},  {"SCE_Level2", "Milk"},       {"SCE_Level3", "Cheese"},
    {"SCE_Level4", "Wheat"}, {"SCE_Level5", "Vegetables"}, {"SCE_Level6", "Apples"}};

}  // namespace farm_test
