// The level state: creation from the objective being played, scoring, health, ammunition, reset.
#include "core/level/level_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/level/level_test_support.h"
#include "core/level/ui_manager.h"
#include "platform/camera.h"
#include "platform/runtime.h"
#include "platform/ui/ui_builders.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {
// Listens to both level events and counts them. Being Trackable is what the subscriptions in SetUp
// rely on.
struct Counter : Trackable {
    int hits = 0, fails = 0;
    std::vector<LevelState> statesAtHit;
    void Hit() {
        ++hits;
        // The state is read during the callback, not after it, so a test can tell whether the
        // level had already changed state when OnHit was raised.
        statesAtHit.push_back(LevelManager::Instance->LevelState());
    }
    void Fail() { ++fails; }
};

class LevelManagerTest : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        dir_ = level_test::UseFreshDataFolder();
        // The objective played by default: level 2, five points to reach, completed once before.
        // The expected numbers in the tests below derive from these values.
        objective_ = level_test::PlayObjective("Milk", 2, 5, 1);
        LevelManager::OnHit.Subscribe(&counter_, &Counter::Hit);
        LevelManager::OnFail.Subscribe(&counter_, &Counter::Fail);
    }
    // The data folder goes last, once the runtime that saves into it has been torn down.
    void TearDown() override {
        RuntimeTest::TearDown();
        std::filesystem::remove_all(dir_);
    }

    // A camera at z -10, a spawn point at z 5, a player, the level manager (set up by `tune`)
    // and a level UI with an ammunition text.
    template <class Tune>
    LevelManager* Build(Tune tune) {
        // Tuning happens after AddComponent but still inside this scope, and the manager's
        // starting values follow it: with maxPlayerHealth tuned to 3, the current health is 3 as
        // soon as Build returns, without a frame.
        BuildScope scope;
        SceneObject* cam = rt().CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        cam->transform().SetPosition(Vec3(0, 3, -10));
        SceneObject* spawn = rt().CreateObject("Spawn");
        spawn->transform().SetPosition(Vec3(1, 0, 5));
        rt().CreateObject("Truck")->tag = "Player";
        auto* level = rt().CreateObject("LevelManager")->AddComponent<LevelManager>();
        level->spawnPoint = spawn;
        tune(*level);
        Canvas* canvas = ui::MakeCanvas("LevelUI");
        ui_ = canvas->gameObject()->AddComponent<UIManager>();
        ui_->ammoText = ui::MakeText(canvas, "AmmoText", "", ui::kTop, ui::kTop, {0, 0}, {200, 80});
        return level;
    }
    LevelManager* Build() {
        return Build([](LevelManager&) {});
    }
    // Raises the event that starts the level, with no button involved; the state moves from
    // levelPaused to levelStarted.
    static void Play() { UIManager::OnLevelStarted.Raise(); }

    Counter counter_;
    UIManager* ui_ = nullptr;
    std::shared_ptr<GameplayObjectiveData> objective_;
    std::filesystem::path dir_;
};
}  // namespace

TEST_F(LevelManagerTest, CreationReadsTheObjectiveBeingPlayedAndTheScene) {
    // Set to true beforehand so that the last check shows creation clearing the previous result.
    GameProgress::lastLevelWin = true;
    LevelManager* level = Build([](LevelManager& l) {
        l.maxPlayerHealth = 3;
        l.maxAmmo = 4;
    });
    EXPECT_EQ(LevelManager::Instance.get(), level);
    EXPECT_EQ(level->LevelState(), LevelState::levelPaused);
    EXPECT_EQ(LevelManager::currentLevel, 2);
    EXPECT_EQ(LevelManager::timesLevelCompleted, 1);
    // The distance along z from the camera at -10 to the spawn point at 5. The offsets in x and y
    // do not count, or the result would exceed 15.
    EXPECT_FLOAT_EQ(level->distanceToCamera(), 15.0f);
    ASSERT_NE(level->playerRef(), nullptr);
    // The player is found by its tag; the object's name is different on purpose.
    EXPECT_EQ(level->playerRef()->name, "Truck");
    EXPECT_EQ(level->currentPlayerHealth(), 3);
    EXPECT_EQ(level->currentPlayerAmmo(), 4);
    EXPECT_FALSE(GameProgress::lastLevelWin);
}

