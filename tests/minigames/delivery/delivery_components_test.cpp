// The Delivery components on bare rigs: the road's tile queue and its houses, the flight of a
// thrown item, and the truck's speed. No level UI: the level's events are raised directly.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "core/save/game_progress.h"
#include "minigames/delivery/bottle_collision_handler.h"
#include "minigames/delivery/bottle_follow_path.h"
#include "minigames/delivery/house_manager.h"
#include "minigames/delivery/house_target.h"
#include "minigames/delivery/player_movement.h"
#include "minigames/delivery/tile.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/runtime.h"
#include "shared/object_pooling.h"
#include "shared/object_pooling_random_prefab.h"
#include "shared/spawner.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {
// The End marker of a tile sits at this local z, so the tests expect neighbouring tiles to stand
// 10 apart: 0, 10, 20 and so on.
constexpr float kTileLength = 10;

// Each house carries its own pool of a single crate beside its Spawner and target, so a delivery
// at one house can't use up the goods of another.
Template HouseTemplate() {
    return Template{"House", [](SceneObject* parent) {
                        SceneObject* house = Runtime::Get().CreateObject("House", parent);
                        house->AddComponent<BoxCollider>(Vec3(0), Vec3(2))->isTrigger = true;
                        auto* goods = house->AddComponent<ObjectPooling>();
                        goods->amountToPool = 1;
                        goods->ObjectPrefab = Template{
                            "Crate",
                            [](SceneObject* p) { return Runtime::Get().CreateObject("Crate", p); }};
                        house->AddComponent<Spawner>();
                        house->AddComponent<CR_HouseTarget>();
                        return house;
                    }};
}

class DeliveryRoad : public testing_support::RuntimeTest {
  protected:
    // The count is static and outlives the runtime. Left at 7 by the truck test, it would carry
    // over into the next test of the same process.
    void TearDown() override {
        RuntimeTest::TearDown();
        LevelManager::timesLevelCompleted = 0;
    }
    // A road of `tiles` pooled tiles of kTileLength, each with a pool of `houses` houses of
    // which `housesToSpawn` stand on it.
    void Build(int tiles = 5, int houses = 3, int housesToSpawn = 3) {
        {
            // Holds the creation hooks back until the road is fully wired. The frame after the
            // closing brace then runs on finished objects.
            BuildScope scope;
            SceneObject* road = rt().CreateObject("Road");
            auto* pool = road->AddComponent<ObjectPooling>();
            pool->amountToPool = tiles;
            // The counts are captured by value because the pool keeps the template and may call it
            // after the arguments of Build are gone.
            pool->ObjectPrefab =
                Template{"Tile", [houses, housesToSpawn](SceneObject* parent) {
                             Runtime& r = Runtime::Get();
                             SceneObject* tile = r.CreateObject("Tile", parent);
                             SceneObject* end = r.CreateObject("End", tile);
                             end->transform().SetLocalPosition(Vec3(0, 0, kTileLength));
                             SceneObject* start = r.CreateObject("Start", tile);
                             // With the first house 1 past the tile's origin and 3 between houses,
                             // three houses stand at 1, 4 and 7, all within the tile's length of
                             // 10.
                             start->transform().SetLocalPosition(Vec3(0, 0, 1));
                             tile->AddComponent<CR_Tile>()->endTilePos = end;
                             auto* housePool = tile->AddComponent<ObjectPoolingRandomPrefab>();
                             // A single entry leaves the random choice no alternative, so every
                             // pooled object is the same kind of house.
                             housePool->ObjectPrefabs = {HouseTemplate()};
                             housePool->amountToPool = houses;
                             auto* manager = tile->AddComponent<HouseManager>();
                             manager->housesToSpawn = housesToSpawn;
                             manager->StartSpawnPos = start;
                             manager->distanceToRoad = 5;
                             manager->distanceBetweenHouses = 3;
                             return tile;
                         }};
            manager = road->AddComponent<Level1_TileManager>();
        }
        Frames(1);
    }
    // Lists the positions in queue order, oldest tile first, so one comparison checks both where
    // the tiles lie and the order they are held in.
    std::vector<float> TileZ() const {
        std::vector<float> z;
        for (const auto& t : manager->tiles) z.push_back(t->transform().position().z);
        return z;
    }

    Level1_TileManager* manager = nullptr;
};
}  // namespace

TEST_F(DeliveryRoad, TwoTriggersLayFromThePoolAndTheThirdMovesTheOldestTileToTheFront) {
    Build();
    EXPECT_EQ(TileZ(), (std::vector<float>{0, 10, 20}));
    CR_Tile::OnPlayerOnMiddleTile.Raise();
    CR_Tile::OnPlayerOnMiddleTile.Raise();
    EXPECT_EQ(TileZ(), (std::vector<float>{0, 10, 20, 30, 40}));
    // Taken before the third trigger, since that trigger moves this tile from the front of the
    // queue to the back.
    SceneObject* oldest = manager->tiles.front()->gameObject();
    CR_Tile::OnPlayerOnMiddleTile.Raise();
    EXPECT_EQ(TileZ(), (std::vector<float>{10, 20, 30, 40, 50}));
    EXPECT_EQ(manager->tiles.back()->gameObject(), oldest);
    // A tile that is moved rather than drawn from the pool has to end up visible again.
    EXPECT_TRUE(oldest->activeSelf());
}

