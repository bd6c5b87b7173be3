// Every scene carries one audio director over the game's own sound set: the farm's music and
// birds, and each level's music and hit sound, with no name missing from the registry.
#include "audio/scene_audio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "audio/audio_manager.h"
#include "content/build_list.h"
#include "core/level/level_manager.h"
#include "core/level/level_test_support.h"
#include "core/level/next_level_button.h"
#include "core/level/ui_manager.h"
#include "platform/log.h"
#include "platform/media/audio_source.h"
#include "platform/runtime.h"
#include "platform/services/fake_ads.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {
// Loads real scenes and reads the audio manager's two lists directly, to tell by name which sounds
// are playing. Each test starts with a fresh data folder, the game's scenes registered and a fake
// ad network. The level test then raises the game's events by hand instead of playing, and scans
// the captured log for names that could not be found.
class SceneSounds : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        dir_ = level_test::UseFreshDataFolder();
        content::RegisterScenes();
        AdNetwork::Use(std::make_shared<FakeAdNetwork>());
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        AdNetwork::Use(nullptr);
        std::filesystem::remove_all(dir_);
    }
    // Searches the sounds before the musics and returns the first match. The result is null
    // without a manager, for an unknown name, or for an entry that has no source yet.
    static AudioSource* Source(const std::string& name) {
        AudioManager* m = AudioManager::_Instance.get();
        if (!m) return nullptr;
        for (auto* list : {&m->_sounds, &m->_musics})
            for (::Audio& a : *list)
                if (a.nameID == name) return a.source.get();
        return nullptr;
    }
    // A missing name also reads as not playing, so only a true result proves that the name exists.
    static bool Playing(const std::string& name) {
        AudioSource* s = Source(name);
        return s && s->isPlaying();
    }
    std::filesystem::path dir_;
};
}  // namespace

TEST_F(SceneSounds, FarmFadesInItsMusicAndBirds) {
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Home"));
    Frames(1);
    EXPECT_EQ(rt().FindComponents<SceneAudio>().size(), 1u);
    EXPECT_TRUE(Playing("FarmMusic"));
    EXPECT_TRUE(Playing("Birds"));
    // One second outlasts the fade, so the volume has settled at its final 0.4.
    RunSeconds(1.0f);
    EXPECT_NEAR(Source("FarmMusic")->volume, 0.4f, 1e-4f);
}

TEST_F(SceneSounds, EveryLevelHasItsDirectorMusicAndHitSoundWithNoNameMissing) {
    struct Row {
        int scene;
        const char* objective;
        const char* hit;
    };
    const Row rows[] = {{1, "Wheat", "Ding1"}, {2, "Milk", "Ding1"},     {3, "Cheese", "Ding2"},
                        {4, "Wheat", "Ding2"}, {5, "Vegetables", "Pop"}, {6, "Apples", "Ding1"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scene);
        // Each row gets a new runtime, so the scenes registered by SetUp or the previous row must
        // be registered again.
        Runtime::Reset();
        content::RegisterScenes();
        level_test::PlayObjective(row.objective, 0, 2);
        // Capturing starts before the load, so lines logged while the scene starts are scanned
        // too.
        LogCapture log;
        ASSERT_TRUE(rt().LoadSceneNow("SCE_Level" + std::to_string(row.scene)));
        Frames(2);
        EXPECT_EQ(rt().FindComponents<SceneAudio>().size(), 1u);
        EXPECT_TRUE(Playing("LevelMusic"));
        // Harvest and Plant hum their tractor from the start.
        EXPECT_EQ(Playing("TractorWorking"), row.scene == 4 || row.scene == 5);
        LevelManager::OnHit.Raise();
        EXPECT_TRUE(Playing(row.hit)) << row.hit;
        // No frame runs between these events and the checks, so the three sounds must start at
        // once and play side by side.
        UIManager::OnLevelFinished.Raise();
        UIManager::OnLevelSuccesfullCompleted.Raise();
        UIManager::OnLevelFailCompleted.Raise();
        UIManager::OnLevelReset.Raise();
        NextLevelButton::OnCollectCoinStart.Raise(20, nullptr);
        EXPECT_TRUE(Playing("Win"));
        EXPECT_TRUE(Playing("Loose"));
        EXPECT_TRUE(Playing("CollectingCash"));
        Frames(1);
        for (const LogCapture::Line& line : log.Lines())
            EXPECT_EQ(line.text.find("not found"), std::string::npos) << line.text;
    }
}
