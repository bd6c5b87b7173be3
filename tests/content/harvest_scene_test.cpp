// SCE_Level4, Harvest, played through the automation runner from the play button to the end
// panels the way a player's finger would: swipes from the screen centre steer the machine.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/level/ui_manager.h"
#include "core/save/game_progress.h"
#include "harvest_autopilot.h"
#include "input/swipe_detector.h"
#include "level_scene_fixture.h"
#include "minigames/harvest/harv_line.h"
#include "minigames/harvest/harv_line_manager.h"
#include "minigames/harvest/harv_player.h"
#include "minigames/harvest/harv_tile_manager.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "services/ads/ad_manager.h"
#include "shared/object_pooling.h"
#include "shared/vfx_controller.h"

using namespace platform;

namespace {
class Harvest : public level_scene_test::LevelSceneTest {
  protected:
    void Load(int completedRuns = 0) { LoadLevel("SCE_Level4", "Wheat", completedRuns); }
    static HARV_TileManager& Field() { return *Runtime::Get().FindComponent<HARV_TileManager>(); }
    static HARV_PlayerController& Machine() {
        return *Runtime::Get().FindComponent<HARV_PlayerController>();
    }
    static float X() { return Machine().transform().position().x; }
    static float TileZ(size_t i) { return Field().tiles[i]->transform().position().z; }
    // Wheat lines in `lane` of rows `from` .. `to` of the oldest tile.
    static int WheatIn(int lane, int from, int to) {
        int n = 0;
        for (int i = from; i <= to; ++i) {
            SceneObject* cell = Field().tiles[0]->lines[i][lane].get();
            if (cell && cell->GetComponent<HARV_WheatLine>()) ++n;
        }
        return n;
    }
    static bool Shown(const std::string& name) {
        SceneObject* o = Runtime::Get().Find(name, true);
        return o && o->activeInHierarchy();
    }
    static size_t CountObjects() {
        size_t n = 0;
        auto walk = [&n](auto&& self, const SceneObject* o) -> void {
            ++n;
            for (const SceneObject* c : o->transform().children()) self(self, c);
        };
        for (const SceneObject* root : Runtime::Get().roots()) walk(walk, root);
        return n;
    }
    std::string Drive(float seconds, bool dodge) {
        return harvest_testing::Drive(runner_, seconds, dodge);
    }
};
}  // namespace

TEST_F(Harvest, SceneCarriesTheLevelPieces) {
    Load();
    EXPECT_EQ(Level().GetObjetivePoints(), 8);
    EXPECT_FALSE(Level().GetPlayerHasHealth());
    ASSERT_NE(Level().playerRef(), nullptr);
    EXPECT_EQ(Level().playerRef(), Machine().gameObject());
    EXPECT_TRUE(Level().playerRef()->GetComponent<HARV_PlayerCollisionHandler>()->vfx);
    EXPECT_EQ(rt().FindComponents<SwipeDetector>().size(), 1u);
    EXPECT_TRUE(AdManager::instance);
    EXPECT_TRUE(UIManager::Instance);
    // Two tiles laid end to end from the origin, every one with its grid and both pools.
    ASSERT_EQ(Field().tiles.size(), 2u);
    EXPECT_FLOAT_EQ(TileZ(0), 0);
    EXPECT_FLOAT_EQ(TileZ(1), HARV_LineManager::tileLenght);
    for (const auto& h : Field().GetComponent<ObjectPooling>()->Objects()) {
        auto* tile = h->GetComponent<HARV_LineManager>();
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->lines.size(), 14u);
        EXPECT_TRUE(tile->wheatLinePool && tile->obstacleLinePool);
    }
    EXPECT_EQ(X(), 0);
    EXPECT_FLOAT_EQ(Points(), 0);
}

TEST_F(Harvest, MachineSizeFollowsTheFarmUpgrade) {
    struct Case {
        int upgrade;
        float size;
    } cases[] = {{0, 0.72f}, {2, 0.86f}, {4, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upgrade);
        Load();
        auto vehicles = std::make_shared<HomeVehicleList>();
        vehicles->Add(std::make_shared<HomeVehicleData>("HarvestMachine", c.upgrade));
        GameProgress::LoadBuildingsAndVehiclesData(GameProgress::buildingsData, vehicles);
        ASSERT_TRUE(rt().LoadSceneNow("SCE_Level4"));
        Frames(1);
        EXPECT_NEAR(rt().Find("HarvestMachine/Body")->transform().localScale().x, c.size, 1e-5f);
    }
}

