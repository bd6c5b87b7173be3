// SCE_Level1, Delivery, played through the automation runner from the play button the way a
// player's finger would: a touch in the joystick's area picks an item, moving it aims, lifting it
// throws.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "content/build_list.h"
#include "core/level/level_manager.h"
#include "core/level/level_test_support.h"
#include "core/level/ui_manager.h"
#include "level_scene_fixture.h"
#include "minigames/delivery/bottle_collision_handler.h"
#include "minigames/delivery/bottle_follow_path.h"
#include "minigames/delivery/house_manager.h"
#include "minigames/delivery/house_target.h"
#include "minigames/delivery/player_aim.h"
#include "minigames/delivery/player_movement.h"
#include "minigames/delivery/player_shooting.h"
#include "minigames/delivery/player_visuals.h"
#include "minigames/delivery/tile.h"
#include "platform/automation/runner.h"
#include "platform/automation/script.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/media/line_renderer.h"
#include "platform/media/mesh_renderer.h"
#include "platform/physics/collider.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "platform/services/fake_ads.h"
#include "platform/services/joystick.h"
#include "platform/ui/graphic.h"
#include "services/ads/ad_manager.h"
#include "shared/object_pooling.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {
class Delivery : public level_scene_test::LevelSceneTest {
  protected:
    // The objective `name` is the one played, with `completedRuns` runs behind it; the delivery
    // truck stands at `truckLevel`.
    void Load(const std::string& name = "Wheat", int completedRuns = 0, int truckLevel = 0) {
        level_test::PlayObjective(name, 1, 2, completedRuns);
        GameProgress::vehiclesData->Add(
            std::make_shared<HomeVehicleData>("DeliveryTruck", truckLevel));
        LoadScene("SCE_Level1");
    }
    void Start() { Play("tap PlayButton\n"); }
    // A throw from the joystick's area: the finger goes down, moves by (dx, dy) of the screen,
    // rests two frames (the line is redrawn) and lifts.
    void Throw(float dx, float dy = 0) {
        Play("down 0.5 0.2\nmove " + std::to_string(0.5f + dx) + " " + std::to_string(0.2f + dy) +
             "\nframes 2\nup\n");
    }
    // Full deflection to the house's side.
    void ThrowAt(const SceneObject* house) {
        Throw(house->transform().position().x > 0 ? 0.2f : -0.2f);
    }
    // Runs frames until the truck has driven to world z.
    void DriveTo(float z) {
        for (int i = 0; i < 6000 && Truck()->transform().position().z < z; ++i) Frames(1);
    }

    static SceneObject* Truck() { return Runtime::Get().Find("Player"); }
    static CrossRoad_PlayerAim& Aim() { return *Truck()->GetComponent<CrossRoad_PlayerAim>(); }
    static CrossRoad_PlayerShooting& Shooting() {
        return *Truck()->GetComponent<CrossRoad_PlayerShooting>();
    }
    static Level1_TileManager& Road() {
        return *Runtime::Get().FindComponent<Level1_TileManager>();
    }
    // The first house of the road's first tile.
    static SceneObject* FirstHouse() {
        return Road().tiles.front()->GetComponent<HouseManager>()->houses.front().get();
    }
    static int LiveHouses() {
        return static_cast<int>(Runtime::Get().FindComponents<CR_HouseTarget>(true).size());
    }
};
}  // namespace

TEST_F(Delivery, SceneCarriesTheLevelPieces) {
    Load();
    EXPECT_EQ(Level().GetObjetivePoints(), 5);
    EXPECT_TRUE(Level().GetPlayerHasHealth());
    EXPECT_EQ(Level().currentPlayerHealth(), 3);
    EXPECT_EQ(Level().playerRef(), Truck());
    ASSERT_TRUE(UIManager::Instance);
    EXPECT_TRUE(UIManager::Instance->UseJoystick);
    ASSERT_NE(UIManager::Instance->joystick(), nullptr);
    EXPECT_TRUE(AdManager::instance);

    // Three tiles end to end from z = 0, six houses each, on both sides of the road.
    ASSERT_EQ(Road().tiles.size(), 3u);
    float z = 0;
    for (const auto& tile : Road().tiles) {
        EXPECT_FLOAT_EQ(tile->transform().position().z, z);
        z = tile->GetEndTileZ();
        const auto& houses = tile->GetComponent<HouseManager>()->houses;
        ASSERT_EQ(houses.size(), 6u);
        for (const auto& house : houses) {
            EXPECT_FLOAT_EQ(std::fabs(house->transform().position().x), 9.0f);
            auto* target = house->GetComponent<CR_HouseTarget>();
            ASSERT_NE(target, nullptr);
            ASSERT_TRUE(target->targetImage);
            EXPECT_FALSE(target->targetImage->gameObject()->activeSelf());
            EXPECT_EQ(target->targetImage->transform().parentObject()->name, "TargetMarkers");
        }
    }
    // The camera sees a house level with the truck on either side, and the aim mark at full
    // deflection.
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    for (Vec3 p : {Vec3(9, 0, 0), Vec3(-9, 0, 0), Vec3(9, 3, 8), Vec3(-12, 0, 0), Vec3(0, 0, 12)}) {
        const Vec3 s = cam->WorldToScreenPoint(p + Truck()->transform().position());
        EXPECT_GT(s.x, 0) << p.x << " " << p.z;
        EXPECT_LT(s.x, Screen::width()) << p.x << " " << p.z;
        EXPECT_GT(s.y, 0) << p.x << " " << p.z;
        EXPECT_LT(s.y, Screen::height()) << p.x << " " << p.z;
    }
    // Before play the truck stands still and carries nothing.
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Truck()->transform().position().z, 0);
    EXPECT_TRUE(Shooting().packages.empty());
}

