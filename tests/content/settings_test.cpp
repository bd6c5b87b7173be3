// The settings panel on the farm and in the levels, the level haptics, the promotional clip, and
// the launch report, played through the scenes as a player would.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/version.h"
#include "audio/audio_manager.h"
#include "audio/scene_audio.h"
#include "content/farm_fixture.h"
#include "content/sound_set.h"
#include "core/level/level_manager.h"
#include "core/level/level_test_support.h"
#include "core/level/ui_manager.h"
#include "platform/log.h"
#include "platform/media/audio_source.h"
#include "platform/media/mesh.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/particle_system.h"
#include "platform/media/video_player.h"
#include "platform/prefs.h"
#include "platform/services/analytics.h"
#include "platform/services/haptics.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builders.h"
#include "services/analytics/game_analytics_manager.h"
#include "services/haptics/haptics.h"
#include "services/promo/play_more_games.h"
#include "services/settings/settings_ui.h"
#include "shared/player_choices.h"

using namespace platform;
namespace ui = platform::ui;

namespace {
// Drives the settings switches through scripted taps or direct calls, then checks the effect in
// the audio manager, the haptic service, the text scale, the stored preferences or the pictures
// shown. The switch map, the haptics flag, the text scale and the chosen services are static and
// outlive a scene, so SetUp and TearDown put them back around each test. With the map empty, the
// first panel to load fills it from the store; later panels take their positions from the map.
class SettingsTest : public farm_test::FarmTest {
  protected:
    void SetUp() override {
        FarmTest::SetUp();
        SettingsUI::settings.clear();
        HapticService::SetHapticsActive(true);
        // The fixture keeps its own pointer to the headless service, so that tests can read back
        // what was played.
        haptics_ = std::make_shared<HeadlessHaptics>();
        HapticService::Use(haptics_);
        TutorialDone();
    }
    void TearDown() override {
        FarmTest::TearDown();
        Text::SetScale(1);
        SettingsUI::settings.clear();
        HapticService::SetHapticsActive(true);
        HapticService::Use(nullptr);
        AnalyticsService::Use(nullptr);
    }
    static SettingsButtonSlider* Switch(const std::string& name) {
        return Widget<SettingsButtonSlider>(name);
    }
    // Needs a loaded scene with an audio manager. An entry without a source counts as not playing,
    // and so does an unknown name.
    static bool Playing(const std::string& name) {
        AudioManager* m = AudioManager::_Instance.get();
        for (auto* list : {&m->_sounds, &m->_musics})
            for (::Audio& a : *list)
                if (a.nameID == name) return a.source && a.source->isPlaying();
        return false;
    }
    std::shared_ptr<HeadlessHaptics> haptics_;
};
}  // namespace

TEST_F(SettingsTest, FirstPanelOfTheRunFillsTheMapFromTheStoreAndHidesItself) {
    OpenFarm();
    // Nothing stored yet: music, sounds and vibration on, the accessibility options off.
    EXPECT_EQ(SettingsUI::settings, (std::map<std::string, bool>{{"ColourSafe", false},
                                                                 {"Haptics", true},
                                                                 {"LargerText", false},
                                                                 {"Music", true},
                                                                 {"ReducedMotion", false},
                                                                 {"Sounds", true}}));
    EXPECT_EQ(Switch("LargerTextSwitch")->slider->value(), 0);
    EXPECT_EQ(Switch("MusicSwitch")->slider->value(), 1);
    EXPECT_FALSE(Active("SettingsButton/SettingsPanel"));
    Script(
        "tap SettingsButton\nexpect-active MusicSwitch\ntap SettingsButton\n"
        "expect-inactive SettingsPanel\n");
}

