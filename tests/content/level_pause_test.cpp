// Pausing every level and leaving it, played through the automation runner: the settings gear
// pauses (and touches on it and its panel never play), the app's pause opens the panel and ends
// the gesture under way, and "Back to the farm" leaves with nothing won or lost.
#include "services/settings/level_pause.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/coins/coin_balance.h"
#include "core/save/game_progress.h"
#include "input/drag_drop_detector.h"
#include "input/hold_detector.h"
#include "input/swipe_detector.h"
#include "input/swirl_detector.h"
#include "input/touch_queries.h"
#include "level_scene_fixture.h"
#include "minigames/cheese/mold_manager.h"
#include "minigames/delivery/player_aim.h"
#include "minigames/delivery/player_shooting.h"
#include "platform/automation/runner.h"
#include "platform/camera.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"
#include "services/settings/settings_ui.h"

using namespace platform;

namespace {
struct Calls {
    int count = 0;
    void Hit() { ++count; }
};

struct LevelCase {
    const char* scene;
    const char* objective;
    int progress, levels, deliveryPos;
};
// The six level scenes, each entered as the farm enters it.
const LevelCase kLevels[] = {
    {"SCE_Level1", "Wheat", 1, 2, 1},      {"SCE_Level2", "Milk", 0, 2, 1},
    {"SCE_Level3", "Cheese", 0, 2, 1},     {"SCE_Level4", "Wheat", 0, 2, 1},
    {"SCE_Level5", "Vegetables", 0, 2, 1}, {"SCE_Level6", "Apples", 0, 1, 0},
};

// What a level is at a moment: its counters and where every object of its world stands (the
// interface left out: the panel's own animations run while the level is paused).
struct Snapshot {
    float points = 0;
    int health = 0, ammo = 0;
    bool started = false;
    UIState ui = UIState::paused;
    std::vector<Vec3> world;
    bool operator==(const Snapshot&) const = default;
};

void CollectWorld(SceneObject* o, std::vector<Vec3>& out) {
    if (!o->activeInHierarchy() || o->GetComponent<RectTransform>()) return;
    out.push_back(o->transform().position());
    for (int i = 0; i < static_cast<int>(o->transform().childCount()); ++i)
        CollectWorld(o->transform().GetChildObject(i), out);
}

class LevelPauseTest : public level_scene_test::LevelSceneTest {
  protected:
    void Open(const LevelCase& c) {
        level_test::PlayObjective(c.objective, c.progress, c.levels, 0, c.deliveryPos);
        GameProgress::vehiclesData->Add(std::make_shared<HomeVehicleData>("DeliveryTruck", 0));
        LoadScene(c.scene);
        Play("wait 1\ntap PlayButton\nwait 1\n");
        ASSERT_TRUE(Level().IsLevelStarted());
    }
    static Snapshot Now() {
        Snapshot s;
        s.points = Level().currentPlayerPoints();
        s.health = Level().currentPlayerHealth();
        s.ammo = Level().currentPlayerAmmo();
        s.started = Level().IsLevelStarted();
        s.ui = UIManager::Instance->uiState;
        for (SceneObject* root : Runtime::Get().roots()) CollectWorld(root, s.world);
        return s;
    }
    static bool PanelOpen() {
        SceneObject* panel = Runtime::Get().Find("SettingsButton/SettingsPanel");
        return panel && panel->activeInHierarchy();
    }
    // The screen point of an object as a script writes it ("FX FY").
    static std::string At(const std::string& name) {
        SceneObject* o = Runtime::Get().Find(name);
        EXPECT_NE(o, nullptr) << name;
        if (!o) return "0.5 0.5";
        Vec2 p = *automation::ScreenPointOf(*o);
        return std::to_string(p.x / static_cast<float>(Screen::width())) + " " +
               std::to_string(p.y / static_cast<float>(Screen::height()));
    }
};
}  // namespace

