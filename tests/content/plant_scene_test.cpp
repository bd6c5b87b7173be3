// SCE_Level5, Plant, played through the automation runner from the play button to the end panels
// the way a player's finger would: holds drop vegetables, lifts stop them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/level/ui_manager.h"
#include "input/hold_detector.h"
#include "level_scene_fixture.h"
#include "minigames/plant/plant_field.h"
#include "minigames/plant/plant_player.h"
#include "minigames/plant/plant_tile_manager.h"
#include "plant_autopilot.h"
#include "platform/physics/collider.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "services/ads/ad_manager.h"
#include "shared/object_pooling.h"
#include "shared/object_pooling_random_prefab.h"

using namespace platform;

namespace {
class Plant : public level_scene_test::LevelSceneTest {
  protected:
    void Load(int completedRuns = 0) { LoadLevel("SCE_Level5", "Vegetables", completedRuns); }
    static PLANT_TileManager& Ground() {
        return *Runtime::Get().FindComponent<PLANT_TileManager>();
    }
    static PLANT_PlayerPlant& Tractor() {
        return *Runtime::Get().FindComponent<PLANT_PlayerPlant>();
    }
    static int Ammo() { return Level().currentPlayerAmmo(); }
    static float TileZ(size_t i) { return Ground().tiles[i]->transform().position().z; }
    // Seconds until the tractor's drop point (z 0) meets a strip edge: the end of the strip it is
    // over, or the start of the next one.
    static float SecondsToNextEdge() {
        float next = 1e9f;
        for (PLANT_Field* f : Runtime::Get().FindComponents<PLANT_Field>()) {
            const Bounds b = f->GetComponent<BoxCollider>()->bounds();
            // The tractor's trigger spans z -0.2 .. 0.2.
            if (b.max().z > -0.2f) next = std::min(next, b.max().z + 0.2f);
            if (b.min().z > 0.2f) next = std::min(next, b.min().z - 0.2f);
        }
        return next / Ground().speed;
    }
    // Whether a strip lies under the tractor's trigger now (the tractor hears of it at the next
    // physics step).
    static bool StripUnderTractor() {
        for (PLANT_Field* f : Runtime::Get().FindComponents<PLANT_Field>()) {
            const Bounds b = f->GetComponent<BoxCollider>()->bounds();
            if (b.min().z < 0.2f && b.max().z > -0.2f) return true;
        }
        return false;
    }
    // Runs frames until the tractor is over a strip (or over grass) with at least `seconds` of it
    // still ahead.
    void UntilOver(bool strip, float seconds) {
        for (int i = 0; i < 3600; ++i) {
            if (Tractor().playerOverField == strip && StripUnderTractor() == strip &&
                SecondsToNextEdge() > seconds)
                return;
            Play("frames 1\n");
        }
        FAIL() << "no such stretch in a minute";
    }
    // Vegetables shown on laid tiles, and how many of them their tile lists.
    static std::pair<int, int> VegetablesOnTheGround() {
        int shown = 0, listed = 0;
        for (const auto& tile : Ground().tiles) {
            for (SceneObject* c : tile->transform().children()) {
                if (!c->activeSelf() || c->GetComponent<PLANT_Field>() || c->name == "Grass" ||
                    c->name == "EndTilePos")
                    continue;
                ++shown;
                auto* f = c->GetComponent<PLANT_Flowers>();
                if (f && std::find(tile->flowers.begin(), tile->flowers.end(),
                                   Handle<PLANT_Flowers>(f)) != tile->flowers.end())
                    ++listed;
            }
        }
        return {shown, listed};
    }
    std::string Drive(float seconds, bool overStrips) {
        return plant_testing::Drive(runner_, seconds, overStrips);
    }
};
}  // namespace