TEST_F(SettingsTest, SwitchAnimatesAppliesItsEffectAndIgnoresAPressWhileMoving) {
    OpenFarm();
    EXPECT_TRUE(Playing("FarmMusic"));
    int raised = 0;
    bool last = true;
    // The subscriber is a plain function pointer and cannot capture locals. It reaches the
    // counters through these static pointers, which are aimed at this run's variables.
    static int* raisedPtr;
    static bool* lastPtr;
    raisedPtr = &raised;
    lastPtr = &last;
    SettingsButtonSlider::OnSettingActivate.Subscribe(+[](std::string, bool on) {
        ++*raisedPtr;
        *lastPtr = on;
    });
    Script("tap SettingsButton\n");
    SettingsButtonSlider* music = Switch("MusicSwitch");
    // Called directly rather than tapped, so that the second press lands three frames later, while
    // the knob is still on its way.
    music->DoFillOrEmpty();
    Frames(3);
    music->DoFillOrEmpty();  // still moving: nothing changes
    // Counts the raises since the subscription above, not those made while the farm loaded. The
    // last one carried false.
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(last);
    // Had the second press been accepted, the switch would have flipped back to true.
    EXPECT_FALSE(music->_active);
    // Long enough for the movement to end, so the knob's resting place and its picture can be
    // checked.
    RunSeconds(0.3f);
    EXPECT_EQ(music->slider->value(), 0);
    EXPECT_NEAR(music->checkRect->anchorMin().x, music->minX, 1e-4f);
    EXPECT_EQ(music->check->picture, music->offSprite);
    EXPECT_FALSE(AudioManager::_Instance->musicEnabled);
    EXPECT_FALSE(SettingsUI::settings["Music"]);
    EXPECT_EQ(AudioManager::_Instance->_musics[0].source->effectiveGain(), 0);  // silent at once

    // With the movement over, a press is accepted again and turns the music back on.
    music->DoFillOrEmpty();
    RunSeconds(0.3f);
    EXPECT_TRUE(music->_active);
    EXPECT_EQ(music->check->picture, music->onSprite);
    EXPECT_TRUE(AudioManager::_Instance->musicEnabled);
}

TEST_F(SettingsTest, SwitchPositionsSurviveASceneChangeWithoutAnimation) {
    OpenFarm();
    Script("tap SettingsButton\ntap MusicSwitch\ntap SoundsSwitch\nwait 0.5\n");
    EXPECT_FALSE(AudioManager::_Instance->musicEnabled);
    // Started before the load because the level asks for its music as it starts, and the warning
    // must be caught.
    LogCapture log;
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Level2"));
    Frames(1);
    EXPECT_EQ(Switch("MusicSwitch")->slider->value(), 0);  // shown off from the first frame
    EXPECT_EQ(Switch("SoundsSwitch")->slider->value(), 0);
    EXPECT_EQ(Switch("HapticsSwitch")->slider->value(), 1);
    EXPECT_FALSE(Switch("MusicSwitch")->_active);
    // The level's music asks the registry and stays silent; so does a hit.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Musics are disabled"));
    EXPECT_FALSE(Playing("LevelMusic"));
    LevelManager::OnHit.Raise();
    EXPECT_FALSE(Playing("Ding1"));
    // Switched back on in the level: the next hit is heard.
    Script("tap SettingsButton\ntap SoundsSwitch\nwait 0.5\n");
    // A second hit is needed: the earlier one was refused while sounds were off, and nothing kept
    // it for later.
    LevelManager::OnHit.Raise();
    EXPECT_TRUE(Playing("Ding1"));
}