TEST_F(Delivery, ATouchPicksAnItemShowsTheLineAndTheMarkFollowsTheJoystick) {
    Load();
    Start();
    ASSERT_EQ(Shooting().packages.size(), 8u);  // 5 to deliver, 3 spare
    auto* line = Aim().lineRenderer.get();
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->gameObject()->activeSelf());

    Play("down 0.5 0.2\n");
    EXPECT_TRUE(Aim().aiming);
    ASSERT_TRUE(Aim().bottleToShot);
    EXPECT_EQ(Aim().bottleToShot.get(), Shooting().bottleToShot.get());
    EXPECT_TRUE(line->gameObject()->activeSelf());
    EXPECT_TRUE(Aim().aimArea->activeInHierarchy());

    // Half the stick's radius to the right, then beyond it up and to the right: the mark goes to
    // aimMaxRange at most.
    const float radius = 140.0f / Screen::width();
    Play("move " + std::to_string(0.5f + radius / 2) + " 0.2\nframes 2\n");
    EXPECT_NEAR(Aim().aimArea->transform().localPosition().x, 6.0f, 0.1f);
    EXPECT_NEAR(Aim().aimArea->transform().localPosition().z, 0.0f, 0.1f);
    Play("move 0.9 0.5\nframes 2\n");
    const Vec3 mark = Aim().aimArea->transform().localPosition();
    EXPECT_NEAR(glm::length(Vec2(mark.x, mark.z)), Aim().aimMaxRange, 0.01f);
    EXPECT_GT(mark.x, 0);
    EXPECT_GT(mark.z, 0);
    // The line arches from the item to the mark.
    ASSERT_EQ(line->positionCount(), 10);
    const Vec3 item = Aim().bottleToShot->transform().position();
    EXPECT_NEAR(glm::distance(line->GetPosition(0), item), 0, 0.2f);
    EXPECT_NEAR(glm::distance(line->GetPosition(9), Aim().aimArea->transform().position()), 0,
                0.2f);
    EXPECT_NEAR(line->GetPosition(5).y - line->GetPosition(0).y, 2.0f, 0.01f);

    Play("up\n");
    EXPECT_FALSE(Aim().aiming);
    EXPECT_FALSE(line->gameObject()->activeSelf());
    EXPECT_EQ(Shooting().packages.size(), 7u);
    EXPECT_EQ(Shooting().inFlight(), 1);
    RunSeconds(1.1f);
    EXPECT_EQ(Shooting().inFlight(), 0);
}

TEST_F(Delivery, AHouseScoresOnceAndAThrowIntoTheFieldCostsAHeart) {
    Load();
    Start();
    SceneObject* house = FirstHouse();
    auto* target = house->GetComponent<CR_HouseTarget>();
    DriveTo(house->transform().position().z - 2.5f);
    ThrowAt(house);
    ThrowAt(house);  // into the same house while it is still in reach
    RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(Level().currentPlayerPoints(), 1);
    EXPECT_EQ(Level().currentPlayerHealth(), 3);  // the second one entered a house too
    EXPECT_TRUE(target->isdelivered);
    EXPECT_TRUE(target->isVisited);  // the truck has passed it: its marker shows, green
    EXPECT_TRUE(target->targetImage->gameObject()->activeSelf());
    EXPECT_EQ(target->targetImage->color, Vec4(0, 1, 0, 1));
    EXPECT_TRUE(house->FindDescendant("DeliveredCrate")->activeSelf());

    // 0.4 of the stick's reach sideways lands in the field short of any house.
    Throw(0.4f * 140.0f / Screen::width());
    RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(Level().currentPlayerPoints(), 1);
    EXPECT_EQ(Level().currentPlayerHealth(), 2);
    EXPECT_EQ(Shooting().packages.size(), 5u);
}

