// Harvest's components on a bare field: the grid generator's rules over many generations, the
// pools it draws from, the tile streamer's recycling and its empty-pool warning, and the machine's
// lane changes and touches. The level state is started by raising OnLevelStarted.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "core/save/game_progress.h"
#include "input/swipe_detector.h"
#include "minigames/bare_level_fixture.h"
#include "minigames/harvest/harv_line.h"
#include "minigames/harvest/harv_line_manager.h"
#include "minigames/harvest/harv_player.h"
#include "minigames/harvest/harv_tile_manager.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/runtime.h"
#include "shared/object_pooling.h"
#include "shared/vfx_controller.h"

using namespace platform;

namespace {

Template LineTemplate(bool wheat) {
    return {wheat ? "Wheat" : "Rock", [wheat](SceneObject* parent) {
                SceneObject* line = Runtime::Get().CreateObject(wheat ? "Wheat" : "Rock", parent);
                auto* c = line->AddComponent<BoxCollider>(Vec3(0, 0.75f, 5.5f),
                                                          Vec3(wheat ? 3.2f : 2.6f, 1.5f, 2));
                c->isTrigger = true;
                if (wheat) {
                    SceneObject* mesh = Runtime::Get().CreateObject("Stalks", line);
                    line->AddComponent<HARV_WheatLine>()->FlowersMesh = mesh;
                } else {
                    line->AddComponent<HARV_ObstacleLine>();
                }
                return line;
            }};
}

class HarvestField : public minigame_testing::BareLevelTest {
  protected:
    // A level with the machine at the origin and a field of `tiles` tiles with big line pools.
    void Build(int tiles = 3, int initialTiles = 2, float obstacleProbability = 0) {
        BuildScope scope;
        level_ = rt().CreateObject("Level")->AddComponent<LevelManager>();
        level_->playerHasHealth = false;
        level_->ObjectivePoints = 100000;
        machine_ = rt().CreateObject("Machine");
        machine_->tag = "Player";
        machine_->AddComponent<BoxCollider>(Vec3(0, 0.8f, 0), Vec3(2.4f, 1.6f, 2.4f))->isTrigger =
            true;
        controller_ = machine_->AddComponent<HARV_PlayerController>();
        machine_->AddComponent<VFX_Controller>();
        machine_->AddComponent<HARV_PlayerCollisionHandler>();
        wheat_ = rt().CreateObject("WheatPool")->AddComponent<ObjectPooling>();
        wheat_->ObjectPrefab = LineTemplate(true);
        wheat_->amountToPool = tiles * 42;
        obstacles_ = rt().CreateObject("ObstaclePool")->AddComponent<ObjectPooling>();
        obstacles_->ObjectPrefab = LineTemplate(false);
        obstacles_->amountToPool = tiles * 22;
        SceneObject* remove = rt().CreateObject("Remove");
        remove->transform().SetPosition(Vec3(0, 0, -20));
        SceneObject* field = rt().CreateObject("Field");
        auto* pool = field->AddComponent<ObjectPooling>();
        pool->amountToPool = tiles;
        Handle<ObjectPooling> w(wheat_), o(obstacles_);
        pool->ObjectPrefab = {"Tile", [w, o, obstacleProbability](SceneObject* parent) {
                                  SceneObject* tile = Runtime::Get().CreateObject("Tile", parent);
                                  SceneObject* end = Runtime::Get().CreateObject("End", tile);
                                  end->transform().SetLocalPosition(Vec3(0, 0, 140));
                                  auto* lm = tile->AddComponent<HARV_LineManager>();
                                  lm->endTilePos = end;
                                  lm->wheatLinePool = w;
                                  lm->obstacleLinePool = o;
                                  lm->obstacleProbability = obstacleProbability;
                                  return tile;
                              }};
        field_ = field->AddComponent<HARV_TileManager>();
        field_->tileRemovePos = remove;
        field_->initialTiles = initialTiles;
    }
    void Start() {
        UIManager::OnLevelStarted.Raise();
        ASSERT_TRUE(level_->IsLevelStarted());
    }
    static bool IsObstacle(const Handle<SceneObject>& cell) {
        return cell && cell->GetComponent<HARV_ObstacleLine>();
    }
    void Swipe(SwipeDirection d) { SwipeDetector::OnSwipe.Raise(SwipeData{{}, {}, d}); }