TEST_F(DeliveryRoad, HousesStandInARowOnBothSidesFacingTheRoad) {
    Build();
    int sides[2] = {0, 0};
    for (const auto& tile : manager->tiles) {
        const auto& houses = tile->GetComponent<HouseManager>()->houses;
        ASSERT_EQ(houses.size(), 3u);
        for (size_t i = 0; i < houses.size(); ++i) {
            const Vec3 p = houses[i]->transform().position();
            EXPECT_FLOAT_EQ(std::fabs(p.x), 5);
            // Houses follow the order of their places: the third house of the tile at 10 stands at
            // 10 + 1 + 3 * 2 = 17.
            EXPECT_FLOAT_EQ(p.z, tile->transform().position().z + 1 + 3 * static_cast<float>(i));
            EXPECT_NEAR(houses[i]->transform().forward().x, p.x > 0 ? -1 : 1, 1e-4f);
            // The comparison serves as the index: 0 counts houses at negative x, 1 those at
            // positive x.
            ++sides[p.x > 0];
        }
    }
    // No single house is tied to a side; the test asks only that both sides occur among the nine
    // houses.
    EXPECT_GT(sides[0], 0);
    EXPECT_GT(sides[1], 0);
}

TEST_F(DeliveryRoad, ResetLaysTheFirstTilesAgainFromZeroWithFreshHouses) {
    // Clears the static instance before the road is built, so this test depends on no level
    // manager.
    LevelManager::Instance.reset();
    Build();
    // Two triggers lay the tiles at 30 and 40, the other two move the tiles from 0 and 10 to 50
    // and 60. The front tile is then the one at 20, and the reset has a shifted road to undo.
    for (int i = 0; i < 4; ++i) CR_Tile::OnPlayerOnMiddleTile.Raise();
    SceneObject* house = manager->tiles.front()->GetComponent<HouseManager>()->houses[0].get();
    auto* target = house->GetComponent<CR_HouseTarget>();
    target->BottleDelivered(house);
    target->BottleDelivered(house);  // a second delivery changes nothing
    EXPECT_TRUE(target->isdelivered);
    ASSERT_EQ(target->spawner->objectsSpawned.size(), 1u);
    // The pointer is read again after the reset, which works because a pooled crate is deactivated
    // and not destroyed.
    SceneObject* crate = target->spawner->objectsSpawned[0].get();
    EXPECT_TRUE(crate->activeSelf());
    // Another house's scene object is not this one.
    auto* other = manager->tiles.front()->GetComponent<HouseManager>()->houses[1].get();
    // A target compares the object it is handed with its own house and ignores a delivery meant
    // for a neighbour.
    other->GetComponent<CR_HouseTarget>()->BottleDelivered(house);
    EXPECT_FALSE(other->GetComponent<CR_HouseTarget>()->isdelivered);

    UIManager::OnLevelReset.Raise();
    EXPECT_EQ(TileZ(), (std::vector<float>{0, 10, 20}));
    EXPECT_FALSE(crate->activeSelf());
    for (const auto& tile : manager->tiles)
        for (const auto& h : tile->GetComponent<HouseManager>()->houses) {
            EXPECT_FALSE(h->GetComponent<CR_HouseTarget>()->isdelivered);
            EXPECT_FALSE(h->GetComponent<CR_HouseTarget>()->isVisited);
        }
}

TEST_F(DeliveryRoad, EmptyPoolsWarnOnceAndTheRoadGoesOn) {
    {
        LogCapture log;
        Build(0);
        for (int i = 0; i < 5; ++i) CR_Tile::OnPlayerOnMiddleTile.Raise();
        EXPECT_TRUE(manager->tiles.empty());
        // Counts every captured line, so neither the build nor the five triggers may add a second
        // message of any kind.
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "tile pool is empty"));
    }
    // Drops the first road, whose manager would otherwise still be there when the second part
    // raises its triggers.
    Runtime::Reset();
    {
        LogCapture log;
        Build(5, 2, 3);  // two houses for three places
        // Three tiles are laid at the start, two come from the pool and three are moved, eight
        // layings in all on five tiles.
        for (int i = 0; i < 5; ++i) CR_Tile::OnPlayerOnMiddleTile.Raise();
        EXPECT_EQ(manager->tiles.size(), 5u);
        EXPECT_EQ(manager->tiles.back()->GetComponent<HouseManager>()->houses.size(), 2u);
        // One warning per tile that lacks houses, however often it is laid.
        EXPECT_EQ(log.Count("house pool is empty"), 5);
        for (const auto& line : log.Lines()) EXPECT_EQ(line.level, LogLevel::Warning);
    }
}