TEST_F(Delivery, RunningOutOfGoodsLosesOnceTheLastFlightEnds) {
    Load();
    Level().playerHasHealth = false;  // misses cost nothing: only the goods can run out
    Start();
    int thrown = 0;
    while (!Shooting().packages.empty() && thrown < 20) {
        Throw(0.05f);
        ++thrown;
    }
    EXPECT_EQ(thrown, 8);
    // A touch with nothing left to carry picks nothing and its lift throws nothing.
    Play("down 0.5 0.2\nmove 0.6 0.2\nframes 2\nup\n");
    EXPECT_FALSE(Aim().aiming);
    // The items fly a second each and the throws came 5 frames apart: while the last one is still
    // in the air the level goes on.
    RunSeconds(0.9f);
    ASSERT_EQ(Shooting().inFlight(), 1);
    EXPECT_TRUE(Level().IsLevelStarted());
    Play("wait 0.2\n");
    EXPECT_TRUE(Level().IsLevelFinished());
    Play("wait 1.2\nexpect-active LooseLevelPanel\n");
    EXPECT_EQ(Shooting().SelectBottleToShot(), nullptr);
}

TEST_F(Delivery, BadTouchesNeitherBreakNorScore) {
    LogCapture log;
    Load();
    // Before play (away from the play button): nothing is picked, nothing flies.
    Play("down 0.5 0.35\nmove 0.7 0.35\nup\n");
    EXPECT_FALSE(Aim().aiming);
    EXPECT_EQ(Shooting().inFlight(), 0);
    Start();
    // A second finger while aiming: still one throw.
    Play("down 0.5 0.2\n");
    Input::Down(1, Vec2(100, 300));
    Frames(1);
    Input::Up(1);
    Frames(2);
    Play("up\n");
    EXPECT_EQ(Shooting().inFlight(), 1);
    EXPECT_EQ(Shooting().packages.size(), 7u);
    // Lifting outside the screen: the throw goes out at full reach, nothing breaks.
    Play("down 0.5 0.2\nmove 1.6 -0.5\nframes 2\nup\n");
    EXPECT_EQ(Shooting().packages.size(), 6u);
    RunSeconds(1.5f);
    // Touches after the level has ended: nothing is picked.
    for (int i = 0; i < 4 && !Level().IsLevelFinished(); ++i) {
        Throw(0.04f);
        RunSeconds(1.1f);
    }
    ASSERT_TRUE(Level().IsLevelFinished());
    const size_t left = Shooting().packages.size();
    Play("down 0.5 0.2\nmove 0.7 0.2\nup\n");
    EXPECT_EQ(Shooting().packages.size(), left);
    EXPECT_FLOAT_EQ(Level().currentPlayerPoints(), 0);
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST_F(Delivery, TheRoadStreamsOverALongDriveWithBoundedTilesAndHouses) {
    Load();
    Start();
    const int houses = LiveHouses();
    EXPECT_EQ(houses, 5 * 6);  // every pooled tile made its houses at the opening
    std::set<const SceneObject*> tiles;
    for (int second = 0; second < 180; ++second) {
        RunSeconds(1);
        ASSERT_LE(Road().tiles.size(), 5u);
        const float truckZ = Truck()->transform().position().z;
        // The road always reaches well ahead of the truck.
        ASSERT_GT(Road().currentTileEndPos.z, truckZ + 150) << second;
        for (const auto& t : Road().tiles) tiles.insert(t->gameObject());
    }
    EXPECT_NEAR(Truck()->transform().position().z, 1800, 5);
    EXPECT_EQ(tiles.size(), 5u);  // the same five tiles, recycled
    EXPECT_EQ(LiveHouses(), houses);
    EXPECT_TRUE(Level().IsLevelStarted());
}

TEST_F(Delivery, GoodsFollowTheObjectiveAndTheTruckItsUpgrade) {
    struct Case {
        const char* objective;
        int runs;
        int truck;
        const char* goods;
        float height;
        float speed;
        int items;
    };
    const Case cases[] = {
        {"Milk", 0, 0, "MilkBottle", 0.2f, 10, 8},   {"Cheese", 1, 1, "CheeseWheel", 0.6f, 11, 9},
        {"Wheat", 0, 2, "WheatSheaf", 1.3f, 10, 8},  {"Vegetables", 0, 0, "Carrot", 0.2f, 10, 8},
        {"Vegetables", 1, 0, "Radish", 0.2f, 11, 9}, {"Vegetables", 7, 1, "Radish", 0.6f, 15, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.objective) + " " + std::to_string(c.runs));
        Runtime::Reset();
        content::RegisterScenes();
        Load(c.objective, c.runs, c.truck);
        auto* visuals = Truck()->GetComponent<CR_PlayerVisuals>();
        EXPECT_EQ(visuals->vehicleMesh->GetComponent<MeshRenderer>()->mesh(),
                  visuals->truckMeshes[static_cast<size_t>(c.truck)]);
        EXPECT_FLOAT_EQ(Truck()->transform().position().y, c.height);
        EXPECT_FLOAT_EQ(Truck()->GetComponent<CR_PlayerMovement>()->speed, c.speed);
        Start();
        ASSERT_EQ(Shooting().packages.size(), static_cast<size_t>(c.items));
        // Every item lies in the cargo area of the truck's look.
        const Bounds cargo = Shooting()
                                 .SpawnsByUpgradeLevel->transform()
                                 .GetChildObject(c.truck)
                                 ->GetComponent<Collider>()
                                 ->bounds();
        for (const auto& item : Shooting().packages) {
            EXPECT_EQ(item->name, c.goods);
            const Vec3 p = item->transform().position();
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_GE(p[axis], cargo.min()[axis] - 0.2f);
                EXPECT_LE(p[axis], cargo.max()[axis] + 0.2f);
            }
        }
    }
}

