/*
 * Checks how level numbers that grow without limit are mapped onto a fixed set of level scenes,
 * first through the plain function and then through real scene loads. With m one less than the
 * scene count, level n uses scene (n - 1) % m + 1, so with eight scenes level 13 gives 12 % 7 + 1
 * = 6.
 */
#include "core/flow/set_up_game.h"

#include <gtest/gtest.h>

#include "core/level/level_manager.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "support/runtime_fixture.h"

using namespace platform;

TEST(SetUpGame, LevelNumbersWrapOntoTheLevelScenes) {
    struct Case {
        int level, scene;
    };
    // Eight scenes in the build: m = 7.
    const Case cases[] = {{1, 1},  {6, 6},  {7, 7},  {8, 1}, {13, 6},
                          {14, 7}, {15, 1}, {21, 7}, {22, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(SetUpGame::LevelSceneNumber(c.level, 8), c.scene) << c.level;
    // Three scenes: m = 2.
    EXPECT_EQ(SetUpGame::LevelSceneNumber(2, 3), 2);
    EXPECT_EQ(SetUpGame::LevelSceneNumber(3, 3), 1);
    EXPECT_EQ(SetUpGame::LevelSceneNumber(4, 3), 2);
}

class SetUpGameScenes : public testing_support::RuntimeTest {};

TEST_F(SetUpGameScenes, LoadLevelLoadsTheMappedSceneAndRelativeLevelUsesTheBuildList) {
    // Only the names and the count of eight matter, so the builders are empty. With m = 7, level 9
    // maps to scene 2.
    for (const char* name : {"SCE_Boot", "SCE_Home", "SCE_Level1", "SCE_Level2", "SCE_Level3",
                             "SCE_Level4", "SCE_Level5", "SCE_Level6"})
        rt().RegisterScene(name, [] {});
    SceneObject* o = rt().CreateObject("Boot");
    SetUpGame* s;
    {
        BuildScope scope;  // construct only: the start-up step is not under test here
        s = o->AddComponent<SetUpGame>();
        o->SetActive(false);
    }
    rt().DontDestroyOnLoad(o);  // outlives the scene loads below
    s->LoadLevel(9);
    Frames(1);
    EXPECT_EQ(rt().activeScene(), "SCE_Level2");
    LogCapture log;
    s->LoadLevel(7);  // scene 7 is not in this build: an error, nothing changes
    Frames(1);
    EXPECT_EQ(rt().activeScene(), "SCE_Level2");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SCE_Level7"));

    LevelManager::currentLevel = 3;
    LevelManager::timesLevelCompleted = 0;
    EXPECT_EQ(LevelManager::GetRelativeCurrentLevel(), 3);
    // Level 10 after one completed round is level 3 again, since 10 - 7 = 3.
    LevelManager::currentLevel = 10;
    LevelManager::timesLevelCompleted = 1;
    EXPECT_EQ(LevelManager::GetRelativeCurrentLevel(), 3);
}