TEST_F(Plant, SceneCarriesTheLevelPieces) {
    Load();
    EXPECT_EQ(Level().GetObjetivePoints(), 30);
    EXPECT_EQ(Ammo(), 36);
    EXPECT_EQ(Level().playerRef(), Tractor().gameObject());
    EXPECT_EQ(rt().FindComponents<HoldDetector>().size(), 1u);
    EXPECT_TRUE(AdManager::instance);
    EXPECT_TRUE(UIManager::Instance);
    EXPECT_TRUE(Tractor().visuals && Tractor().dustVFX);
    EXPECT_FALSE(Tractor().plantPool);  // made at the level start
    // Four tiles end to end from the origin. A tile may draw only grass; the strips it does get
    // start on it, in order, at least a gap apart, each between its look's shortest and full
    // length.
    ASSERT_EQ(Ground().tiles.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const PLANT_LineManager& tile = *Ground().tiles[i];
        EXPECT_FLOAT_EQ(TileZ(i), 20.0f * static_cast<float>(i));
        float end = -PLANT_LineManager::lineOffset;
        for (const auto& line : tile.lines) {
            ASSERT_TRUE(line);
            const Transform& t = line->transform();
            EXPECT_TRUE(line->gameObject()->activeInHierarchy());
            EXPECT_EQ(t.parent(), &tile.transform());
            EXPECT_FLOAT_EQ(t.localPosition().x, 0);
            EXPECT_GE(t.localPosition().z, end + PLANT_LineManager::lineOffset - 1e-4f);
            EXPECT_LT(t.localPosition().z, PLANT_LineManager::tileLenght);
            EXPECT_GE(t.localScale().z, tile.minLineLenght);
            EXPECT_LE(t.localScale().z, 1);
            end = t.localPosition().z + t.localScale().z * PLANT_LineManager::maxLineLenght;
        }
    }
    EXPECT_FLOAT_EQ(Ground().speed, 5);
}

TEST_F(Plant, CompletedRunsPickTheVegetableAndTheSpeed) {
    struct Case {
        int runs;
        const char* vegetable;
        float speed;
    } cases[] = {{0, "Carrot", 5},
                 {1, "Cabbage", 5.5f},
                 {2, "Pumpkin", 6},
                 {3, "Carrot", 6.5f},
                 {10, "Cabbage", 8}};  // the speed stops at 8
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runs);
        Load(c.runs);
        EXPECT_EQ(Tractor().visuals->objectToPlant.name, c.vegetable);
        EXPECT_FLOAT_EQ(Ground().speed, c.speed);
    }
}

TEST_F(Plant, HoldingOverAStripPlantsOnePerTenthOfASecondAndEachGrowsAndScores) {
    Load();
    Play("tap PlayButton\n");
    UntilOver(true, 0.8f);
    const int seeds = Ammo();
    Play("hold 0.6\n");
    const int dropped = seeds - Ammo();
    EXPECT_GE(dropped, 5);  // 37 frames held: a drop every 7th
    EXPECT_LE(dropped, 6);
    EXPECT_FLOAT_EQ(Points(), static_cast<float>(dropped));
    Play("wait 0.7\n");  // grown
    int grown = 0;
    for (const auto& h : Tractor().plantPool->Objects()) {
        if (!h->activeSelf()) continue;
        auto* f = h->GetComponent<PLANT_Flowers>();
        ASSERT_NE(f, nullptr);
        EXPECT_NEAR(h->transform().localScale().y, f->initialScale.y, 1e-5f);
        ++grown;
    }
    EXPECT_EQ(grown, dropped);
}

TEST_F(Plant, HoldingOverGrassSpendsSeedsAndLeavesVegetablesSquashed) {
    Load();
    Play("tap PlayButton\n");
    UntilOver(false, 0.6f);
    const int seeds = Ammo();
    Play("hold 0.4\nwait 0.7\n");
    const int dropped = seeds - Ammo();
    EXPECT_GE(dropped, 3);
    EXPECT_FLOAT_EQ(Points(), 0);
    int squashed = 0;
    for (const auto& h : Tractor().plantPool->Objects())
        if (h->activeSelf()) {
            EXPECT_NEAR(h->transform().localScale().y, 0.3f, 1e-5f);
            ++squashed;
        }
    EXPECT_EQ(squashed, dropped);
    // Releasing stops the drops and the planting effects at once.
    EXPECT_FALSE(Tractor().holding);
    EXPECT_FALSE(rt().Find("Tractor/SeedSpray")->GetComponent<ParticleSystem>()->isEmitting());
}

TEST_F(Plant, RunningOutOfSeedsOverGrassLosesTheLevel) {
    Load();
    Play("tap PlayButton\n");
    ASSERT_EQ(Drive(60, /*overStrips=*/false), "");
    ASSERT_TRUE(Level().IsLevelFinished());
    EXPECT_LT(Ammo(), 0);
    EXPECT_LT(Points(), static_cast<float>(Level().GetObjetivePoints()));
    EXPECT_EQ(UIManager::Instance->uiState, UIState::loose);
    Play("wait 2.5\nexpect-active LooseLevelPanel\n");
    EXPECT_TRUE(errors_.empty());
}

