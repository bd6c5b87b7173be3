/*
 * Follows the farm's vehicles and camera through timed moves and upgrade levels. Entering a level
 * is a chain of events: the UI raises the transition, the camera flies and announces its end, and
 * that end sends the truck off, which announces its own end in turn. Look and size are checked
 * once by setting a level before the first frame, and once by upgrading the record and raising the
 * panel's event. Times come from the scaled clock and are compared with a tolerance of about one
 * frame, because an event can only fall on a frame.
 */
#include "farm/home_vehicle.h"

#include <gtest/gtest.h>

#include "farm/harvest_machine.h"
#include "farm/home_camera.h"
#include "farm_test_support.h"

using namespace platform;
using namespace farm_test;

namespace {

class HomeVehicleTest : public FarmTest {};

// Scaled clock time of the events of a level entered through the truck.
struct Timeline {
    // A value of -1 means the event has not arrived; the tests treat anything from 0 up as a real
    // time.
    float flightEnded = -1, departureEnded = -1;
    std::string viewpoint;
    int upgrades = 0;
    std::vector<std::string> upgraded;
    void Flight(std::string name) {
        flightEnded = Time::time();
        viewpoint = std::move(name);
    }
    void Departure() { departureEnded = Time::time(); }
    void Upgraded(std::string name) { upgraded.push_back(std::move(name)); }
};

// Returns a distance and not a yes or no, so each caller compares it with its own tolerance.
float Near(const Vec3& a, const Vec3& b) {
    return glm::distance(a, b);
}

}  // namespace

TEST_F(HomeVehicleTest, LevelOneIsEnteredAfterTheCameraFlightAndTheTruckDeparture) {
    SceneObject* camera;
    SceneObject* viewpoint;
    DeliveryTruck* truck;
    // Both points lie at y = 0.79, the height the truck takes at upgrade level 0, so the drive
    // itself adds no change in height.
    const std::vector<Vec3> route = {{3, 0.79f, 6}, {5, 0.79f, 12}};
    {
        BuildScope scope;
        SceneObject* farm = rt().CreateObject("Farm");
        camera = rt().CreateObject("FarmCamera", farm);
        camera->transform().SetPosition(Vec3(0, 10, -10));
        viewpoint = rt().CreateObject("TruckView", farm);
        viewpoint->transform().SetPosition(Vec3(3, 6, -4));
        auto* flights = camera->AddComponent<HomeCamera>();
        flights->deliveryTruckPos = viewpoint;
        truck = AddTruck(farm, route);
        truck->transform().SetPosition(Vec3(3, 0, 0));
    }
    Frames(1);
    // Read after the first frame, which lifts the truck from y = 0 to its parked height. Taken
    // earlier, the hop would be measured from the wrong base.
    const Vec3 parked = truck->transform().localPosition();
    EXPECT_FLOAT_EQ(parked.y, 0.79f);
    Timeline t;
    HomeCamera::OnCameraBlendToVehicleEnd.Subscribe(&t, &Timeline::Flight);
    HomeVehicle::OnGoToNextLevelAnimEnded.Subscribe(&t, &Timeline::Departure);

    const float start = Time::time();
    HomeUIManager::OnCameraTransitionToNextLevelStart.Raise("DeliveryTruck");
    float highest = parked.y;
    // Stops when the departure is announced, or after 400 frames, so a lost event ends in a failed
    // check and not in an endless loop.
    for (int i = 0; i < 400 && t.departureEnded < 0; ++i) {
        Frames(1);
        // The height is followed only once the flight has ended, as the hop belongs to the
        // departure.
        if (t.flightEnded >= 0) highest = std::max(highest, truck->transform().localPosition().y);
    }
    // The flight: 1.5 s * 0.3, ending on the viewpoint, the camera's rotation untouched.
    EXPECT_NEAR(t.flightEnded - start, 0.45f, 1.01f * testing_support::kFrame);
    EXPECT_EQ(t.viewpoint, "DeliveryTruck");
    EXPECT_LT(Near(camera->transform().position(), viewpoint->transform().position()), 1e-4f);
    // The departure: 1 s spin and hop, 0.15 s nudge, 1 s along the route.
    ASSERT_GE(t.departureEnded, 0);
    // 1 + 0.15 + 1 = 2.15 s. The factor 1.01 leaves room for float rounding on top of one frame.
    EXPECT_NEAR(t.departureEnded - t.flightEnded, 2.15f, 1.01f * testing_support::kFrame);
    // Frames sample the hop at intervals and can miss its peak, so 1.5 is asked for and not the
    // full 2.
    EXPECT_GT(highest, parked.y + 1.5f);  // the hop, jumpAmount 2 high
    EXPECT_LT(Near(truck->transform().position(), route.back()), 1e-3f);
    EXPECT_TRUE(truck->dustParticles->isPlaying());
    EXPECT_EQ(truck->animPath, route);
}