TEST_F(Delivery, ALevelResetBringsBackTheRoadTheTruckAndAFullLoad) {
    Load();
    Start();
    Throw(0.05f);
    DriveTo(400);
    ASSERT_GT(Road().tiles.front()->transform().position().z, 0);  // tiles have moved on
    // Lose the level (three misses), then the loss panel's retry.
    for (int i = 0; i < 2; ++i) Throw(0.05f);
    Play("wait 2.5\nexpect-active LooseLevelPanel\nwait 1\ntap RetryButton\nwait 6\n");
    ASSERT_TRUE(Level().LevelState() == LevelState::levelPaused);
    EXPECT_EQ(Truck()->transform().position(), Vec3(0, 0.2f, 0));
    ASSERT_EQ(Road().tiles.size(), 3u);
    EXPECT_FLOAT_EQ(Road().tiles.front()->transform().position().z, 0);
    // Fresh houses: none delivered; only those the truck's marking reach (30 units ahead)
    // covers again are marked, white.
    for (const auto& house : Road().tiles.front()->GetComponent<HouseManager>()->houses) {
        auto* target = house->GetComponent<CR_HouseTarget>();
        EXPECT_EQ(target->isVisited, house->transform().position().z < 31);
        EXPECT_FALSE(target->isdelivered);
    }
    EXPECT_TRUE(Shooting().packages.empty());
    // No marker is left over from the lost try, on the road or off it.
    for (CR_HouseTarget* house : rt().FindComponents<CR_HouseTarget>(true)) {
        const bool ahead = house->isActiveAndEnabled() && house->transform().position().z < 31;
        EXPECT_EQ(house->targetImage->gameObject()->activeSelf(), ahead)
            << house->transform().position().z;
        if (ahead) {
            EXPECT_EQ(house->targetImage->color, Vec4(1, 1, 1, 1));
        }
    }
    Start();
    EXPECT_EQ(Shooting().packages.size(), 8u);
    EXPECT_EQ(Level().currentPlayerHealth(), 3);
}

// The gear, a switch and the gear again during play: touches on the interface never aim, so
// nothing is thrown and no heart is lost.
TEST_F(Delivery, TheSettingsGearAndItsSwitchesThrowNothing) {
    Load();
    Start();
    Play("wait 0.5\n");
    const size_t carried = Shooting().packages.size();
    const int health = Level().currentPlayerHealth();
    Play(
        "tap SettingsButton\nexpect-active SettingsButton/SettingsPanel\ntap MusicSwitch\n"
        "tap SoundsSwitch\ntap SettingsButton\nwait 2\n");
    EXPECT_EQ(Shooting().packages.size(), carried);
    EXPECT_EQ(Level().currentPlayerHealth(), health);
    EXPECT_FALSE(Aim().aiming);
    EXPECT_TRUE(Level().IsLevelStarted());
    Throw(0.2f);  // a touch on the road still throws
    EXPECT_EQ(Shooting().packages.size(), carried - 1);
}