    LevelManager* level_ = nullptr;
    SceneObject* machine_ = nullptr;
    HARV_PlayerController* controller_ = nullptr;
    ObjectPooling *wheat_ = nullptr, *obstacles_ = nullptr;
    HARV_TileManager* field_ = nullptr;
};

}  // namespace

// At the cap (five completed runs: 0.4 clamped to 0.35) every generation keeps the rules that make
// the field passable: rows 0-2 clear, at most two obstacles a row (one lane always open), and after
// a row of two the lane chosen then is free of obstacles in the next row.
TEST_F(HarvestField, EveryGenerationLeavesAWayThrough) {
    LevelManager::timesLevelCompleted = 5;
    Build(1, 1);
    Frames(1);
    HARV_LineManager& tile = *field_->tiles[0];
    EXPECT_FLOAT_EQ(tile.obstacleProbability, 0.35f);
    int obstacles = 0, rowsOfTwo = 0;
    for (int generation = 0; generation < 300; ++generation) {
        if (generation) tile.GenerateNewLines();
        for (size_t i = 0; i < tile.lines.size(); ++i) {
            const auto& row = tile.lines[i];
            int k = 0;
            std::array<bool, 3> free{};
            for (int c = 0; c < 3; ++c) {
                free[c] = !IsObstacle(row[c]);
                k += free[c] ? 0 : 1;
            }
            ASSERT_LE(k, 2) << "row " << i;
            if (i < 3) {
                ASSERT_EQ(k, 0) << "row " << i;
            }
            if (k == 2) {
                ++rowsOfTwo;
                // The barred lane: the first one that was free when the second obstacle came.
                int second = -1, seen = 0;
                for (int c = 0; c < 3; ++c)
                    if (!free[c] && ++seen == 2) second = c;
                int barred = second;
                for (int c = 0; c < second; ++c)
                    if (free[c]) {
                        barred = c;
                        break;
                    }
                if (i + 1 < tile.lines.size()) {
                    ASSERT_FALSE(IsObstacle(tile.lines[i + 1][barred])) << "row " << i + 1;
                }
            }
            obstacles += k;
            ASSERT_TRUE(free[0] || free[1] || free[2]);
        }
    }
    EXPECT_GT(obstacles, 300 * 11 / 2);
    EXPECT_GT(rowsOfTwo, 100);
}

TEST_F(HarvestField, FirstPlayDefaultsPlaceNoObstacleAndWheatInAboutTwoCellsOfThree) {
    Build(1, 1);
    Frames(1);
    HARV_LineManager& tile = *field_->tiles[0];
    int wheat = 0, cells = 0;
    for (int generation = 0; generation < 200; ++generation) {
        if (generation) tile.GenerateNewLines();
        EXPECT_FLOAT_EQ(tile.obstacleProbability, 0);
        for (const auto& row : tile.lines)
            for (const auto& cell : row) {
                ++cells;
                ASSERT_FALSE(IsObstacle(cell));
                if (cell) ++wheat;
            }
    }
    EXPECT_NEAR(static_cast<double>(wheat) / cells, 0.65, 0.02);
    // Regenerating gives every earlier line back: only the live grid's lines are in use.
    int inUse = 0;
    for (const auto& h : wheat_->Objects()) inUse += h->activeSelf() ? 1 : 0;
    int inGrid = 0;
    for (const auto& row : tile.lines)
        for (const auto& cell : row) inGrid += cell ? 1 : 0;
    EXPECT_EQ(inUse, inGrid);
}

TEST_F(HarvestField, CellsSitOnTheirLanesAndRowsAndExhaustedLinePoolsLeaveThemEmpty) {
    Build(1, 1);
    Frames(1);
    HARV_LineManager& tile = *field_->tiles[0];
    struct {
        int i, j;
        Vec3 at;
    } cases[] = {{0, 0, {-4, 0, 0}}, {0, 1, {0, 0, 0}}, {3, 2, {4, 0, 30}}, {13, 7, {4, 0, 130}}};
    for (const auto& c : cases) EXPECT_EQ(tile.GetWorldPosFromIndex(c.i, c.j), c.at);
    for (size_t i = 0; i < tile.lines.size(); ++i)
        for (int c = 0; c < 3; ++c)
            if (SceneObject* line = tile.lines[i][c].get()) {
                EXPECT_EQ(line->transform().parentObject(), tile.gameObject());
                EXPECT_EQ(line->transform().localPosition(),
                          tile.GetWorldPosFromIndex(static_cast<int>(i), c));
            }
    // Every wheat line taken elsewhere: the next generation leaves empty cells, silently.
    std::vector<SceneObject*> taken;
    while (SceneObject* w = wheat_->GetObject()) {
        w->SetActive(true);
        taken.push_back(w);
    }
    tile.GenerateNewLines();
    int filled = 0;
    for (const auto& row : tile.lines)
        for (const auto& cell : row) filled += cell ? 1 : 0;
    EXPECT_LT(filled, 42);
    EXPECT_TRUE(lines_.empty());
}