TEST_F(Plant, HoldsTimedToTheStripsWinWithSeedsToSpareEndToEnd) {
    Load();
    Play("tap PlayButton\n");
    ASSERT_EQ(Drive(60, /*overStrips=*/true), "");
    ASSERT_TRUE(Level().IsLevelFinished());
    EXPECT_GE(Ammo(), 5);  // the margin the tunables leave a well-timed player
    Play("wait 4\nexpect-active WinLevelPanel\n");
    EXPECT_EQ(UIManager::Instance->uiState, UIState::win);
    Play("tap NoThanksButton\nwait 3\nexpect-scene SCE_Home\n");
    EXPECT_TRUE(errors_.empty());
}

// The level's tuning over a table of fields: on every one, holds timed to the strips win with
// seeds to spare, while a finger that never lifts from the play button on runs out of seeds on
// the great majority of them (a field that opens with long strips close together may let it win).
TEST_F(Plant, TimedHoldsWinOnEveryFieldAndHoldingAllTheTimeLosesOnNearlyAll) {
    struct Case {
        uint32_t seed;
        bool holdingAllTheTimeWins;
    } cases[] = {{1, false},  {2, false},  {3, false},  {4, false},  {5, false},
                 {6, false},  {7, false},  {8, false},  {9, false},  {10, false},
                 {11, false}, {12, false}, {13, false}, {14, true},  {15, false},
                 {16, false}, {17, false}, {18, false}, {19, false}, {20, true}};
    int holdingWins = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        Random::Seed(c.seed);
        Load();
        Play("tap PlayButton\n");
        ASSERT_EQ(Drive(60, /*overStrips=*/true), "");
        ASSERT_TRUE(Level().IsLevelFinished());
        EXPECT_GE(Points(), static_cast<float>(Level().GetObjetivePoints()));
        EXPECT_GE(Ammo(), 5);

        Random::Seed(c.seed);
        Load();
        Play("tap PlayButton\ndown 0.5 0.5\nwait 20\nup\n");
        ASSERT_TRUE(Level().IsLevelFinished());
        const bool won = Points() >= static_cast<float>(Level().GetObjetivePoints());
        EXPECT_EQ(won, c.holdingAllTheTimeWins);
        if (won) {
            ++holdingWins;
        } else {
            EXPECT_LT(Points(), static_cast<float>(Level().GetObjetivePoints()));
            EXPECT_LT(Ammo(), 0);
        }
    }
    EXPECT_LE(holdingWins, 2);
}

