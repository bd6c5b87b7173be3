// Fixture of the mini-game component tests on a bare level (no level scene, no level UI): a clean
// runtime and farm progress with no completed runs and no level state left over, the warning and
// error lines the test's code logs, and the level state itself (camera, spawn point,
// LevelManager) for a test's BuildScope. The play button is the raised OnLevelStarted.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "core/save/game_progress.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "support/runtime_fixture.h"

namespace minigame_testing {

class BareLevelTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        platform::Input::Install();
        previous_ =
            platform::Log::SetSink([this](platform::LogLevel severity, const std::string& text) {
                // The bare level has no objective being played; it says so.
                if (severity != platform::LogLevel::Info && text.rfind("LevelManager:", 0) != 0)
                    lines_.push_back(text);
            });
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        platform::Log::SetSink(previous_);
        LevelManager::timesLevelCompleted = 0;
    }

    // In the caller's BuildScope: a "Camera" tagged MainCamera at `cameraAt` turned by
    // `cameraAngles` (degrees), a "Spawn" point and the "Level" playing from it.
    void BuildLevelState(const platform::Vec3& cameraAt = platform::Vec3(0),
                         const platform::Vec3& cameraAngles = platform::Vec3(0)) {
        platform::SceneObject* cam = rt().CreateObject("Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<platform::Camera>();
        cam->transform().SetPosition(cameraAt);
        cam->transform().SetEulerAngles(cameraAngles);
        spawnPoint = rt().CreateObject("Spawn");
        level = rt().CreateObject("Level")->AddComponent<LevelManager>();
        level->spawnPoint = spawnPoint;
    }
    // Raises the play button's event.
    static void StartLevel() { UIManager::OnLevelStarted.Raise(); }

    platform::SceneObject* spawnPoint = nullptr;
    LevelManager* level = nullptr;
    std::vector<std::string> lines_;  // warning and error lines, the bare level's own left out

  private:
    platform::Log::Sink previous_;
};

}  // namespace minigame_testing
