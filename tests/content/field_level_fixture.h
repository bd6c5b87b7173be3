// Fixture of the scrolling-field level scene tests (Harvest and Plant): clean stores and level
// events, a data folder of the test's own, the scene list, a scripted ad network, log lines
// noted for `expect-log` and counted by level, and helpers to open a level and play script lines
// through the automation runner one step at a time.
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

namespace field_test {

class FieldLevelTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        level_test::ResetStatics();
        dir_ = level_test::UseFreshDataFolder();
        content::RegisterScenes();
        ads_ = std::make_shared<platform::FakeAdNetwork>();
        platform::AdNetwork::Use(ads_);
        platform::Input::Install();
        previousSink_ =
            platform::Log::SetSink([this](platform::LogLevel level, const std::string& text) {
                runner_.NoteLogLine(text);
                if (level == platform::LogLevel::Warning) warnings_.push_back(text);
                if (level == platform::LogLevel::Error) errors_.push_back(text);
            });
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        platform::Log::SetSink(previousSink_);
        platform::AdNetwork::Use(nullptr);
        level_test::ResetStatics();
        std::filesystem::remove_all(dir_);
    }

    // `objective` is the one played last, with `completedRuns` runs behind it.
    void Load(const std::string& scene, const std::string& objective, int completedRuns = 0) {
        level_test::PlayObjective(objective, 0, 2, completedRuns);
        ASSERT_TRUE(rt().LoadSceneNow(scene));
        Frames(1);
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
    std::vector<std::string> warnings_, errors_;
};

}  // namespace field_test