TEST_F(Plant, TheGroundStreamsForMinutesOnBoundedTilesAndVegetables) {
    Load();
    Level().ObjectivePoints = 1000000;  // keep the level running
    Play("tap PlayButton\n");
    ASSERT_EQ(Drive(2, /*overStrips=*/true), "");  // some vegetables on the ground
    ASSERT_GT(Points(), 0);
    const size_t pools = rt().FindComponents<ObjectPooling>(true).size();
    for (int step = 0; step < 36; ++step) {
        Play("wait 5\n");
        ASSERT_TRUE(Level().IsLevelStarted());
        ASSERT_EQ(Ground().tiles.size(), 4u);
        for (size_t i = 1; i < 4; ++i) EXPECT_NEAR(TileZ(i) - TileZ(i - 1), 20, 1e-2f);
        auto [shown, listed] = VegetablesOnTheGround();
        EXPECT_EQ(shown, listed);
    }
    // Each vegetable carries one record for life, however often it was dropped.
    for (const auto& h : Tractor().plantPool->Objects())
        EXPECT_LE(h->GetComponents<PLANT_Flowers>().size(), 1u);
    EXPECT_EQ(rt().FindComponents<ObjectPooling>(true).size(), pools);
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(Plant, RetryResetsTheGroundAndTheTractorAndHoldsWaitForTheNextStart) {
    Load();
    Play("tap PlayButton\n");
    ASSERT_EQ(Drive(60, /*overStrips=*/false), "");
    ASSERT_TRUE(Level().IsLevelFinished());
    Play("wait 2.5\nexpect-active LooseLevelPanel\ntap RetryButton\n");
    Play("hold 1\n");  // during the countdown
    Play("wait 4.5\nexpect-active PlayButton\n");
    EXPECT_EQ(Level().LevelState(), LevelState::levelPaused);
    EXPECT_EQ(Ammo(), 36);
    EXPECT_FLOAT_EQ(Points(), 0);
    EXPECT_FALSE(Tractor().holding);
    EXPECT_EQ(Tractor().transform().position(), Vec3(0));
    ASSERT_EQ(Ground().tiles.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(TileZ(i), 20.0f * static_cast<float>(i));
        EXPECT_TRUE(Ground().tiles[i]->flowers.empty());
    }
    EXPECT_EQ(VegetablesOnTheGround(), std::make_pair(0, 0));
    Play("hold 0.5\n");  // before the new start: nothing
    EXPECT_EQ(Ammo(), 36);
    // The replay keeps the one pool; no vegetable of the first try shows up on fresh ground.
    ObjectPooling* pool = Tractor().plantPool.get();
    Play("tap PlayButton\n");
    EXPECT_EQ(Tractor().plantPool.get(), pool);
    ASSERT_EQ(Drive(4, /*overStrips=*/true), "");
    for (int step = 0; step < 12; ++step) {
        Play("wait 5\n");
        auto [shown, listed] = VegetablesOnTheGround();
        EXPECT_EQ(shown, listed);
    }
    EXPECT_TRUE(errors_.empty());
}

TEST_F(Plant, StrayTouchesPlantNothingByAccident) {
    Load();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    Play("hold 0.5\nswipe left\n");  // before play
    EXPECT_EQ(Ammo(), 36);
    EXPECT_FALSE(Tractor().plantPool);
    Play("tap PlayButton\n");
    // Two fingers: one hold, one stream of drops, and both fingers up stop it.
    Input::Down(0, Vec2(w * 0.5f, h * 0.5f));
    Input::Down(1, Vec2(w * 0.3f, h * 0.4f));
    Play("frames 20\n");
    Input::Up(1);
    Input::Up(0);
    Play("frames 2\n");
    const int seeds = Ammo();
    EXPECT_LE(36 - seeds, 3);  // 20 frames: at most three drops
    Play("wait 0.5\n");
    EXPECT_EQ(Ammo(), seeds);
    EXPECT_FALSE(Tractor().holding);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(Plant, SecondLoadLeavesNoCallbacksOfTheFirst) {
    auto counts = [] {
        return std::vector<int>{HoldDetector::OnHoldStarted.Count(),
                                HoldDetector::OnHoldRealeased.Count(),
                                UIManager::OnLevelReset.Count(), UIManager::OnLevelStarted.Count(),
                                UIManager::OnLevelFinished.Count()};
    };
    Load();
    Play("tap PlayButton\nhold 1\nwait 2\n");
    const std::vector<int> once = counts();
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Level5"));
    Frames(1);
    EXPECT_EQ(counts(), once);
}

// Holding drops 60/7 vegetables a second at any frame rate, also with uneven frames: the time a
// frame runs past a drop counts towards the next.
TEST_F(Plant, AHoldDropsTheSameSeedsASecondAtAnyFrameRate) {
    struct Rate {
        float hz, jitter;
    };
    for (const Rate rate : {Rate{30, 0}, Rate{60, 0}, Rate{144, 0}, Rate{60, 0.005f}}) {
        SCOPED_TRACE(rate.hz + rate.jitter);
        TearDown();
        SetUp();
        runner_.SetFrameSteps(platform::automation::MakeFrameSteps(rate.hz, rate.jitter, 3));
        Load();
        Play("tap PlayButton\n");
        const int before = Ammo();
        Play("hold 3\n");
        // 3 s and the tick the finger goes down in, one drop every 7/60 s: 25.9.
        EXPECT_NEAR(before - Ammo(), (3 + 1 / 60.0f) * 60 / 7, 1.0f);
    }
}

// The header's long-run table at 0 and 100 completed runs: after 100 runs the level still
// starts fair (capped speed, seeds a fifth above the points), a careful player who holds only over
// the strips wins, and one who holds all the time loses.
TEST_F(Plant, AfterAHundredRunsACarefulPlayerWinsAndACarelessOneLoses) {
    const struct {
        int runs;
        float speed;
        float points;
        int seeds;
    } table[] = {
        {0, 5, 30, 36}, {1, 5.5f, 31, 37}, {5, 7.5f, 35, 42}, {20, 8, 50, 60}, {100, 8, 130, 156}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.runs);
        TearDown();
        SetUp();
        Load(row.runs);
        EXPECT_FLOAT_EQ(Ground().speed, row.speed);
        EXPECT_FLOAT_EQ(static_cast<float>(Level().GetObjetivePoints()), row.points);
        EXPECT_EQ(Ammo(), row.seeds);
    }
    TearDown();
    SetUp();
    Load(100);
    Play("tap PlayButton\n");
    ASSERT_EQ(Drive(400, /*overStrips=*/true), "");
    EXPECT_GE(Points(), 130);
    TearDown();
    SetUp();
    Load(100);
    Play("tap PlayButton\ndown 0.5 0.5\nwait 30\nup\n");
    EXPECT_TRUE(Level().IsLevelFinished());
    EXPECT_LT(Points(), 130);
}
