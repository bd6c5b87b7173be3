// A level from the play button to its end and back to the farm, on the shared level UI, driven
// through the automation runner the way a player's fingers would.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/build_list.h"
#include "content/level_ui.h"
#include "core/coins/coin_balance.h"
#include "core/feedback/crash_impact.h"
#include "core/feedback/end_game_vfx.h"
#include "core/feedback/feedback_as_ui.h"
#include "core/feedback/health_feedback.h"
#include "core/feedback/loose_health_image.h"
#include "core/level/level_manager.h"
#include "core/level/level_test_support.h"
#include "core/level/loose_level_panel.h"
#include "core/level/next_level_button.h"
#include "core/level/reset_timer.h"
#include "core/level/timer.h"
#include "core/level/ui_manager.h"
#include "core/level/win_level_panel.h"
#include "level_scene_fixture.h"
#include "platform/automation/runner.h"
#include "platform/automation/script.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/runtime.h"
#include "platform/services/fake_ads.h"
#include "platform/services/house_ads.h"
#include "platform/services/joystick.h"
#include "platform/time.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "support/runtime_fixture.h"
#include "test_level_scene.h"

using namespace platform;

namespace {
// Notes when each level event is raised (in seconds of game time).
struct EventLog : Trackable {
    int started = 0, finished = 0, reset = 0, won = 0, lost = 0;
    // Stays at -1 until a finish is raised. A later finish overwrites it, so it holds the time of
    // the latest one.
    float finishedAt = -1;
    void Started() { ++started; }
    void Finished() {
        ++finished;
        finishedAt = Time::time();
    }
    void Reset() { ++reset; }
    void Won() { ++won; }
    void Lost() { ++lost; }
    // The events belong to the class, not to a UIManager object, so the log can be hooked up
    // before any scene is loaded, and its counts run on across the several loads some tests make.
    void Listen() {
        UIManager::OnLevelStarted.Subscribe(this, &EventLog::Started);
        UIManager::OnLevelFinished.Subscribe(this, &EventLog::Finished);
        UIManager::OnLevelReset.Subscribe(this, &EventLog::Reset);
        UIManager::OnLevelSuccesfullCompleted.Subscribe(this, &EventLog::Won);
        UIManager::OnLevelFailCompleted.Subscribe(this, &EventLog::Lost);
    }
};

class LevelFlow : public level_scene_test::LevelSceneTest {
  protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        // The configuration lives outside the fixture, so whatever an earlier test set would carry
        // over without this.
        test_level::config() = {};
        test_level::Register();
        // Two of five levels are done before the test begins, so the level under test is the
        // third. The objective must be in place before Load(), because the level's labels and bar
        // are checked against it right after loading.
        objective_ = level_test::PlayObjective("Milk", 2, 5);
        events_.Listen();
    }

    // Loads the test level and runs its first frame.
    content::LevelUI& Load() {
        // An EXPECT, since gtest's ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(rt().LoadSceneNow(test_level::kScene));
        Frames(1);
        return test_level::ui();
    }
    // A house ad network whose rewarded video lasts a second, in use before the level loads.
    static std::shared_ptr<LocalAdNetwork> UseHouseAds() {
        // Must run before Load(), so that the ads the level asks for while loading go to this
        // network. The caller keeps the pointer to step it with Flush() and to look at its card.
        auto house = std::make_shared<LocalAdNetwork>();
        house->rewardedSeconds = 1;
        AdNetwork::Use(house);
        return house;
    }
    // The play button, then the five scores that win the test level.
    static constexpr const char* kPlayAndWin =
        "tap PlayButton\ntap ScoreButton\ntap ScoreButton\ntap ScoreButton\ntap ScoreButton\n"
        "tap ScoreButton\n";
    // Counts a null pointer as not shown, and looks at the whole parent chain, so an active object
    // under a hidden parent is not shown either. A false result does not tell a missing object
    // from a hidden one.
    static bool Shown(const Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Shown(const SceneObject* o) { return o && o->activeInHierarchy(); }

    // Kept so that a test can read how far the objective has moved after the level ends.
    std::shared_ptr<GameplayObjectiveData> objective_;
    EventLog events_;
};
}  // namespace