// Gear, switch, gear during play changes nothing in any level (no throw, no heart, no mold sent
// away); ten seconds with the panel open change nothing at all; closing it plays on.
TEST_F(LevelPauseTest, TheSettingsPanelPausesEveryLevelAndTouchesOnItNeverPlay) {
    for (const LevelCase& c : kLevels) {
        SCOPED_TRACE(c.scene);
        Open(c);
        const Snapshot before = Now();
        Play("tap SettingsButton\n");
        ASSERT_TRUE(PanelOpen());
        EXPECT_TRUE(LevelPause::Instance->paused());
        EXPECT_EQ(Time::timeScale(), 0);
        const Snapshot paused = Now();
        const bool music = SettingsUI::settings["Music"], sounds = SettingsUI::settings["Sounds"];
        // The one frame of play between the gear's touch-down and its press is all that passed.
        EXPECT_EQ(paused.points, before.points);
        EXPECT_EQ(paused.health, before.health);
        EXPECT_EQ(paused.ammo, before.ammo);
        Play(
            "tap MusicSwitch\nwait 0.3\ntap SoundsSwitch\nwait 0.3\ntap MusicSwitch\nwait 10\n"
            "tap HapticsSwitch\nwait 0.3\ntap HapticsSwitch\nwait 0.5\n");
        EXPECT_TRUE(Now() == paused) << "the level moved while paused";
        // The switches moved on unscaled time, so each press found its switch at rest: music
        // switched and back, sounds switched.
        EXPECT_EQ(SettingsUI::settings["Music"], music);
        EXPECT_EQ(SettingsUI::settings["Sounds"], !sounds);
        Play("tap SettingsButton\n");
        EXPECT_FALSE(PanelOpen());
        EXPECT_FALSE(LevelPause::Instance->paused());
        EXPECT_EQ(Time::timeScale(), 1);
        const float clock = Time::time();
        Play("wait 0.5\n");
        EXPECT_GT(Time::time(), clock);
        EXPECT_EQ(Level().currentPlayerHealth(), before.health);
        EXPECT_EQ(Level().currentPlayerAmmo(), before.ammo);
        EXPECT_TRUE(Level().IsLevelStarted());
        for (const std::string& e : errors_) ADD_FAILURE() << e;
        errors_.clear();
        Play("tap SettingsButton\ntap SoundsSwitch\nwait 0.3\ntap SettingsButton\n");
    }
}