TEST_F(Harvest, ASwipeMovesOneLaneAndStopsAtTheOuterLanes) {
    Load();
    Play("swipe left\nwait 0.3\n");  // before play: ignored
    EXPECT_EQ(X(), 0);
    Play("tap PlayButton\nswipe left\nwait 0.2\n");
    EXPECT_FLOAT_EQ(X(), -4);
    EXPECT_FALSE(Machine().isMoving);
    Play("swipe left\nwait 0.2\nswipe up\nwait 0.2\nswipe down\nwait 0.2\n");
    EXPECT_FLOAT_EQ(X(), -4);
    Play("swipe right\nwait 0.2\nswipe right\nwait 0.2\n");
    EXPECT_FLOAT_EQ(X(), 4);
    Play("swipe right\nwait 0.2\n");
    EXPECT_FLOAT_EQ(X(), 4);
    Play("swipe left\nwait 0.2\n");
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(Harvest, DrivingThroughAWheatLineScoresOnceWithABurst) {
    // Rows 0-2 never hold obstacles, but they may draw no wheat in the machine's lane: fields are
    // drawn until one has some there.
    int expected = 0;
    for (uint32_t seed = 1; expected == 0 && seed <= 20; ++seed) {
        Random::Seed(seed);
        Load();
        expected = WheatIn(1, 0, 2);
    }
    ASSERT_GT(expected, 0) << "no field of 20 has wheat ahead of the machine";
    auto* burst = Level().playerRef()->GetComponent<VFX_Controller>();
    Play("tap PlayButton\nwait 5.5\n");  // rows 0-2 (z 2 .. 29) have reached the machine, row 3 not
    EXPECT_FLOAT_EQ(Points(), static_cast<float>(expected));
    EXPECT_EQ(burst->isPlaying(), expected > 0);
    for (int i = 0; i <= 2; ++i) {
        SceneObject* cell = Field().tiles[0]->lines[i][1].get();
        if (auto* wheat = cell ? cell->GetComponent<HARV_WheatLine>() : nullptr) {
            EXPECT_FALSE(wheat->FlowersMesh->activeSelf()) << "row " << i;
        }
    }
}

TEST_F(Harvest, AnObstacleEndsTheLevelWithTheLossPanel) {
    Load(5);  // obstacles in every row that can hold them
    Play("tap PlayButton\n");
    ASSERT_EQ(Drive(60, /*dodge=*/false), "");
    ASSERT_TRUE(Level().IsLevelFinished());
    EXPECT_EQ(UIManager::Instance->uiState, UIState::loose);
    EXPECT_LT(Points(), static_cast<float>(Level().GetObjetivePoints()));
    const float z = TileZ(0);
    Play("wait 2.5\nexpect-active LooseLevelPanel\n");
    EXPECT_FLOAT_EQ(TileZ(0), z);  // the field has stopped
    EXPECT_TRUE(errors_.empty());
}

TEST_F(Harvest, DodgingEveryObstacleWinsEndToEnd) {
    Load();
    Play("tap PlayButton\n");
    ASSERT_EQ(Drive(120, /*dodge=*/true), "");
    ASSERT_TRUE(Level().IsLevelFinished());
    Play(
        "wait 4\nexpect-active WinLevelPanel\nexpect-log ACTIVATE WIN PANEL\ntap "
        "NoThanksButton\nwait 3\n"
        "expect-scene SCE_Home\n");
    EXPECT_TRUE(errors_.empty());
}

TEST_F(Harvest, TheFieldStreamsForMinutesOnABoundedSetOfTiles) {
    Load(2);
    Level().ObjectivePoints = 1000000;  // keep the level running
    Play("tap PlayButton\n");
    const size_t objects = CountObjects();
    float lastZ = TileZ(0);
    int recycled = 0;
    for (int minute = 0; minute < 3; ++minute) {
        for (int step = 0; step < 12; ++step) {
            ASSERT_EQ(Drive(5, /*dodge=*/true), "");
            ASSERT_TRUE(Level().IsLevelStarted())
                << "the machine could not pass, minute " << minute;
            ASSERT_EQ(Field().tiles.size(), 2u);
            EXPECT_NEAR(TileZ(1) - TileZ(0), HARV_LineManager::tileLenght, 1e-2f);
            if (TileZ(0) > lastZ) ++recycled;
            lastZ = TileZ(0);
        }
    }
    EXPECT_GE(recycled, 5);  // 900 units driven: a tile every 140
    EXPECT_EQ(CountObjects(), objects);
    EXPECT_GT(Points(), 30);
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(Harvest, RetryResetsTheFieldAndTheMachine) {
    Load(5);
    Play("tap PlayButton\nswipe left\nwait 0.2\n");
    ASSERT_EQ(Drive(60, /*dodge=*/false), "");
    ASSERT_TRUE(Level().IsLevelFinished());
    Play("wait 2.5\nexpect-active LooseLevelPanel\ntap RetryButton\n");
    // Swipes during the countdown do nothing.
    Play("swipe right\nwait 1\nswipe left\n");
    Play("wait 5\nexpect-active PlayButton\n");
    EXPECT_EQ(Level().LevelState(), LevelState::levelPaused);
    EXPECT_FLOAT_EQ(Points(), 0);
    EXPECT_EQ(Machine().transform().position(), Vec3(0));
    ASSERT_EQ(Field().tiles.size(), 2u);
    EXPECT_FLOAT_EQ(TileZ(0), 0);
    EXPECT_FLOAT_EQ(TileZ(1), HARV_LineManager::tileLenght);
    // Freshly generated: every live line is in a cell of a laid tile, and rows 0-2 are clear.
    for (const auto& tile : Field().tiles)
        for (int i = 0; i < 3; ++i)
            for (const auto& cell : tile->lines[i])
                EXPECT_FALSE(cell && cell->GetComponent<HARV_ObstacleLine>());
    Play("tap PlayButton\nswipe right\nwait 0.2\n");
    EXPECT_FLOAT_EQ(X(), 4);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(Harvest, StrayTouchesNeitherSteerNorScore) {
    Load();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    auto twoFingers = [&] {
        Input::Down(0, Vec2(w * 0.5f, h * 0.5f));
        Input::Down(1, Vec2(w * 0.3f, h * 0.5f));
        Frames(1);
        Input::Move(0, Vec2(w * 0.95f, h * 0.5f));
        Input::Move(1, Vec2(0, h * 0.5f));
        Frames(1);
        Input::Up(0);
        Input::Up(1);
        Frames(1);
    };
    // Before play: a swipe, a hold and two fingers change nothing.
    Play("swipe right\nhold 0.5\n");
    twoFingers();
    Play("wait 0.3\n");
    EXPECT_EQ(X(), 0);
    EXPECT_FLOAT_EQ(TileZ(0), 0);
    EXPECT_FLOAT_EQ(Points(), 0);
    // After play: a very short stroke, and a diagonal that travels less than the threshold
    // either way. The machine keeps its lane; only the wheat it drives into scores.
    Play("tap PlayButton\n");
    Play("down 0.5 0.5\nmove 0.52 0.5\nup\nwait 0.2\n");
    // (Slowly: a quick one is a flick.)
    Play("down 0.5 0.5\nwait 0.3\nmove 0.6 0.55\nwait 0.3\nmove 0.7 0.6\nup\nwait 0.2\n");
    EXPECT_EQ(X(), 0);
    EXPECT_FLOAT_EQ(Points(), static_cast<float>(WheatIn(1, 0, 0)));
    // Two fingers at once: at most one lane step, never off the field.
    twoFingers();
    Play("wait 0.3\n");
    EXPECT_LE(std::abs(X()), 4.0f);
    EXPECT_FLOAT_EQ(std::fmod(std::abs(X()), 4.0f), 0.0f);
    EXPECT_TRUE(errors_.empty());
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(Harvest, SecondLoadLeavesNoCallbacksOfTheFirst) {
    auto counts = [] {
        return std::vector<int>{SwipeDetector::OnSwipe.Count(), UIManager::OnLevelReset.Count(),
                                UIManager::OnLevelStarted.Count(),
                                UIManager::OnLevelFinished.Count()};
    };
    Load();
    Play("tap PlayButton\nswipe left\nwait 3\n");
    const std::vector<int> once = counts();
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Level4"));
    Frames(1);
    EXPECT_EQ(counts(), once);
}

// The first play cannot be won without steering: on every seed of a range, a player who never
// swipes meets an obstacle in the middle lane before the eighth wheat line (every lane holds one
// in rows 3 to 7 of each tile), while the test player who steers round the obstacles wins. A
// zig-zag over the same wheat lines scores each of them once.
TEST_F(Harvest, AnIdlePlayerLosesEveryFieldAndASteererWinsIt) {
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        SCOPED_TRACE(seed);
        TearDown();
        SetUp();
        Random::Seed(seed);
        Load();
        Play("tap PlayButton\n");
        for (int i = 0; i < 60 * 60 && Level().IsLevelStarted(); ++i) Frames(1);
        ASSERT_TRUE(Level().IsLevelFinished());
        EXPECT_LT(Points(), Level().GetObjetivePoints());
        if (seed > 10) continue;  // the steerer on the first ten
        TearDown();
        SetUp();
        Random::Seed(seed);
        Load();
        Play("tap PlayButton\n");
        ASSERT_EQ(Drive(120, /*dodge=*/true), "");
        EXPECT_GE(Points(), Level().GetObjetivePoints());
    }
}

TEST_F(Harvest, ZigZaggingOverTheSameWheatScoresEachLineOnce) {
    Load();
    Play("tap PlayButton\nwait 1\n");
    // Fifteen swipes left and right over the first, obstacle-free rows (2.3 s).
    for (int i = 0; i < 15; ++i) Play(i % 2 ? "swipe right\n" : "swipe left\n");
    int harvested = 0;
    for (const auto& tile : Field().tiles)
        for (const auto& row : tile->lines)
            for (const auto& cell : row)
                if (cell && cell->GetComponent<HARV_WheatLine>() &&
                    cell->GetComponent<HARV_WheatLine>()->harvested)
                    ++harvested;
    EXPECT_FLOAT_EQ(Points(), static_cast<float>(harvested));
    EXPECT_LT(Points(), Level().GetObjetivePoints());
}

// A thumb's swipe: one that arcs up to 60 degrees from the horizontal is sideways, a quick short
// flick counts, and a second swipe made during the 0.1 s lane change moves once the change ends.
TEST_F(Harvest, ThumbArcsFlicksAndASwipeDuringALaneChangeAllSteer) {
    Load();
    Play("tap PlayButton\nwait 0.5\n");
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    auto fx = [&](float px) { return std::to_string(0.5f + px / w); };
    auto fy = [&](float px) { return std::to_string(0.4f + px / h); };
    // 346 pixels right while drifting 384 up (48 degrees), over a third of a second.
    Play("down 0.5 0.4\nwait 0.1\nmove " + fx(173) + " " + fy(192) + "\nwait 0.1\nmove " + fx(346) +
         " " + fy(384) + "\nwait 0.1\nup\nwait 0.3\n");
    EXPECT_EQ(X(), 4);
    // A flick of 130 pixels in 0.05 s, to the left.
    Play("down 0.5 0.4\nmove " + fx(-65) + " 0.4\nmove " + fx(-130) + " 0.4\nup\nwait 0.3\n");
    EXPECT_EQ(X(), 0);
    // Two swipes a tick apart: the second comes during the first's lane change, and moves when
    // it ends (from the left lane a second left is off the field, and ignored).
    Play("swipe left\nswipe left\nwait 0.5\n");
    EXPECT_EQ(X(), -4);
    Play("swipe right\nswipe right\nwait 0.5\n");
    EXPECT_EQ(X(), 4);
    Play("swipe left\nswipe left\nwait 0.5\n");
    EXPECT_EQ(X(), -4);
    // Slow travel short of the threshold is no swipe, however sideways.
    Play("down 0.5 0.4\nwait 0.5\nmove 0.6 0.4\nwait 0.5\nup\nwait 0.3\n");
    EXPECT_EQ(X(), -4);
}

// The header's long-run table at 0 and 100 completed runs: after 100 runs the field holds the
// capped obstacle chance and 208 wheat lines win; the steering test player still wins, and an
// idle one is still stopped.
TEST_F(Harvest, AfterAHundredRunsASteererWinsAndAnIdlePlayerLoses) {
    Load(0);
    EXPECT_EQ(Level().GetObjetivePoints(), 8);
    EXPECT_NEAR(Field().tiles[0]->obstacleProbability, 0.1f, 1e-5f);
    TearDown();
    SetUp();
    Load(100);
    EXPECT_EQ(Level().GetObjetivePoints(), 208);
    EXPECT_NEAR(Field().tiles[0]->obstacleProbability, 0.35f, 1e-5f);
    Play("tap PlayButton\n");
    for (int i = 0; i < 60 * 60 && Level().IsLevelStarted(); ++i) Frames(1);
    EXPECT_TRUE(Level().IsLevelFinished());
    EXPECT_LT(Points(), 208);
    TearDown();
    SetUp();
    Load(100);
    Play("tap PlayButton\n");
    ASSERT_EQ(Drive(900, /*dodge=*/true), "");
    EXPECT_GE(Points(), 208);
}