TEST_F(HomeVehicleTest, TruckLookFollowsItsUpgradeLevel) {
    struct Case {
        int level;
        float truckY, modelZ;
        int dustAt;  // index of the dust position
    };
    const Case cases[] = {{0, 0.79f, 0, 0}, {1, 0.97f, 0.01f, 1}, {2, 1.39f, 0.03f, 2}};
    for (const Case& c : cases) {
        Runtime::Reset();
        DeliveryTruck* truck;
        {
            BuildScope scope;
            truck = AddTruck(rt().CreateObject("Farm"));
            truck->upgradeLevel = c.level;
            // Start values that match no expected result: only the truck's y and the model's z may
            // change. At level 1 the truck goes from (4, 0.3, 7) to (4, 0.97, 7) and the model's z
            // from 0.9 to 0.01.
            truck->transform().SetLocalPosition(Vec3(4, 0.3f, 7));
            truck->vehicleMesh->transform().SetLocalPosition(Vec3(0.2f, 0.4f, 0.9f));
        }
        Frames(1);
        EXPECT_EQ(truck->transform().localPosition(), Vec3(4, c.truckY, 7)) << c.level;
        EXPECT_EQ(truck->GetVehicleMeshObject()->transform().localPosition(),
                  Vec3(0.2f, 0.4f, c.modelZ));
        EXPECT_EQ(truck->GetVehicleMesh(), truck->Upgrades[static_cast<size_t>(c.level)]);
        EXPECT_LT(
            Near(truck->dustParticles->transform().position(),
                 truck->dustParticlesPos[static_cast<size_t>(c.dustAt)]->transform().position()),
            1e-5f);
        EXPECT_EQ(truck->maxlevelUpgrade, 3);
        // Three looks mean levels 0 to 2, so level 2 is the last and cannot be upgraded further.
        EXPECT_EQ(truck->IsUpgradeable(), c.level < 2) << c.level;
    }
}

TEST_F(HomeVehicleTest, HarvestMachineSizeFollowsItsUpgradeLevel) {
    struct Case {
        Vec2 minMax;
        int level;
        float scale;
    };
    const Vec2 defaults(0.65f, 1.0f);
    // The scale is min + (max - min) * (level + 1) / 5. For level 0 that is 0.65 + 0.35 / 5 =
    // 0.72, and level 4 reaches the maximum exactly. The last case shows that the range comes from
    // minMaxSize.
    const Case cases[] = {{defaults, 0, 0.72f}, {defaults, 1, 0.79f}, {defaults, 2, 0.86f},
                          {defaults, 3, 0.93f}, {defaults, 4, 1.0f},  {{0.5f, 1.5f}, 4, 1.5f}};
    for (const Case& c : cases) {
        Runtime::Reset();
        HarvestMachine* machine;
        {
            BuildScope scope;
            machine = rt().CreateObject("HarvestMachine")->AddComponent<HarvestMachine>();
            machine->minMaxSize = c.minMax;
            machine->upgradeLevel = c.level;
        }
        Frames(1);
        EXPECT_NEAR(machine->transform().localScale().x, c.scale, 1e-5f) << c.level;
        EXPECT_EQ(machine->maxlevelUpgrade, 5);
    }
}