TEST_F(LevelManagerTest, ASecondLevelManagerRemovesItself) {
    LevelManager* first = Build();
    LevelManager* second = nullptr;
    {
        BuildScope scope;
        second = rt().CreateObject("Another")->AddComponent<LevelManager>();
    }
    Frames(1);
    EXPECT_EQ(LevelManager::Instance.get(), first);
    // Only the component goes: the object is still found, with nothing left on it. The first
    // manager stays the Instance and still reacts to the start of the level.
    EXPECT_TRUE(rt().Find("Another")->components().empty());
    (void)second;
    Play();
    EXPECT_TRUE(first->IsLevelStarted());
}

TEST_F(LevelManagerTest, ObjectivePointsScaleWithCompletedRunsHalvesToEven) {
    struct Case {
        bool increment;
        float perRun;
        int runs;
        int expected;
    };
    // The goal is 5 plus the increment times the completed runs, with halves going to the even
    // number: 6.5 becomes 6, 9.5 becomes 10 and 5.5 becomes 6. Rounding halves up would turn the
    // first into 7, and rounding them down the second into 9. Without the increment flag the runs
    // are ignored.
    const Case cases[] = {{true, 1.5f, 1, 6},
                          {true, 1.5f, 3, 10},
                          {true, 1.5f, 0, 5},
                          {true, 0.5f, 1, 6},
                          {false, 1.5f, 3, 5}};
    for (const Case& c : cases) {
        // Without the reset the manager of the previous case would still be the Instance, and the
        // new one would remove itself.
        Runtime::Reset();  // a fresh process: the objective is played again
        objective_ = level_test::PlayObjective("Milk", 2, 5, 1);
        objective_->timesCompleted = c.runs;
        LevelManager* level = Build([&](LevelManager& l) {
            l.IncrementObjectiveByLevel = c.increment;
            l.ObjectiveIncrement = c.perRun;
        });
        EXPECT_EQ(level->GetObjetivePoints(), c.expected) << c.perRun << " x " << c.runs;
    }
}

TEST_F(LevelManagerTest, TheFinishingPointIsSeenByOnHitListeners) {
    LevelManager* level = Build();
    Play();
    for (int i = 0; i < 5; ++i) level->UpdatePlayerPoints();
    ASSERT_EQ(counter_.statesAtHit.size(), 5u);
    EXPECT_EQ(counter_.statesAtHit[3], LevelState::levelStarted);
    // The fifth point reaches the goal of 5, and the state changes before OnHit is raised, so
    // listeners already see the level as finished.
    EXPECT_EQ(counter_.statesAtHit[4], LevelState::levelFinished);
    // Points after the end still count and still raise.
    level->UpdatePlayerPoints();
    EXPECT_FLOAT_EQ(level->currentPlayerPoints(), 6.0f);
    EXPECT_EQ(counter_.hits, 6);
}

TEST_F(LevelManagerTest, PointsByAmountRaiseTheirFeedbackType) {
    LevelManager* level = Build();
    Play();
    level->UpdatePlayerPointsBy(0.5f, FeedbackType::hit);
    level->UpdatePlayerPointsBy(0.5f, FeedbackType::hit);
    level->UpdatePlayerPoints();
    EXPECT_FLOAT_EQ(level->currentPlayerPoints(), 2.0f);
    EXPECT_EQ(counter_.hits, 3);
    // The type chooses only the event; the points are added in each case. A fail adds 1 and raises
    // OnFail, none adds 1 and raises neither, so the total goes from 2 to 4, still under the goal
    // of 5.
    level->UpdatePlayerPointsBy(1, FeedbackType::fail);
    level->UpdatePlayerPointsBy(1, FeedbackType::none);
    EXPECT_EQ(counter_.hits, 3);
    EXPECT_EQ(counter_.fails, 1);
    EXPECT_FLOAT_EQ(level->currentPlayerPoints(), 4.0f);
    EXPECT_FALSE(level->IsLevelFinished());
}