TEST_F(LevelFlow, SetUpShowsWhatTheLevelUses) {
    struct Case {
        int ammo;
        bool timer;
        bool health;
        bool joystick;
    };
    // Everything off, then everything on. Both cases set a maximum health of 3, so the missing
    // hearts in the first come from playerHasHealth alone.
    const Case cases[] = {{0, false, false, false}, {3, true, true, true}};
    // An arbitrary id, set before the load and looked for on the fill of the progress bar below.
    GameProgress::ObjectiveFillSprite = 42;
    for (const Case& c : cases) {
        test_level::config().maxAmmo = c.ammo;
        test_level::config().hasTimer = c.timer;
        test_level::config().playerHasHealth = c.health;
        test_level::config().maxPlayerHealth = 3;
        test_level::config().ui.useJoystick = c.joystick;
        content::LevelUI& ui = Load();
        EXPECT_TRUE(Shown(ui.playButton));
        // No ammunition configured means no counter at all, rather than one that reads "x0".
        EXPECT_EQ(Shown(ui.ammoText), c.ammo > 0);
        if (c.ammo > 0) {
            EXPECT_EQ(ui.ammoText->text, "x3");
        }
        EXPECT_EQ(Shown(ui.timerText), c.timer);
        // The hearts container gets one child for each point of maximum health.
        EXPECT_EQ(ui.hearts->transform().childCount(), c.health ? 3 : 0);
        EXPECT_EQ(Shown(ui.joystick), c.joystick);
        EXPECT_EQ(ui.currentLevelText->text, "3");  // counter 2, read one-based
        EXPECT_EQ(ui.nextLevelText->text, "4");
        // The bar's full length is the five points that win the test level.
        EXPECT_FLOAT_EQ(ui.progressBar->maxValue(), 5.0f);
        EXPECT_EQ(ui.progressBar->fillRect()->gameObject()->GetComponent<Image>()->picture.id, 42u);
        EXPECT_FALSE(Shown(ui.winPanel));
        EXPECT_FALSE(Shown(ui.loosePanel));
        EXPECT_EQ(ui.coins->text->text, "300");
    }
}

TEST_F(LevelFlow, PlayHidesThePlayButtonAndStartsTheLevel) {
    content::LevelUI& ui = Load();
    Play("tap ScoreButton\n");
    EXPECT_FLOAT_EQ(Level().currentPlayerPoints(), 1.0f);  // scoring does not look at the state
    Play("tap PlayButton\nexpect-inactive PlayButton\n");
    EXPECT_EQ(events_.started, 1);
    EXPECT_TRUE(Level().IsLevelStarted());
    EXPECT_EQ(ui.ui->uiState, UIState::gameplay);
}

TEST_F(LevelFlow, WinPanelShowsOneSecondAfterTheBar) {
    // The tutorial starts at step 2, so that the win can be seen to move it to 3.
    GameProgress::tutorialData = std::make_shared<TutorialData>(2, false);
    GameProgress::ObjectiveIconSprite = 7;
    content::LevelUI& ui = Load();
    Play("tap PlayButton\n");
    // Direct calls let no frame pass, so the time read next is the moment of the winning fifth
    // point. Taps through the runner would move the clock on between the points.
    for (int i = 0; i < 5; ++i) Level().UpdatePlayerPoints();
    float scored = Time::time();
    EXPECT_TRUE(Level().IsLevelFinished());

    // The two steps bracket the 0.3 second delay between the last point and the finish: nothing at
    // 0.25 seconds, raised by 0.35.
    RunSeconds(0.25f);
    EXPECT_EQ(events_.finished, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(events_.finished, 1);
    EXPECT_EQ(events_.won, 1);
    // The event lands on a frame, not on the exact delay, hence a tolerance of two frames.
    EXPECT_NEAR(events_.finishedAt - scored, 0.3f, 2 * testing_support::kFrame);
    EXPECT_TRUE(GameProgress::lastLevelWin);
    EXPECT_FALSE(Shown(ui.settingsSlot));
    EXPECT_FALSE(Shown(ui.winPanel));

    LogCapture log;
    // The finish came about 0.3 seconds after the last point, so the panel is due at about 1.3.
    // This step reaches 1.25 and the next one 1.35.
    RunSeconds(0.9f);
    EXPECT_FALSE(Shown(ui.winPanel));
    RunSeconds(0.1f);
    ASSERT_TRUE(Shown(ui.winPanel));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "ACTIVATE WIN PANEL"));
    // The objective moved on: level 3 of 5, the slider catching up over half a second.
    EXPECT_EQ(objective_->progress, 3);
    EXPECT_EQ(ui.winPanel->winText->text, "Level 3");
    // The text follows the slider, which starts from the old count of 2, while the objective
    // itself already stands at 3.
    EXPECT_EQ(ui.winPanel->progressText->text, "lvl.2/5");
    EXPECT_EQ(ui.winPanel->ObjectiveSprite->picture.id, 7u);
    EXPECT_EQ(GameProgress::tutorialData->_currentStep, 3);  // the farm tutorial moves on
    RunSeconds(0.55f);
    EXPECT_FLOAT_EQ(ui.winPanel->progressSlider->value(), 3.0f);
    EXPECT_EQ(ui.winPanel->progressText->text, "lvl.3/5");
    EXPECT_FALSE(Shown(ui.loosePanel));
}