TEST_F(HarvestField, TilesRecycleBehindTheMachineAndAnEmptyTilePoolWarnsOnce) {
    Build(1, 2);  // a pool of one tile for a field of two
    Frames(1);
    ASSERT_EQ(field_->tiles.size(), 1u);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("no free field tile"), std::string::npos);
    Start();
    // 160 units at 5 per second: the tile's far end passes z -20 and it is laid again.
    RunSeconds(32.2f);
    ASSERT_EQ(field_->tiles.size(), 1u);
    // Laid again where the newest tile (itself) ended.
    EXPECT_NEAR(field_->tiles[0]->transform().position().z, -21, 0.1f);
    EXPECT_EQ(lines_.size(), 1u);
}

TEST_F(HarvestField, ResetLaysFreshTilesFromTheOrigin) {
    Build();
    Frames(1);
    Start();
    RunSeconds(40);
    UIManager::OnLevelReset.Raise();
    ASSERT_EQ(field_->tiles.size(), 2u);
    EXPECT_EQ(field_->tiles[0]->transform().position(), Vec3(0));
    EXPECT_EQ(field_->tiles[1]->transform().position(), Vec3(0, 0, 140));
    EXPECT_EQ(field_->lastTileEndPos, Vec3(0, 0, 280));
    EXPECT_EQ(field_->currentTileEndPos, Vec3(0, 0, 140));
}

TEST_F(HarvestField, LaneChangesTakeOneSwipeAtATime) {
    Build();
    Frames(1);
    Swipe(SwipeDirection::Right);  // before the start
    EXPECT_FALSE(controller_->isMoving);
    Start();
    Swipe(SwipeDirection::Right);
    EXPECT_TRUE(controller_->isMoving);
    Swipe(SwipeDirection::Left);  // during the move, even the other way: ignored
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(machine_->transform().position().x, 4);
    EXPECT_FALSE(controller_->isMoving);
    // A reset during a move puts the machine in the middle; the move runs to its end.
    Swipe(SwipeDirection::Left);
    Frames(2);
    UIManager::OnLevelReset.Raise();
    EXPECT_FLOAT_EQ(machine_->transform().position().x, 0);
    EXPECT_TRUE(controller_->isMoving);
    RunSeconds(0.2f);
    EXPECT_FALSE(controller_->isMoving);
}

TEST_F(HarvestField, WheatScoresOnceHoweverOftenItIsEnteredAndAnObstacleEndsTheLevel) {
    Build();
    Frames(1);
    Start();
    auto* wheat = wheat_->GetObject();
    wheat->SetActive(true);
    wheat->transform().SetPosition(Vec3(20, 0, 0));
    Frames(3);
    EXPECT_FLOAT_EQ(level_->currentPlayerPoints(), 0);
    for (int entry = 1; entry <= 3; ++entry) {
        wheat->transform().SetPosition(Vec3(0, 0, -5.5f));  // trigger over the machine
        Frames(3);
        EXPECT_FLOAT_EQ(level_->currentPlayerPoints(), 1) << "entry " << entry;
        EXPECT_FALSE(wheat->GetComponent<HARV_WheatLine>()->FlowersMesh->activeSelf());
        wheat->transform().SetPosition(Vec3(20, 0, 0));
        Frames(3);
    }
    EXPECT_TRUE(machine_->GetComponent<VFX_Controller>()->isPlaying());
    // Laid anew (hidden and shown), the line stands and scores again.
    wheat->SetActive(false);
    wheat->SetActive(true);
    EXPECT_TRUE(wheat->GetComponent<HARV_WheatLine>()->FlowersMesh->activeSelf());
    // Wheat and an obstacle in the same step: the wheat scores and the level ends.
    auto* rock = obstacles_->GetObject();
    rock->SetActive(true);
    rock->transform().SetPosition(Vec3(0, 0, -5.5f));
    wheat->transform().SetPosition(Vec3(0, 0, -5.5f));
    Frames(3);
    EXPECT_FLOAT_EQ(level_->currentPlayerPoints(), 2);
    EXPECT_TRUE(level_->IsLevelFinished());
}
