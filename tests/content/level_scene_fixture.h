// Fixture of the level scene tests: clean stores and level events, a data folder of the test's
// own, the scene list, a scripted ad network, log lines noted for `expect-log` and kept by level,
// and helpers to open a level scene and play script lines through the automation runner one step
// at a time.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/build_list.h"
#include "core/level/level_manager.h"
#include "core/level/level_test_support.h"
#include "core/level/ui_manager.h"
#include "platform/automation/runner.h"
#include "platform/automation/script.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/services/fake_ads.h"
#include "support/runtime_fixture.h"

namespace level_scene_test {

class LevelSceneTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        platform::Input::Install();
        dir_ = level_test::UseFreshDataFolder();
        content::RegisterScenes();
        ads_ = std::make_shared<platform::FakeAdNetwork>();
        platform::AdNetwork::Use(ads_);
        previousSink_ =
            platform::Log::SetSink([this](platform::LogLevel level, const std::string& text) {
                runner_.NoteLogLine(text);
                if (level != platform::LogLevel::Info) problems_.push_back(text);
                if (level == platform::LogLevel::Warning) warnings_.push_back(text);
                if (level == platform::LogLevel::Error) errors_.push_back(text);
            });
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        platform::Log::SetSink(previousSink_);
        platform::AdNetwork::Use(nullptr);
        std::filesystem::remove_all(dir_);
    }

    // Loads `scene` and runs its first frame.
    static void LoadScene(const std::string& scene) {
        ASSERT_TRUE(rt().LoadSceneNow(scene));
        Frames(1);
    }
    // `objective` is the one played last of two, with `completedRuns` runs behind it.
    static void LoadLevel(const std::string& scene, const std::string& objective,
                          int completedRuns = 0) {
        level_test::PlayObjective(objective, 0, 2, completedRuns);
        LoadScene(scene);
    }
    // Runs script lines through the automation runner step by step (Run would end with a quit).
    void Play(const std::string& script) {
        auto parsed = platform::automation::ParseScript(script);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        for (const platform::automation::Step& step : parsed.steps) {
            std::string error = runner_.Execute(step);
            ASSERT_TRUE(error.empty()) << "line " << step.line << ": " << error;
        }
    }
    static LevelManager& Level() { return *LevelManager::Instance; }
    static float Points() { return Level().currentPlayerPoints(); }

    platform::automation::Runner runner_;
    std::shared_ptr<platform::FakeAdNetwork> ads_;
    platform::Log::Sink previousSink_;
    std::filesystem::path dir_;
    // Log lines of the test by level: warnings, errors, and both in the order they came.
    std::vector<std::string> warnings_, errors_, problems_;
};

}  // namespace level_scene_test