TEST_F(LevelFlow, RewardButtonsPayTheirCoinsAndReturnToTheFarm) {
    struct Case {
        const char* button;
        int coins;
    };
    // The plain reward is 20 coins, and watching the video makes it three times that.
    const Case cases[] = {{"NoThanksButton", 20}, {"RewardedButton", 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The pass before has credited its coins, so the balance is set back for the sums below.
        CoinManager::SetCoins(300);
        auto house = UseHouseAds();
        content::LevelUI& ui = Load();
        // Lets the ads asked for during the load arrive. A rewarded press with no video loaded
        // pays nothing, as a later test shows.
        house->Flush();
        // The panel shows about 1.3 seconds after the last score and "No thanks" accepts a press
        // 2.5 seconds later, at about 3.8, so four seconds make both buttons ready.
        Play(std::string(kPlayAndWin) + "wait 4\nexpect-active WinLevelPanel\n");
        Play(std::string("tap ") + c.button + "\n");
        // The rewarded card counts its second down on unscaled time, with the game stopped.
        house->Flush();
        Frames(1);
        // The 60 coin case is the rewarded one, and it alone puts up a card.
        EXPECT_EQ(house->card() != nullptr, c.coins == 60);
        // Steps frame by frame until the card lets the game run again. For "No thanks" the time
        // scale is already 1 and the loop is skipped. The bound keeps a card that stays up from
        // hanging the test.
        for (int i = 0; i < 120 && Time::timeScale() == 0.0f; ++i) {
            house->Flush();
            Frames(1);
        }
        house->Flush();
        Frames(1);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_TRUE(Shown(ui.collectCoins));
        // The coins are still flying; the balance changes when they land, not when the button is
        // pressed.
        EXPECT_EQ(CoinManager::numCoins, 300);
        // By 1.7 seconds the coins are credited and the fade has begun, but the level is still the
        // active scene. The farm follows within another 1.1.
        Play("wait 1.7\n");
        EXPECT_EQ(CoinManager::numCoins, 300 + c.coins);
        EXPECT_EQ(ui.coins->text->text, std::to_string(300 + c.coins));
        EXPECT_TRUE(Shown(ui.fadeImage));
        EXPECT_EQ(rt().activeScene(), test_level::kScene);
        Play("wait 1.1\nexpect-scene SCE_Home\n");
    }
}

TEST_F(LevelFlow, TheFirstRewardChosenStandsWhenTheOtherButtonIsPressed) {
    // The video is watched, and "No thanks" is tapped while its 60 coins fly; then the rewarded
    // button again. Only the 60 are paid.
    CoinManager::SetCoins(300);
    auto house = UseHouseAds();
    content::LevelUI& ui = Load();
    house->Flush();
    Play(std::string(kPlayAndWin) + "wait 4\ntap RewardedButton\n");
    // Waits for the video to end and the coins to set off. If the 200 frames run out first, the
    // assertion after the loop reports it.
    for (int i = 0; i < 200 && !Shown(ui.collectCoins); ++i) {
        house->Flush();
        Frames(1);
    }
    ASSERT_TRUE(Shown(ui.collectCoins));
    // Both extra presses fall within 0.6 seconds of the coins setting off, before they are
    // credited. The 1.2 seconds waited further down bring the total to 1.8, past the crediting.
    Play("wait 0.3\ntap NoThanksButton\nwait 0.3\ntap RewardedButton\n");
    house->Flush();
    Frames(1);
    EXPECT_EQ(house->card(), nullptr);  // no second video
    Play("wait 1.2\n");
    EXPECT_EQ(CoinManager::numCoins, 360);
    Play("wait 1.2\nexpect-scene SCE_Home\n");
    // Checked again in the farm, so a second payment that came late would show up too.
    EXPECT_EQ(CoinManager::numCoins, 360);
}

namespace {
// What the save file holds now, read back from storage.
std::shared_ptr<GameData> ReadSave() {
    // Dropping the copy in memory first makes sure that what comes back was loaded from storage. A
    // save read earlier stays valid for whoever still holds its pointer.
    PersistentData::InitialData.reset();
    PersistentData::LoadData();
    return PersistentData::InitialData;
}
}  // namespace

TEST_F(LevelFlow, ClosingOnTheWinPanelSavesTheRewardOwedAndCountsTheRunOnce) {
    // The last level of a run, two runs behind it. The app is paused on the win panel before any
    // reward is chosen, then while the video's reward is collected, then after it is credited.
    objective_ = level_test::PlayObjective("Milk", 4, 5, 2);
    CoinManager::SetCoins(300);
    auto house = UseHouseAds();
    content::LevelUI& ui = Load();
    house->Flush();
    // At 2.5 seconds the panel is up but "No thanks" does not accept a press yet, so no reward can
    // have been taken when the pause saves the game.
    Play(std::string(kPlayAndWin) + "wait 2.5\nexpect-active WinLevelPanel\npause\n");
    auto saved = ReadSave();
    ASSERT_TRUE(saved);
    // Captures the pointer by reference, so after each new ReadSave() it looks into the newest
    // save.
    auto savedObjective = [&] {
        return (*(*saved->gameProgressData->buildings)[0]->objectives)[0];
    };
    // 300 coins in hand plus the 20 that "No thanks" would pay.
    EXPECT_EQ(saved->coins, 320);  // the plain reward, owed
    // The fifth of five levels closes the run, so the counter is saved back at 0 with a reward
    // waiting to be claimed.
    EXPECT_EQ(savedObjective()->progress, 0);
    EXPECT_EQ(savedObjective()->timesCompleted, 2);  // counted when the farm's reward is taken
    EXPECT_TRUE(savedObjective()->hasRewardToClaim);
    EXPECT_EQ(CoinManager::numCoins, 300);  // the running game is unchanged

    Play("resume\nwait 1\ntap RewardedButton\n");
    for (int i = 0; i < 200 && !Shown(ui.collectCoins); ++i) {
        house->Flush();
        Frames(1);
    }
    ASSERT_TRUE(Shown(ui.collectCoins));
    Play("pause\n");
    saved = ReadSave();
    // Now the choice is known, so the save owes 300 + 60 instead of the plain 20, although the
    // coins are still in flight.
    EXPECT_EQ(saved->coins, 360);
    EXPECT_EQ(savedObjective()->timesCompleted, 2);
    Play("resume\nwait 1.7\npause\n");
    EXPECT_EQ(CoinManager::numCoins, 360);
    saved = ReadSave();
    EXPECT_EQ(saved->coins, 360);  // credited once, not owed again
    EXPECT_EQ(savedObjective()->timesCompleted, 2);
}

TEST_F(LevelFlow, NoThanksWaitsTwoAndAHalfSeconds) {
    content::LevelUI& ui = Load();
    Play("tap PlayButton\n");
    for (int i = 0; i < 5; ++i) Level().UpdatePlayerPoints();
    // The first tap comes about 2.55 seconds after the last point, which is 1.25 seconds into the
    // panel's life and too early for the button. The tap after the next wait comes at about 3.95,
    // past the 2.5 seconds.
    Play("wait 1.35\nexpect-active WinLevelPanel\nwait 1.2\ntap NoThanksButton\nwait 0.2\n");
    EXPECT_FALSE(Shown(ui.collectCoins));
    EXPECT_FALSE(ui.winPanel->NoThanksButton->interactable);
    Play("wait 1.2\ntap NoThanksButton\n");
    EXPECT_TRUE(Shown(ui.collectCoins));
}

TEST_F(LevelFlow, ARewardedPressBeforeTheVideoLoadedPaysNothing) {
    content::LevelUI& ui = Load();
    Play("tap PlayButton\n");
    for (int i = 0; i < 5; ++i) Level().UpdatePlayerPoints();
    Play("wait 2.5\ntap RewardedButton\nwait 3\n");
    // The ads asked for arrive long after the press. A press made too early is not honoured later,
    // so nothing is shown.
    ads_->Deliver();
    EXPECT_TRUE(ads_->shows().empty());
    EXPECT_EQ(ads_->loads().size(), 3u);  // interstitial, video, and the video again
    EXPECT_FALSE(Shown(ui.collectCoins));
    EXPECT_EQ(CoinManager::numCoins, 300);
    EXPECT_TRUE(Shown(ui.winPanel));
    EXPECT_EQ(rt().activeScene(), test_level::kScene);
}

TEST_F(LevelFlow, LossByHealthShowsWhenTheLastHeartHasFaded) {
    test_level::config().playerHasHealth = true;
    test_level::config().maxPlayerHealth = 3;
    content::LevelUI& ui = Load();
    Play("tap PlayButton\ntap HurtButton\n");
    // The third heart fades; the big animation reads 3, then 2.
    auto* drop = ui.hearts->looseHeathFeedback.get();
    ASSERT_NE(drop, nullptr);
    EXPECT_TRUE(Shown(drop));
    EXPECT_EQ(drop->currentHP_Text->text, "3");
    EXPECT_EQ(drop->nextHP_Text->text, "2");
    Play("wait 0.7\n");
    EXPECT_FALSE(Shown(drop));
    // Reads the image inside heart i, which is 1 for a heart still held and 0 for one lost. Hearts
    // are lost from the highest index down.
    auto heartAlpha = [&](int i) {
        return ui.hearts->transform()
            .GetChild(i)
            ->GetChildObject(0)
            ->GetComponent<Image>()
            ->alpha();
    };
    EXPECT_FLOAT_EQ(heartAlpha(2), 0.0f);
    EXPECT_FLOAT_EQ(heartAlpha(1), 1.0f);

    Play("tap HurtButton\n");
    // The last heart is taken by a direct call, so that the time read next is exactly when it
    // went.
    Level().LooseHealth();
    float lost = Time::time();
    EXPECT_TRUE(Level().IsLevelFinished());
    // Brackets the half second a loss by health waits before it is raised, longer than the 0.3
    // seconds of a win.
    RunSeconds(0.45f);
    EXPECT_EQ(events_.lost, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(events_.lost, 1);
    EXPECT_NEAR(events_.finishedAt - lost, 0.5f, 2 * testing_support::kFrame);
    EXPECT_FALSE(GameProgress::lastLevelWin);
    // The panel comes a second after the finish: due at about 1.5 seconds, and this step reaches
    // 1.6.
    RunSeconds(1.05f);
    EXPECT_TRUE(Shown(ui.loosePanel));
    EXPECT_FALSE(Shown(ui.winPanel));
    // A lost level leaves the objective where it was.
    EXPECT_EQ(objective_->progress, 2);
    // The panel says why; the lost hearts stay lost behind it until the retry starts.
    EXPECT_EQ(ui.loosePanel->reasonText->text, "Out of hearts!");
    RunSeconds(0.25f);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(heartAlpha(i), 0.0f) << i;
    // Brackets the five second retry countdown: still unrestored at 4.9 seconds, restored by 5.25.
    Play("tap RetryButton\nwait 4.9\n");
    EXPECT_FLOAT_EQ(heartAlpha(0), 0.0f);
    Play("wait 0.35\nexpect-active PlayButton\n");
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(heartAlpha(i), 1.0f) << i;
}

// A crash lands with an impact (a burst at the player, the camera jolted) and the loss panel
// follows sooner than for other losses.
TEST_F(LevelFlow, ACrashHasAnImpactAndThePanelFollowsPromptly) {
    content::LevelUI& ui = Load();
    // Makes the forced finish below count as a crash. It is set on the loaded level, so it has to
    // come after Load().
    Level().forcedLossReason = LossReason::obstacle;
    auto* impact = rt().FindComponent<CrashImpact>(true);
    ASSERT_TRUE(impact);
    Camera* cam = Camera::main();
    ASSERT_TRUE(cam);
    // The camera's resting place, taken before the crash so that both the jolt and the return can
    // be measured from it.
    const Vec3 still = cam->transform().localPosition();
    Play("tap PlayButton\n");
    Level().ForceLevelFinish();
    Frames(3);
    ASSERT_TRUE(impact->burst());
    auto* burst = impact->burst()->GetComponentInChildren<ParticleSystem>();
    ASSERT_TRUE(burst);
    EXPECT_TRUE(burst->IsAlive());
    EXPECT_GT(glm::length(cam->transform().localPosition() - still), 1e-3f);
    // Uses the manager's own constant, so the test follows the delay if it is changed.
    RunSeconds(UIManager::kCrashPanelDelaySeconds);
    EXPECT_TRUE(Shown(ui.loosePanel));
    RunSeconds(0.5f);
    EXPECT_LT(glm::length(cam->transform().localPosition() - still), 1e-4f);  // back in place
}

// The loss panel tells each way of losing apart, in words and a picture.
TEST_F(LevelFlow, TheLossPanelSaysWhyTheLevelWasLost) {
    struct Case {
        const char* name;
        LossReason forced;  // what a forced finish means in the level
        const char* moves;
        LossReason reason;
        const char* line;
    };
    // In the first three cases the forced reason differs from the expected one, which proves that
    // the level reports the real cause. The crash is the one case that takes its reason from the
    // forced finish.
    const Case cases[] = {
        {"last heart", LossReason::goods, "tap HurtButton\ntap HurtButton\n", LossReason::hearts,
         "Out of hearts!"},
        {"last heart to the countdown", LossReason::goods, "tap HurtButton\nwait 1.2\n",
         LossReason::time, "Out of time!"},
        {"out of ammunition", LossReason::obstacle, "tap ShootButton\ntap ShootButton\n",
         LossReason::goods, "Out of goods!"},
        {"a crash", LossReason::obstacle, "", LossReason::obstacle, "Crashed!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same small limits serve each case. With two hearts, one hit leaves the last for the
        // countdown to take after a second. With one round, the first shot spends it and the
        // second finds none.
        test_level::config().playerHasHealth = true;
        test_level::config().maxPlayerHealth = 2;
        test_level::config().maxAmmo = 1;
        test_level::config().hasTimer = true;
        test_level::config().timerSeconds = 1;
        content::LevelUI& ui = Load();
        Level().forcedLossReason = c.forced;
        // A countdown that takes a heart when it ends, as the cheese level's does.
        struct Clock : Trackable {
            void End() {
                // Looks the level up when the countdown ends, since each pass of the loop loads a
                // new one.
                if (LevelManager* level = LevelManager::Instance.get()) level->LooseHealth();
            }
        } clock;
        test_level::timer()->OnCountDownEnd.Subscribe(&clock, &Clock::End);
        Play("tap PlayButton\n");
        // Started after play, because a countdown that runs out before the level has started
        // raises no end event.
        test_level::timer()->StartCountDown();
        Play(c.moves);
        // An empty list of moves stands for the crash, which no button of the script brings about.
        if (!*c.moves) Level().ForceLevelFinish();
        EXPECT_EQ(Level().lossReason(), c.reason);
        // Long enough for the slowest of these losses: half a second to the finish, then a second
        // to the panel.
        Play("wait 2.2\nexpect-active LooseLevelPanel\n");
        EXPECT_EQ(ui.loosePanel->reasonText->text, c.line);
        ASSERT_TRUE(ui.loosePanel->reasonImage);
        EXPECT_TRUE(ui.loosePanel->reasonImage->picture);
        EXPECT_TRUE(Shown(ui.loosePanel->reasonImage.get()));
        // The clock is local to this pass of the loop, so it is taken off the event before it goes
        // out of scope.
        test_level::timer()->OnCountDownEnd.Unsubscribe(&clock, &Clock::End);
        // The retry forgets the reason.
        ui.ui->ResetLevel();
        EXPECT_EQ(Level().lossReason(), LossReason::none);
    }
}

TEST_F(LevelFlow, RunningOutOfAmmunitionLosesTheLevel) {
    test_level::config().maxAmmo = 2;
    content::LevelUI& ui = Load();
    // Two shots use up both rounds and the level still runs. It is the attempt to shoot with none
    // left that loses.
    Play("tap PlayButton\ntap ShootButton\ntap ShootButton\n");
    EXPECT_EQ(ui.ammoText->text, "x0");
    EXPECT_TRUE(Level().IsLevelStarted());
    Play("tap ShootButton\n");
    // Raised by the time the tap is over, without the half second that a loss by health waits.
    EXPECT_EQ(events_.lost, 1);
    EXPECT_EQ(ui.ui->uiState, UIState::loose);
    Play("wait 1.05\nexpect-active LooseLevelPanel\n");
}

TEST_F(LevelFlow, TheLevelFadesInAndItsEndPanelsTakeTapsAtOnce) {
    // With no rounds to begin with, a single tap on the shoot button is enough to lose.
    test_level::config().maxAmmo = 0;
    content::LevelUI& ui = Load();
    // The screen opens from black over a second, letting the play button through meanwhile.
    ASSERT_TRUE(Shown(ui.fadeImage));
    EXPECT_GT(ui.fadeImage->alpha(), 0.9f);
    Play("wait 0.5\n");
    EXPECT_GT(ui.fadeImage->alpha(), 0.2f);
    EXPECT_LT(ui.fadeImage->alpha(), 0.8f);
    // The tap lands half a second in, with the black still half there. The wait then passes the
    // end of the one second fade.
    Play("tap PlayButton\nwait 0.6\nexpect-inactive FadeImage\n");
    EXPECT_TRUE(Level().IsLevelStarted());
    // Lost; the loss panel's farm button works as soon as the panel shows.
    Play("tap ShootButton\nwait 1.05\nexpect-active LooseLevelPanel\nexpect-inactive FadeImage\n");
    Play("tap HomeButton\nwait 1.1\nexpect-scene SCE_Home\n");
}

TEST_F(LevelFlow, RetryCountdownBringsBackThePlayButtonWithTheLevelRestored) {
    test_level::config().playerHasHealth = true;
    test_level::config().maxPlayerHealth = 2;
    test_level::config().maxAmmo = 4;
    content::LevelUI& ui = Load();
    // Changes everything the retry must restore: one point scored, ammunition from 4 to 3, and
    // both hearts lost. The script stops two seconds into the five second countdown, so the fill
    // is partway.
    Play(
        "tap PlayButton\ntap ScoreButton\ntap ShootButton\ntap HurtButton\ntap HurtButton\n"
        "wait 2.6\nexpect-active LooseLevelPanel\ntap RetryButton\nwait 2\n");
    Image* fill = ui.retryCountdown->childImage.get();
    EXPECT_GT(fill->fillAmount(), 0.0f);
    EXPECT_LT(fill->fillAmount(), 1.0f);
    EXPECT_EQ(events_.reset, 0);
    // Brings the countdown to 5.05 seconds, just past its end, where the reset is raised.
    Play("wait 3.05\nexpect-active PlayButton\nexpect-inactive LooseLevelPanel\n");
    EXPECT_EQ(events_.reset, 1);
    EXPECT_EQ(Level().LevelState(), LevelState::levelPaused);
    EXPECT_FLOAT_EQ(Level().currentPlayerPoints(), 0.0f);
    EXPECT_EQ(Level().currentPlayerHealth(), 2);
    EXPECT_EQ(Level().currentPlayerAmmo(), 4);
    EXPECT_EQ(ui.ammoText->text, "x4");
    EXPECT_TRUE(Shown(ui.settingsSlot));
    // The reset restores the level but not this state, which stays at loose until play is pressed
    // again.
    EXPECT_EQ(ui.ui->uiState, UIState::loose);
    Play("wait 0.4\ntap PlayButton\n");
    EXPECT_FLOAT_EQ(ui.progressBar->value(), 0.0f);
    EXPECT_EQ(ui.ui->uiState, UIState::gameplay);
    EXPECT_TRUE(Level().IsLevelStarted());
}

TEST_F(LevelFlow, AResetStopsARunningRetryCountdown) {
    content::LevelUI& ui = Load();
    Play("tap PlayButton\n");
    Level().ForceLevelFinish();
    // Leaves the countdown one second into its five when the reset arrives.
    Play("wait 2.05\ntap RetryButton\nwait 1\n");
    ui.ui->ResetLevel();
    float left = ui.retryCountdown->childImage->fillAmount();
    // Longer than the four seconds the countdown had left. A countdown still running would raise a
    // second reset and move the fill.
    Play("wait 5\n");
    EXPECT_EQ(events_.reset, 1);
    EXPECT_FLOAT_EQ(ui.retryCountdown->childImage->fillAmount(), left);
}

TEST_F(LevelFlow, AForcedFinishAfterAWinRunsTheLossSequenceToo) {
    content::LevelUI& ui = Load();
    Play("tap PlayButton\n");
    for (int i = 0; i < 5; ++i) Level().UpdatePlayerPoints();
    Play("wait 1.4\n");
    ASSERT_TRUE(Shown(ui.winPanel));
    // A level that is already finished does not refuse a forced finish: the event is raised a
    // second time and the recorded win is overwritten.
    Level().ForceLevelFinish();
    EXPECT_EQ(ui.ui->uiState, UIState::loose);
    EXPECT_EQ(events_.finished, 2);
    EXPECT_FALSE(GameProgress::lastLevelWin);
    Play("wait 1.05\n");
    EXPECT_TRUE(Shown(ui.loosePanel));
}

TEST_F(LevelFlow, InterstitialOnEveryThirdFinishedLevel) {
    ads_->SetLoadOutcome(FakeAdNetwork::Outcome::Succeed);
    ads_->SetShowOutcome(FakeAdNetwork::Outcome::Succeed);
    // Running totals, not counts for each level: a show is added at the third and at the sixth.
    const size_t expected[] = {0, 0, 1, 1, 1, 2};
    for (int n = 0; n < 6; ++n) {
        Load();
        // The interstitial has to be loaded before the level ends, or there would be nothing to
        // show.
        ads_->Deliver();
        Play("tap PlayButton\n");
        // Odd n loses and even n wins, so the third level (n = 2) shows its ad after a win and the
        // sixth (n = 5) after a loss.
        if (n % 2)
            Level().ForceLevelFinish();  // lost levels count as well
        else
            for (int i = 0; i < 5; ++i) Level().UpdatePlayerPoints();
        Play("wait 0.4\n");
        ads_->Deliver();
        EXPECT_EQ(ads_->shows().size(), expected[n]) << "level " << n + 1;
    }
}

TEST_F(LevelFlow, AnInterstitialStopsTheClockAndTheSoundUntilClosed) {
    auto house = std::make_shared<LocalAdNetwork>();
    AdNetwork::Use(house);
    // Two finished levels already counted make this one the third, which is due an interstitial.
    AdManager::levelCount = 2;
    content::LevelUI& ui = Load();
    house->Flush();
    Play("frames 1\ntap PlayButton\n");
    for (int i = 0; i < 5; ++i) Level().UpdatePlayerPoints();
    Play("wait 0.35\n");
    house->Flush();
    Play("frames 2\nexpect-active AdCloseButton\n");
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(AudioListener::volume, 0.0f);
    // The runner's frames go on while game time stands still. The panel would be due a second
    // after the finish, so two seconds without it show that its delay is counted in game time.
    Play("wait 2\n");
    EXPECT_FALSE(Shown(ui.winPanel));  // the game waits behind the card
    Play("tap AdCloseButton\n");
    house->Flush();
    Play("frames 2\n");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(AudioListener::volume, 1.0f);
    // The panel's one second delay is still to run once the card is closed.
    Play("wait 1.05\nexpect-active WinLevelPanel\n");
}

TEST_F(LevelFlow, ASecondLoadDoesNotReachTheFirstLoadsListeners) {
    Load();
    // Kept for comparing addresses and not followed after the second load, which replaces that
    // level.
    LevelManager* first = LevelManager::Instance.get();
    int listeners = UIManager::OnLevelStarted.Count();
    int finishedListeners = UIManager::OnLevelFinished.Count();
    Load();
    LevelManager* second = LevelManager::Instance.get();
    EXPECT_NE(first, second);
    // Equal counts mean that the first load's listeners went as the second's came. Leftover ones
    // would make the number grow with each load.
    EXPECT_EQ(UIManager::OnLevelStarted.Count(), listeners);
    EXPECT_EQ(UIManager::OnLevelFinished.Count(), finishedListeners);
    Play("tap PlayButton\n");
    EXPECT_EQ(events_.started, 1);
    EXPECT_TRUE(second->IsLevelStarted());
}

TEST_F(LevelFlow, TimerCountsDownAndEndsOnlyWhileTheLevelRuns) {
    test_level::config().hasTimer = true;
    test_level::config().timerSeconds = 1.5f;
    content::LevelUI& ui = Load();
    struct Ends : Trackable {
        int n = 0;
        void End() { ++n; }
    } ends;
    Timer* timer = test_level::timer();
    timer->OnCountDownEnd.Subscribe(&ends, &Ends::End);
    // The countdown itself runs before play and reaches 0; it is the end event that is held back.
    timer->StartCountDown();  // before play
    RunSeconds(1.6f);
    EXPECT_EQ(ui.timerText->text, "0");
    EXPECT_EQ(ends.n, 0);

    Play("tap PlayButton\n");
    // Gives the timer its 1.5 seconds back. After 0.45 it has 1.05 left, shown as "1", and after
    // 1.55 in all it has ended once.
    timer->ResetTimer();
    timer->StartCountDown();
    RunSeconds(0.45f);
    EXPECT_EQ(ui.timerText->text, "1");
    RunSeconds(1.1f);
    EXPECT_EQ(ends.n, 1);
    EXPECT_FLOAT_EQ(timer->currentTime(), 0.0f);

    // The label rounds to the nearest whole number, with halves going to the even one: 4.5 gives 4
    // but 5.5 gives 6.
    const std::pair<float, const char*> rounding[] = {{4.5f, "4"}, {5.5f, "6"}, {2.4f, "2"}};
    for (auto [time, shown] : rounding) {
        ui.ui->UpdateTimer(time);
        EXPECT_EQ(ui.timerText->text, shown) << time;
    }
}

namespace {
class LevelFeedback : public LevelFlow {
  protected:
    static int WinTexts(const content::LevelUI& ui) {
        int n = 0;
        // Counts direct children by name; each comparison adds 0 or 1.
        for (SceneObject* c : ui.feedbackPanel->transform().children()) n += c->name == "WinText";
        return n;
    }
};
}  // namespace

TEST_F(LevelFeedback, WithoutHitChanceOnlyBadMovesShowABurst) {
    content::LevelUI& ui = Load();
    // Hits show their effects by chance, so zero rules them out altogether. Fails do not depend on
    // this value.
    ui.feedback->HitFeedbackProbability = 0;
    Play("tap PlayButton\n");
    for (int i = 0; i < 10; ++i) LevelManager::OnHit.Raise();
    EXPECT_TRUE(ui.feedback->hitVFXs().empty());
    EXPECT_TRUE(ui.feedback->textVFXs().empty());
    LevelManager::OnFail.Raise();
    ASSERT_EQ(ui.feedback->failVFXs().size(), 1u);
    // The pointer is used again after the burst has left the list, which works because a spent
    // burst is switched off and not destroyed.
    SceneObject* burst = ui.feedback->failVFXs().front().get();
    EXPECT_TRUE(burst->activeSelf());
    // In front of the camera at the spawn point's depth.
    EXPECT_NEAR(burst->transform().position().z, 0.0f, 1e-3f);
    RunSeconds(1.5f);  // its particles have died
    EXPECT_TRUE(ui.feedback->failVFXs().empty());
    EXPECT_FALSE(burst->activeSelf());
}

TEST_F(LevelFeedback, PraiseTextsGoBackInTheOrderTheyWereShown) {
    content::LevelUI& ui = Load();
    Play("tap PlayButton\n");
    // Whether a hit brings a text is a matter of chance, so hits are raised until the list grows
    // by one, up to 50 times. New texts join at the back, which is where the one just shown is
    // found.
    auto showText = [&] {
        size_t before = ui.feedback->textVFXs().size();
        for (int i = 0; i < 50 && ui.feedback->textVFXs().size() == before; ++i)
            LevelManager::OnHit.Raise();
        EXPECT_EQ(ui.feedback->textVFXs().size(), before + 1);
        return ui.feedback->textVFXs().back().get();
    };
    SceneObject* first = showText();
    EXPECT_EQ(first->transform().parentObject(), ui.feedbackPanel);
    RunSeconds(0.5f);
    SceneObject* second = showText();
    // The first text is now 1.6 seconds old and gone, while the second is 1.1 seconds old and
    // still up. Another half second ends that one as well.
    RunSeconds(1.1f);  // the first one's pop, turn and fade are over
    ASSERT_EQ(ui.feedback->textVFXs().size(), 1u);
    EXPECT_EQ(ui.feedback->textVFXs().front().get(), second);
    EXPECT_FALSE(first->activeSelf());
    // Its animation changed the scale and colour, so both must be back at their starting values
    // before the text can be shown again.
    EXPECT_EQ(first->transform().localScale(), Vec3(1));
    EXPECT_EQ(first->GetComponent<Text>()->color, Vec4(1));
    EXPECT_TRUE(second->activeSelf());
    RunSeconds(0.5f);
    EXPECT_TRUE(ui.feedback->textVFXs().empty());
}

TEST_F(LevelFeedback, AWonLevelShowsConfettiAndAWinTextUntilPlayAgain) {
    content::LevelUI& ui = Load();
    Play("tap PlayButton\n");
    // A loss first, to show that the effects belong to winning and not to any finish.
    Level().ForceLevelFinish();
    EXPECT_FALSE(ui.winEffects->confetti);
    EXPECT_EQ(WinTexts(ui), 0);

    Load();
    content::LevelUI& again = test_level::ui();
    Play("tap PlayButton\n");
    for (int i = 0; i < 5; ++i) Level().UpdatePlayerPoints();
    // Just past the 0.3 seconds to the finish and well before the panel, so the effects come with
    // the finish itself.
    Play("wait 0.35\n");
    ASSERT_TRUE(again.winEffects->confetti);
    EXPECT_TRUE(again.winEffects->confetti->isPlaying());
    EXPECT_EQ(WinTexts(again), 1);
    again.ui->PlayLevel();
    Frames(1);
    EXPECT_FALSE(again.winEffects->confetti);
}