TEST_F(DeliveryRoad, AnItemJumpsFromPointToPointAndEndsItsFlightOnce) {
    SceneObject* item;
    {
        BuildScope scope;
        item = rt().CreateObject("Item");
        item->AddComponent<SphereCollider>()->isTrigger = true;
        item->AddComponent<CR_Bottle_CollisionHandler>();
        item->AddComponent<CR_Bottle_FollowPath>();
    }
    Frames(1);
    std::vector<Vec3> path;
    // Point i lies at x = i, so the item's rounded x is the index of the path point it has
    // reached.
    for (int i = 0; i < 10; ++i) path.emplace_back(static_cast<float>(i), 0, 0);
    struct Ended {
        int count = 0;
        // Starts as true so that the false expected below can only come from the event.
        bool delivered = true;
        void Hit(SceneObject*, bool d) {
            ++count;
            delivered = d;
        }
    } ended;
    CR_Bottle_FollowPath::OnPathCompleted.Subscribe(&ended, &Ended::Hit);
    auto* flight = item->GetComponent<CR_Bottle_FollowPath>();
    flight->FollowThePath(path, 1);
    std::vector<int> visited{static_cast<int>(item->transform().position().x)};
    int firstAtLast = -1;
    // A flight of one second ends within 60 frames; the limit of 70 makes a flight that never ends
    // fail instead of hanging the test.
    for (int frame = 1; frame <= 70 && ended.count == 0; ++frame) {
        Frames(1);
        // Once the flight has ended the item's position no longer belongs to the path and must not
        // be recorded.
        if (ended.count) break;
        const int index = static_cast<int>(std::lround(item->transform().position().x));
        // Only changes are recorded, so a skipped point or a step backwards would show up in the
        // list.
        if (index != visited.back()) visited.push_back(index);
        // Index 9 is seen in loop frame 56, counted as step 57: 56/60 of 9 is 8.4 and rounds to 8,
        // while 57/60 gives 8.55 and rounds to 9.
        if (index == 9 && firstAtLast < 0) firstAtLast = frame + 1;  // steps counted from 1
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Index 9 once more than 8.5/9 of the second has passed: the 57th step (0.95 s).
    EXPECT_EQ(firstAtLast, 57);
    EXPECT_EQ(ended.count, 1);
    EXPECT_FALSE(ended.delivered);
    EXPECT_FLOAT_EQ(flight->currentTime, 0);
    // Further frames show that a finished flight doesn't raise its event again.
    Frames(5);
    EXPECT_EQ(ended.count, 1);
}

TEST_F(DeliveryRoad, TheTruckDrivesFasterWithCompletedRunsOnlyWhileTheLevelRuns) {
    LogCapture quiet;  // no objective record: the level manager says so
    struct Case {
        int runs;
        float speedByLevel;
        float speed;
    };
    // Each run adds speedByLevel of the base speed 10: one run at 0.1 gives 11. Seven runs would
    // give 17 but are held at 15, and a speedByLevel of 0 leaves 10 whatever the runs.
    for (const Case c :
         {Case{0, 0.1f, 10}, Case{1, 0.1f, 11}, Case{7, 0.1f, 15}, Case{7, 0.0f, 10}}) {
        SCOPED_TRACE(c.runs);
        // All cases share one test body, so the level and truck of the previous case must go
        // before the next are built.
        Runtime::Reset();
        LevelManager* level;
        CR_PlayerMovement* truck;
        {
            BuildScope scope;
            level = rt().CreateObject("Level")->AddComponent<LevelManager>();
            SceneObject* player = rt().CreateObject("Player");
            player->transform().SetPosition(Vec3(0, 0.6f, 0));
            truck = player->AddComponent<CR_PlayerMovement>();
            truck->speedByLevel = c.speedByLevel;
        }
        // Set after the scope closes and before the first frame. The 11 expected in the second
        // case shows that the truck takes its speed from this count during that frame.
        LevelManager::timesLevelCompleted = c.runs;  // the level manager keeps it without a record
        Frames(1);
        EXPECT_FLOAT_EQ(truck->speed, c.speed);
        RunSeconds(0.5f);
        EXPECT_FLOAT_EQ(truck->transform().position().z, 0);  // not started yet
        UIManager::OnLevelStarted.Raise();
        // Sixty frames make one second, so the distance driven equals the speed.
        Frames(60);
        EXPECT_NEAR(truck->transform().position().z, c.speed, 0.01f);
        level->ForceLevelFinish();
        // Read after the finish, so the check is that the truck stays where the finish left it.
        const float stopped = truck->transform().position().z;
        Frames(30);
        EXPECT_FLOAT_EQ(truck->transform().position().z, stopped);
        UIManager::OnLevelReset.Raise();
        EXPECT_EQ(truck->transform().position(), Vec3(0, 0.6f, 0));
        // The reset restores the place but keeps the speed earned by completed runs.
        EXPECT_FLOAT_EQ(truck->speed, c.speed);
    }
}