// Two separate guards are tried: a level that has not started, and one that runs but has
// playerHasHealth off. Neither loses health nor raises OnFail.
TEST_F(LevelManagerTest, HealthIsLostOnlyWhileALevelWithHealthRuns) {
    LevelManager* withHealth = Build([](LevelManager& l) { l.maxPlayerHealth = 3; });
    withHealth->LooseHealth();  // before play
    EXPECT_EQ(withHealth->currentPlayerHealth(), 3);
    EXPECT_EQ(counter_.fails, 0);

    Runtime::Reset();
    LevelManager* noHealth = Build([](LevelManager& l) {
        l.maxPlayerHealth = 3;
        l.playerHasHealth = false;
    });
    Play();
    noHealth->LooseHealth();
    EXPECT_EQ(noHealth->currentPlayerHealth(), 3);
    EXPECT_EQ(counter_.fails, 0);
}

TEST_F(LevelManagerTest, TheLastHealthPointFinishesTheLevel) {
    LevelManager* level = Build([](LevelManager& l) { l.maxPlayerHealth = 3; });
    Play();
    level->LooseHealth();
    level->LooseHealth();
    EXPECT_TRUE(level->IsLevelStarted());
    level->LooseHealth();
    EXPECT_EQ(counter_.fails, 3);
    EXPECT_EQ(level->currentPlayerHealth(), 0);
    EXPECT_TRUE(level->IsLevelFinished());
    level->LooseHealth();  // finished: nothing more
    EXPECT_EQ(counter_.fails, 3);
    // Raises OnFail even though the level is finished, and leaves health at 0 rather than taking
    // it below.
    level->FailWithNoHealth();
    EXPECT_EQ(counter_.fails, 4);
    EXPECT_EQ(level->currentPlayerHealth(), 0);
}

TEST_F(LevelManagerTest, AmmunitionEndsTheLevelOnTheAttemptPastZero) {
    LevelManager* level = Build([](LevelManager& l) { l.maxAmmo = 2; });
    Frames(1);
    EXPECT_EQ(ui_->ammoText->text, "x2");
    Play();
    level->ReduceAmmo();
    level->ReduceAmmo();
    EXPECT_EQ(ui_->ammoText->text, "x0");
    EXPECT_TRUE(level->IsLevelStarted());
    // Two shots bring the count from 2 to 0 with the level still running, so the last one can
    // still score. The third attempt finds nothing to spend and ends the level as lost, with the
    // text still at x0.
    level->ReduceAmmo();
    EXPECT_TRUE(level->IsLevelFinished());
    EXPECT_EQ(ui_->ammoText->text, "x0");
    EXPECT_EQ(ui_->uiState, UIState::loose);
    EXPECT_FALSE(GameProgress::lastLevelWin);
}

TEST_F(LevelManagerTest, ResetRestoresTheStartButKeepsTheScaledObjective) {
    LevelManager* level = Build([](LevelManager& l) {
        l.maxPlayerHealth = 2;
        l.maxAmmo = 3;
        l.IncrementObjectiveByLevel = true;
        l.ObjectiveIncrement = 2;
    });
    Play();
    level->UpdatePlayerPoints();
    level->LooseHealth();
    level->ReduceAmmo();
    UIManager::OnLevelReset.Raise();
    EXPECT_EQ(level->LevelState(), LevelState::levelPaused);
    EXPECT_FLOAT_EQ(level->currentPlayerPoints(), 0.0f);
    EXPECT_EQ(level->currentPlayerHealth(), 2);
    EXPECT_EQ(level->currentPlayerAmmo(), 3);
    EXPECT_EQ(ui_->ammoText->text, "x3");
    // The objective was scaled at creation to 5 + 2 x 1 = 7. Reset restores points, health and
    // ammunition but neither returns it to 5 nor scales it again to 9.
    EXPECT_EQ(level->GetObjetivePoints(), 7);
}

TEST_F(LevelManagerTest, PauseAndQuitSaveTheProgress) {
    Build();
    Frames(1);
    rt().AppPause(true);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "save.dat"));
    // The file written by the pause is deleted so that finding it again proves quitting saves by
    // itself.
    std::filesystem::remove(dir_ / "save.dat");
    rt().AppQuit();
    EXPECT_TRUE(std::filesystem::exists(dir_ / "save.dat"));
}