namespace {
// The points of every throw, as the aim raised them.
struct Throws {
    std::vector<std::vector<Vec3>> paths;
    void Got(const std::vector<Vec3>& p) { paths.push_back(p); }
};
}  // namespace

// A quick flick (down, move and lift in three consecutive frames) throws along the aim as it
// stands at the lift, in whatever frame of the physics step's cycle it falls, at any frame rate:
// full deflection left lands aimMaxRange to the left of the truck, right to the right.
TEST_F(Delivery, AFlickThrowsAlongTheAimAtTheLiftAtAnyFrameRate) {
    for (float hz : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(hz);
        TearDown();
        SetUp();
        runner_.SetFrameSteps(automation::MakeFrameSteps(hz, 0, 1));
        Load();
        Start();
        Throws throws;
        Aim().OnShooting.Subscribe(&throws, &Throws::Got);
        const Vec2 from(0.5f * Screen::width(), 0.2f * Screen::height());
        // Six flicks, a frame, two or three after the one before, so they fall in every frame of
        // the physics step's cycle (a step every 0.02 s), all before the first flight ends and
        // costs a heart.
        for (int phase = 0; phase < 6; ++phase) {
            const float side = phase % 2 ? 1.0f : -1.0f;
            Play("frames " + std::to_string(phase % 3 + 1) + "\n");
            Input::Down(0, from);
            Play("frames 1\n");
            Input::Move(0, from + Vec2(side * 0.2f * Screen::width(), 0));
            Play("frames 1\n");
            Input::Up(0);
            Play("frames 1\n");
            ASSERT_EQ(throws.paths.size(), static_cast<size_t>(phase + 1));
            const Vec3 end = throws.paths.back().back();
            const float across = end.x - Truck()->transform().position().x;
            EXPECT_NEAR(across, side * Aim().aimMaxRange, 0.5f) << "flick " << phase;
        }
        Aim().OnShooting.Unsubscribe(&throws, &Throws::Got);
    }
}

// On a first play a straight sideways push delivers when released anywhere in a second of road
// around the moment the house comes level (10 units at 10 units a second), and the house's
// marker shows well before it comes into reach.
TEST_F(Delivery, ASidewaysThrowHasASecondOfWindowAndTheMarkerShowsAhead) {
    for (float dz : {-5.0f, -2.5f, 0.0f, 2.5f, 5.0f}) {
        SCOPED_TRACE(dz);
        TearDown();
        SetUp();
        Load();
        Start();
        SceneObject* house = Road().tiles.front()->GetComponent<HouseManager>()->houses[1].get();
        auto* target = house->GetComponent<CR_HouseTarget>();
        DriveTo(house->transform().position().z - 29);
        Frames(3);
        EXPECT_TRUE(target->targetImage->gameObject()->activeSelf()) << "marked 29 units ahead";
        DriveTo(house->transform().position().z + dz);
        ThrowAt(house);
        RunSeconds(1.2f);
        EXPECT_TRUE(target->isdelivered);
    }
}

// The header's long-run table at 0 and 100 completed runs: after 100 runs the truck stops at its
// top speed with a full load for 105 houses; a sideways throw as a house comes level still
// delivers, and three misses still lose.
TEST_F(Delivery, AfterAHundredRunsThrowsStillDeliverAndMissesStillLose) {
    Load("Wheat", 0);
    Start();
    EXPECT_FLOAT_EQ(Truck()->GetComponent<CR_PlayerMovement>()->speed, 10);
    EXPECT_EQ(Level().GetObjetivePoints(), 5);
    EXPECT_EQ(Shooting().packages.size(), 8u);
    TearDown();
    SetUp();
    Load("Wheat", 100);
    Start();
    EXPECT_FLOAT_EQ(Truck()->GetComponent<CR_PlayerMovement>()->speed, 15);
    EXPECT_EQ(Level().GetObjetivePoints(), 105);
    EXPECT_EQ(Shooting().packages.size(), 108u);
    SceneObject* house = Road().tiles.front()->GetComponent<HouseManager>()->houses[1].get();
    DriveTo(house->transform().position().z);
    ThrowAt(house);
    RunSeconds(1.2f);
    EXPECT_TRUE(house->GetComponent<CR_HouseTarget>()->isdelivered);
    for (int i = 0; i < 3; ++i) Throw(0.4f * 140.0f / Screen::width());  // into the field
    Play("wait 3\n");
    EXPECT_TRUE(Level().IsLevelFinished());
    EXPECT_EQ(Level().currentPlayerHealth(), 0);
}