TEST_F(HomeVehicleTest, AnUpgradeIsTakenOnlyByTheNamedVehicle) {
    DeliveryTruck* truck;
    HarvestMachine* machine;
    SceneObject* anchor;
    {
        BuildScope scope;
        SceneObject* farm = rt().CreateObject("Farm");
        farm->AddComponent<HomeManager>();
        truck = AddTruck(farm);
        machine = rt().CreateObject("HarvestMachine", farm)->AddComponent<HarvestMachine>();
        anchor = rt().CreateObject("FxAnchor", machine->gameObject());
        machine->vehicleFeedback.pos = anchor;
        machine->vehicleFeedback.VehicleUpgradeParticles = {Effect("SparkA"), Effect("SparkB")};
        // The truck gets a working effect as well, so finding no TruckSpark later proves that it
        // ignored the event and did not merely lack an effect.
        truck->vehicleFeedback.pos = truck->gameObject();
        truck->vehicleFeedback.VehicleUpgradeParticles = {Effect("TruckSpark")};
    }
    Frames(1);
    Timeline t;
    HomeVehicle::OnUpgrade.Subscribe(&t, &Timeline::Upgraded);
    // The record is upgraded first; the event carries only the name, and the vehicle takes its new
    // level from the record.
    GameProgress::UpgradeVehicle("HarvestMachine");
    UpgradeVehiclePanel::OnVehicleUpgraded.Raise("HarvestMachine");

    EXPECT_EQ(machine->GetUpgradeLevel(), 1);
    EXPECT_NEAR(machine->transform().localScale().x, 0.79f, 1e-5f);
    EXPECT_EQ(truck->GetUpgradeLevel(), 0);
    EXPECT_EQ(t.upgraded, std::vector<std::string>{"HarvestMachine"});
    // Both templates in the list are played, in list order and as children of the anchor.
    ASSERT_EQ(anchor->transform().childCount(), 2);
    EXPECT_EQ(anchor->transform().GetChildObject(0)->name, "SparkA");
    EXPECT_EQ(anchor->transform().GetChildObject(1)->name, "SparkB");
    EXPECT_EQ(anchor->transform().GetChild(1)->localScale(), Vec3(5));
    EXPECT_TRUE(FindAll("TruckSpark").empty());
}

TEST_F(HomeVehicleTest, TutorialStepsFlyToTheirViewpoints) {
    struct Case {
        int step;
        const char* viewpoint;  // null: no flight, the end is announced at once
    };
    // Steps 2, 3 and 4 share one viewpoint, so the camera's target depends on the group a step
    // belongs to and not on a child named after every step.
    const Case cases[] = {{0, nullptr}, {1, nullptr}, {2, "2"}, {3, "2"},
                          {4, "2"},     {5, "5"},     {6, "6"}};
    for (const Case& c : cases) {
        Runtime::Reset();
        ClearFarmEvents();
        SceneObject* camera;
        SceneObject* positions;
        {
            BuildScope scope;
            camera = rt().CreateObject("FarmCamera");
            positions = rt().CreateObject("TutorialPositions");
            for (const char* name : {"2", "5", "6"}) {
                SceneObject* p = rt().CreateObject(name, positions);
                // The name doubles as the x coordinate: "5" stands at (5, 8, 0), so the camera's
                // final place tells which viewpoint was used.
                p->transform().SetPosition(Vec3(std::stof(name), 8, 0));
            }
            auto* flights = camera->AddComponent<HomeCamera>();
            flights->TutorialPositions = positions;
        }
        Frames(1);
        int ended = 0;
        // The unary plus turns the lambda into a plain function pointer, which cannot capture
        // anything. It reaches the count through this static pointer, which is aimed at the
        // current pass's variable.
        static int* counter;
        counter = &ended;
        HomeCamera::OnCameraBlendToTutorialEnd.Subscribe(+[] { ++*counter; });
        HomeTutorial::OnNewStepStart.Raise(c.step);
        EXPECT_EQ(ended, c.viewpoint ? 0 : 1) << c.step;
        // The length of one flight. Steps without a flight are watched for the same time, to show
        // that they do not announce their end twice.
        RunSeconds(0.45f);
        EXPECT_EQ(ended, 1) << c.step;
        const Vec3 expected =
            c.viewpoint ? positions->transform().Find(c.viewpoint)->position() : Vec3(0);
        // Without a viewpoint the camera is expected at the origin, where it was created.
        EXPECT_LT(Near(camera->transform().position(), expected), 1e-4f) << c.step;
        // The listener writes through a pointer to this pass's local count, so it must be gone
        // before that variable is.
        ClearFarmEvents();
    }
}