// The app's pause mid-gesture (the runner's pause and resume, as a call or a minimised window
// would) ends the hold, swirl, drag or aim cleanly and shows the panel; tapping the dim plays on.
TEST_F(LevelPauseTest, TheAppsPauseEndsTheGestureUnderWayAndShowsThePanel) {
    Calls holdEnds, swirlEnds, dragEnds, swipes;
    HoldDetector::OnHoldRealeased.Subscribe(&holdEnds, &Calls::Hit);
    SwirlDetector::OnSwirlEnded.Subscribe(&swirlEnds, &Calls::Hit);
    DragDropDetector::OnFinishedtDrag.Subscribe(&dragEnds, &Calls::Hit);
    struct Swipes {
        int* n;
        void Hit(SwipeData) { ++*n; }
    } swipeCount{&swipes.count};
    SwipeDetector::OnSwipe.Subscribe(&swipeCount, &Swipes::Hit);

    struct GestureCase {
        const LevelCase& level;
        std::function<std::string()> start;  // the gesture, under way when the app pauses
        Calls* ends;                         // its end event, raised once by the pause
    };
    const GestureCase cases[] = {
        {kLevels[0], [] { return std::string("down 0.5 0.2\nmove 0.7 0.2\n"); }, nullptr},
        {kLevels[1], [] { return std::string("down 0.5 0.5\nwait 0.5\n"); }, &holdEnds},
        {kLevels[2], [] { return std::string("down 0.5 0.5\nmove 0.6 0.5\nmove 0.6 0.6\n"); },
         &swirlEnds},
        {kLevels[3], [] { return std::string("down 0.5 0.5\nmove 0.4 0.5\n"); }, nullptr},
        {kLevels[4], [] { return std::string("down 0.5 0.5\nwait 0.5\n"); }, &holdEnds},
        {kLevels[5], [] { return "down " + At("NewHat") + "\nmove 0.5 0.5\n"; }, &dragEnds},
    };
    for (const GestureCase& c : cases) {
        SCOPED_TRACE(c.level.scene);
        Open(c.level);
        const int endsBefore = c.ends ? c.ends->count : 0;
        const size_t carried =
            std::string(c.level.scene) == "SCE_Level1"
                ? Runtime::Get().FindComponent<CrossRoad_PlayerShooting>()->packages.size()
                : 0;
        const int swipesBefore = swipes.count;
        Play(c.start());
        Play("pause\nresume\nframes 1\n");  // back in the app: its first frame
        EXPECT_TRUE(PanelOpen());
        EXPECT_TRUE(LevelPause::Instance->paused());
        if (c.ends) {
            EXPECT_EQ(c.ends->count, endsBefore + 1);
        }
        const Snapshot paused = Now();
        // The finger goes on and lifts while paused: nothing more happens.
        Play("move 0.2 0.3\nwait 1\nup\nwait 0.5\n");
        if (c.ends) {
            EXPECT_EQ(c.ends->count, endsBefore + 1);
        }
        EXPECT_EQ(swipes.count, swipesBefore);  // the harvest stroke was no swipe
        EXPECT_TRUE(Now() == paused);
        if (carried) {
            EXPECT_EQ(Runtime::Get().FindComponent<CrossRoad_PlayerShooting>()->packages.size(),
                      carried);  // the aim was dropped, nothing thrown
            EXPECT_FALSE(Runtime::Get().FindComponent<CrossRoad_PlayerAim>()->aiming);
        }
        // Tapping the dim plays on, and the next gesture works.
        Play("tap-at 0.8 0.1\n");
        EXPECT_FALSE(PanelOpen());
        EXPECT_FALSE(LevelPause::Instance->paused());
        EXPECT_EQ(Time::timeScale(), 1);
        Play("wait 3\n");  // a judged bottle makes way for the next one
        const int endsNow = c.ends ? c.ends->count : 0;
        Play(c.start() + "up\nwait 0.2\n");
        if (c.ends) {
            EXPECT_EQ(c.ends->count, endsNow + 1);
        }
        EXPECT_TRUE(Level().IsLevelStarted() || Level().IsLevelFinished());
    }
    HoldDetector::OnHoldRealeased.Clear();
    SwirlDetector::OnSwirlEnded.Clear();
    DragDropDetector::OnFinishedtDrag.Clear();
    SwipeDetector::OnSwipe.Clear();
}

// "Back to the farm" from the panel: the farm loads after the fade with nothing won, nothing
// paid and no end of the level raised; the time scale is back to 1 there.
TEST_F(LevelPauseTest, BackToTheFarmLeavesWithNothingWonOrLost) {
    Calls finished;
    UIManager::OnLevelFinished.Subscribe(&finished, &Calls::Hit);
    for (const LevelCase& c : kLevels) {
        SCOPED_TRACE(c.scene);
        Open(c);
        const int coins = CoinManager::numCoins;
        const int progress = GameProgress::LastObjectivePlayedData->progress;
        Play("tap SettingsButton\ntap BackToFarmButton\nwait 0.5\n");
        EXPECT_EQ(rt().activeScene(), c.scene);  // still fading out, the level standing still
        EXPECT_TRUE(LevelPause::Instance->leaving());
        Play("tap SettingsButton\n");  // the gear does nothing any more
        EXPECT_EQ(Time::timeScale(), 0);
        Play("wait 0.7\n");
        EXPECT_EQ(rt().activeScene(), "SCE_Home");
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_FALSE(gestures::GesturesSuspended());
        EXPECT_EQ(CoinManager::numCoins, coins);
        EXPECT_EQ(GameProgress::LastObjectivePlayedData->progress, progress);
        EXPECT_FALSE(GameProgress::lastLevelWin);
        EXPECT_EQ(finished.count, 0);
    }
    UIManager::OnLevelFinished.Clear();
}

// The back control (Escape, the phone's Back) opens the pause panel in a level and closes it.
TEST_F(LevelPauseTest, TheBackControlOpensAndClosesThePausePanel) {
    Open(kLevels[1]);
    Input::Back();
    Frames(1);
    EXPECT_TRUE(PanelOpen());
    EXPECT_TRUE(LevelPause::Instance->paused());
    Input::Back();
    Frames(1);
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(LevelPause::Instance->paused());
}