// Every switch pressed on the farm, the app quit and launched again from the same data folder:
// each choice is back, applied before the first sound and shown by the next panels.
TEST_F(SettingsTest, EveryChoiceLastsAcrossAQuitAndALaunch) {
    // The first three start on and the last three start off, so one tap on each moves all six away
    // from their defaults.
    const char* const switches[] = {"MusicSwitch",      "SoundsSwitch",        "HapticsSwitch",
                                    "LargerTextSwitch", "ReducedMotionSwitch", "ColourSafeSwitch"};
    OpenFarm();
    Script("tap SettingsButton\n");
    for (const char* name : switches) Script(std::string("tap ") + name + "\n");
    Script("wait 0.5\nquit\n");
    // Checked before the restart, to show that the switches had taken effect in the first run.
    EXPECT_FALSE(HapticService::hapticsActive());
    EXPECT_FLOAT_EQ(Text::scale(), PlayerChoices::kLargerTextScale);

    // A new launch: fresh runtime and stores, switches forgotten, effects back at their defaults.
    Restart();
    // These statics survive the restart. Left alone, they would still hold the first run's
    // choices, and the checks below could pass without anything being read from the store.
    SettingsUI::settings.clear();
    HapticService::SetHapticsActive(true);
    Text::SetScale(1);
    Prefs::Reload();
    LogCapture log;
    // Starts at the boot scene, as a launch does, and gives it a second to reach the farm.
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Boot"));
    RunSeconds(1.0f);
    ASSERT_EQ(rt().activeScene(), "SCE_Home");
    EXPECT_FALSE(AudioManager::_Instance->musicEnabled);
    EXPECT_FALSE(AudioManager::_Instance->soundsEnabled);
    EXPECT_FALSE(Playing("FarmMusic"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Musics are disabled"));
    EXPECT_FALSE(HapticService::hapticsActive());
    EXPECT_FLOAT_EQ(Text::scale(), PlayerChoices::kLargerTextScale);
    EXPECT_TRUE(PlayerChoices::ReducedMotion());
    EXPECT_TRUE(PlayerChoices::ColourSafe());
    for (const char* name : switches) {
        SettingsButtonSlider* sw = Switch(name);
        ASSERT_TRUE(sw) << name;
        // Each switch shows the opposite of its default: music, sounds and haptics at 0, the three
        // accessibility options at 1. The names are compared as strings because comparing two char
        // pointers would compare addresses.
        EXPECT_EQ(sw->slider->value(), name == std::string("MusicSwitch") ||
                                               name == std::string("SoundsSwitch") ||
                                               name == std::string("HapticsSwitch")
                                           ? 0
                                           : 1)
            << name;
    }
    // Switched back in a level, the choice is stored again at once.
    level_test::PlayObjective("Milk", 0, 2);
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Level2"));
    Frames(1);
    EXPECT_EQ(Switch("LargerTextSwitch")->slider->value(), 1);
    Script("tap SettingsButton\ntap LargerTextSwitch\nwait 0.5\n");
    EXPECT_FLOAT_EQ(Text::scale(), 1.0f);
    // Reloading makes the next reads come from the store, so the tap must have saved the choice
    // without a quit.
    Prefs::Reload();
    EXPECT_FALSE(PlayerChoices::LargerText());
    // The fallback is 1, so a 0 can only be the stored choice. It also shows that changing the
    // text size left the music choice alone.
    EXPECT_EQ(Prefs::GetInt("settings.Music", 1), 0);
}

TEST_F(SettingsTest, HapticsPlayOnHitAndFailOnlyWhileSwitchedOn) {
    LevelManager::currentLevel = 4;
    LevelManager::timesLevelCompleted = 0;
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Level2"));
    Frames(1);
    Haptics* haptics = rt().FindComponent<Haptics>();
    ASSERT_TRUE(haptics);
    // Set again after the load, so that the hit below sees level 4 whatever the load did to the
    // value.
    LevelManager::currentLevel = 4;
    LevelManager::OnHit.Raise();
    LevelManager::OnFail.Raise();
    // An assertion, because the lines below index both entries.
    ASSERT_EQ(haptics_->played().size(), 2u);
    EXPECT_EQ(haptics_->played()[0].type, HapticType::MediumImpact);
    EXPECT_FALSE(haptics_->played()[0].options.vibrateWithoutPatterns);
    EXPECT_TRUE(haptics_->played()[0].options.rumbleOnControllers);
    EXPECT_EQ(haptics_->played()[1].type, HapticType::Warning);
    // Outside 1..6 the last hit pattern stays.
    for (int level : {0, 7}) {
        LevelManager::currentLevel = level;
        LevelManager::OnHit.Raise();
        EXPECT_EQ(haptics_->played().back().type, HapticType::MediumImpact);
    }
    // Back in range, the pattern changes from MediumImpact to Success, so the repeats above were
    // not simply the pattern of every level.
    LevelManager::currentLevel = 1;
    LevelManager::OnHit.Raise();
    EXPECT_EQ(haptics_->played().back().type, HapticType::Success);

    // Emptied before the switch is tapped, so the final check also covers the tap itself.
    haptics_->Clear();
    Script("tap SettingsButton\ntap HapticsSwitch\nwait 0.5\n");
    EXPECT_FALSE(HapticService::hapticsActive());
    LevelManager::OnHit.Raise();
    LevelManager::OnFail.Raise();
    EXPECT_TRUE(haptics_->played().empty());
}

// Builds the button by hand on its own canvas, with no game scene. SetUp left haptics on, so the
// first tap turns them off and the second turns them on again.
TEST_F(SettingsTest, HapticButtonFlipsHapticsAndItsPicture) {
    Picture on = PictureRegistry::Add("test.HapticsOn", Bitmap(4, 4));
    Picture off = PictureRegistry::Add("test.HapticsOff", Bitmap(4, 4));
    HapticButton* button = nullptr;
    {
        // The pictures and the click handler are set inside the build scope, before the first
        // frame runs.
        BuildScope scope;
        Canvas* canvas = ui::MakeCanvas("UI");
        Button* b = ui::MakeButton(canvas, "HapticButton", on, ui::kCenter, ui::kCenter, {0, 0},
                                   {100, 100});
        button = b->gameObject()->AddComponent<HapticButton>();
        button->hapticsOnSprite = on;
        button->hapticsOffSprite = off;
        b->onClick.Subscribe(button, &HapticButton::EnableDisableVibrations);
    }
    Frames(1);
    Script("tap HapticButton\n");
    EXPECT_FALSE(HapticService::hapticsActive());
    EXPECT_EQ(button->image->picture, off);
    Script("tap HapticButton\n");
    EXPECT_TRUE(HapticService::hapticsActive());
    EXPECT_EQ(button->image->picture, on);
}

TEST_F(SettingsTest, PromotionalClipPlaysWhileThePanelShows) {
    OpenFarm();
    auto* player = Widget<VideoPlayer>("SettingsPanel/PlayMoreGames");
    ASSERT_TRUE(player);
    EXPECT_FALSE(player->isPlaying());
    // The wait lets the clip move past its first frame, so the frame number must be above 0.
    Script("tap SettingsButton\nwait 0.5\n");
    EXPECT_TRUE(player->isPlaying());
    EXPECT_GT(player->frame(), 0);
    // The image beside the player must show the very picture the player is on, not a still one.
    EXPECT_EQ(Widget<Image>("SettingsPanel/PlayMoreGames")->picture.id,
              static_cast<uint32_t>(player->currentPicture()));
    Script("tap SettingsButton\n");
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(SettingsTest, ThePanelShowsTheGamesVersion) {
    OpenFarm();
    auto* version = Widget<Text>("SettingsPanel/Version");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->text, std::string("Version ") + app::kVersion);
}

TEST_F(SettingsTest, LaunchIsReportedOnceToTheAnalyticsFile) {
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Boot"));
    RunSeconds(1.0f);
    // A second scene in the same run must not report the launch again.
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Level2"));
    RunSeconds(0.5f);
    std::ifstream in(dir_ / "analytics.jsonl");
    std::string line, all;
    int launches = 0;
    // The file holds one event per line, so the launch and its status must be found on the same
    // line. The lines are also gathered, to print the whole file if the count is wrong.
    while (std::getline(in, line)) {
        all += line + "\n";
        if (line.find("\"Game Launched\"") != std::string::npos) {
            ++launches;
            EXPECT_NE(line.find("\"status\":\"start\""), std::string::npos) << line;
        }
    }
    EXPECT_EQ(launches, 1) << all;
}

// Two managers are built in one scene. The first stays the instance and the second logs the
// warning, yet two events arrive at start, so the later reports land at indexes 2 and 3.
TEST_F(SettingsTest, SecondAnalyticsManagerWarnsAndStillReports) {
    auto fake = std::make_shared<FakeAnalytics>();
    AnalyticsService::Use(fake);
    LogCapture log;
    GameAnalyticsManager* first = nullptr;
    {
        BuildScope scope;
        first = rt().CreateObject("A")->AddComponent<GameAnalyticsManager>();
        rt().CreateObject("B")->AddComponent<GameAnalyticsManager>();
    }
    Frames(1);
    EXPECT_EQ(log.Count(" GA Singletone Error"), 1);
    EXPECT_EQ(GameAnalyticsManager::instance.get(), first);
    ASSERT_EQ(fake->events().size(), 2u);
    EXPECT_EQ(fake->events()[1].names[0], "Game Launched");
    first->ReportEventComplete("Milk 3");
    first->ReportEventFail("Milk 4");
    EXPECT_EQ(fake->events()[2].status, ProgressionStatus::Complete);
    EXPECT_EQ(fake->events()[3].status, ProgressionStatus::Fail);
    EXPECT_EQ(fake->events()[3].names[0], "Milk 4");
}

// Colour-safe judgement stored before launch: the milk and cheese bands, the hearts and the bad
// moves' bursts take their second look (shape and brightness); switched off in the level, each
// shows its usual look again (at once when showing, else when next shown).
TEST_F(SettingsTest, ColourSafeLooksFollowTheChoice) {
    // Stored before any scene loads, so the first look is already the colour-safe one.
    Prefs::SetInt(PlayerChoices::PrefKey(PlayerChoices::kColourSafe), 1);
    struct Look {
        const char* scene;
        const char* objective;
        std::function<bool()> safe;  // the colour-safe look shows
    };
    // Pooled and hidden objects take their look when next shown: `path` shown again first.
    auto showAgain = [](const char* path) {
        if (SceneObject* o = Find(path, true)) {
            // Switched off first so that showing it is a real change even when it was already
            // active.
            o->SetActive(false);
            o->SetActive(true);
        }
    };
    // Builds a check for one image. `shown` names the object to show again first, which may be a
    // parent of the image, as HealthDrop is of BigHeart; null skips that step. The returned
    // function copies the pointers, which is enough because the rows pass string literals.
    auto picture = [showAgain](const char* path, const char* name, const char* shown) {
        return [=] {
            if (shown) showAgain(shown);
            Image* i = Widget<Image>(path);
            return i && i->picture == PictureRegistry::Find(name);
        };
    };
    // Shows the named burst again, then compares its picture with the cross. Asking for the look
    // therefore changes the scene.
    auto burst = [showAgain](const char* name) {
        return [=] {
            const std::string path = std::string("FailBursts/") + name;
            showAgain(path.c_str());
            auto* ps = Widget<ParticleSystem>(path);
            return ps && ps->pictureId == PictureRegistry::Find("LevelUI.BurstCross").id;
        };
    };
    const Look looks[] = {
        {"SCE_Level2", "Milk",
         picture("FillBar/FillCorrect", "MilkBandSafe", "FillBar/FillCorrect")},
        {"SCE_Level3", "Cheese",
         [] {  // every mold on the belt
             // Counts the belt's bands and those with the safe mesh. Requiring at least one keeps
             // an empty belt from passing as 0 equal to 0.
             int safe = 0, shown = 0;
             for (MeshRenderer* r : Runtime::Get().FindComponents<MeshRenderer>())
                 if (r->gameObject()->name == "FillArea") {
                     ++shown;
                     safe += r->mesh() == Meshes::Find("CheeseBandSafe");
                 }
             return shown > 0 && safe == shown;
         }},
        {"SCE_Level2", "Milk", burst("FailBurst")},
        {"SCE_Level3", "Cheese", picture("HealthDrop/BigHeart", "LevelUI.HeartSafe", "HealthDrop")},
    };
    for (const Look& look : looks) {
        // The row's index is part of the trace because two rows share SCE_Level2: the band is look
        // 0 and the burst look 2.
        SCOPED_TRACE(std::string(look.scene) + " look " + std::to_string(&look - looks));
        // The previous row left the switch off in this map. Emptying it makes the next panel read
        // the store again, where the choice is back on.
        SettingsUI::settings.clear();
        level_test::PlayObjective(look.objective, 0, 2);
        ASSERT_TRUE(rt().LoadSceneNow(look.scene));
        Script("wait 1\ntap PlayButton\nwait 0.5\n");  // the bar and the molds show in play
        EXPECT_TRUE(look.safe());
        // The panel is closed again before the second check, and the half second lets the switch
        // finish moving.
        Script("tap SettingsButton\ntap ColourSafeSwitch\nwait 0.5\ntap SettingsButton\n");
        EXPECT_FALSE(look.safe());
        // The tap stored the choice as off, so it is put back on for the next row.
        Prefs::SetInt(PlayerChoices::PrefKey(PlayerChoices::kColourSafe), 1);
    }
}
