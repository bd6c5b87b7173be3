// SCE_Level1, Delivery: the farm's delivery truck drives itself down an endless straight road
// (along +z at x = 0) between fields, with a row of houses on both sides. A finger on the screen
// picks one of the goods in the truck's cargo and shows the arched aiming line; the floating
// joystick moves the aim mark; lifting the finger throws. Every house takes one delivery and gives
// one point; a throw that lands in the fields costs a heart.
//
// Tunables, chosen so a new player delivers most throws:
// - Reach. Houses stand kDistanceToRoad = 9 from the road's centre line and their trigger volume
//   is kHouseSize = 7 wide (x = 5.5 .. 12.5) and kHouseReachDepth = 13 deep along the road. The aim
//   mark goes kAimMaxRange = 12 from the truck at full deflection: a full push sideways lands at x
//   = 12, inside the house's far half, and a full push up to 62 degrees off sideways still lands
//   over the volume's x span (12 * cos 62 = 5.6). The carried goods (|x| < 1.2) never touch a
//   house's volume.
// - Time in reach. A straight sideways push (the natural throw) lands level with the truck: a
//   release anywhere in the volume's 13 units delivers, 1.3 s at the first play's kSpeed = 10
//   units per second (0.7 s with a volume only as deep as the house). Aiming ahead or behind adds
//   up to sqrt(12^2 - 9^2) = 7.9 either way: 28.8 units, 2.9 s. Five completed runs reach
//   kMaxSpeed = 15: 0.87 s sideways, 1.9 s with the aim.
// - Markers. A house's marker shows from kMarkAhead = 30 units ahead of the truck (3 s), white
//   until the house is delivered, then green, so each target reads as "aim here" in time.
// - Long-run difficulty (completed runs: speed, deliveries to win, goods carried):
//     0: 10, 5, 8     1: 11, 6, 9     5: 15, 10, 13     20: 15, 25, 28     100: 15, 105, 108
//   The speed stops at 15, so every house keeps 0.87 s of sideways window and 1.9 s with the aim
//   at any count: a careful player still wins after 100 runs (a long drive of 105 houses), and
//   three misses still lose.
// - Rhythm. Houses stand kHouseSpacing = 25 apart (2.5 s at the first speed), each on a side drawn
//   at random, so a target comes every 2.5 s and the same side on average every 5 s. Six houses
//   per 150-unit tile; five tiles in the pool, three laid at the start, so the road ahead is never
//   shorter than 225 units (the camera sees about 55).
// - Goods. The objective needs kObjectivePoints = 5 deliveries on the first play and one more per
//   completed run; the truck carries three spare items, and the level has three hearts, so the
//   third miss ends it (goods thrown into an already delivered house cost nothing and score
//   nothing, so the spares can also run out).
// - Flight. 1 s per throw over 10 line points with an arch 2 units high: long enough to read the
//   arc, short enough that the house is still in view when the item lands.
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "content/content_kit.h"
#include "content/farm_look.h"
#include "content/level_ui.h"
#include "core/level/level_manager.h"
#include "minigames/delivery/bottle_collision_handler.h"
#include "minigames/delivery/bottle_follow_path.h"
#include "minigames/delivery/house_manager.h"
#include "minigames/delivery/house_target.h"
#include "minigames/delivery/player_aim.h"
#include "minigames/delivery/player_movement.h"
#include "minigames/delivery/player_shooting.h"
#include "minigames/delivery/player_visuals.h"
#include "minigames/delivery/tile.h"
#include "platform/camera.h"
#include "platform/media/line_renderer.h"
#include "platform/media/mesh_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/picture.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builders.h"
#include "shared/object_pooling.h"
#include "shared/object_pooling_random_prefab.h"
#include "shared/spawner.h"

namespace content {
namespace {
namespace ui = platform::ui;

// The truck (units per second).
constexpr float kSpeed = 10;
constexpr float kSpeedByLevel = 0.1f;
constexpr float kMaxSpeed = 15;
// Aiming and throwing.
constexpr float kAimMaxRange = 12;
constexpr int kLinePoints = 10;
constexpr float kLineMaxHeight = 2;
constexpr float kShotTime = 1;
constexpr int kSpareItems = 3;
// The road.
constexpr float kDistanceToRoad = 9;
constexpr float kHouseSize = 7;
// The house's volume along the road: deeper than the house itself, so a straight sideways push
// released as the house comes level has kHouseReachDepth / kSpeed = 1.3 s of window (a little
// less in practice: the goods lie spread over the truck's cargo bed).
constexpr float kHouseReachDepth = 13;
// How far ahead of the truck a house's marker shows: 3 s at the first play's speed, so it reads
// as "aim here" before the house comes into reach.
constexpr float kMarkAhead = 30;
constexpr float kHouseSpacing = 25;
constexpr int kHousesPerTile = 6;
constexpr float kTileLength = kHouseSpacing * kHousesPerTile;
constexpr int kTilePool = 5;
constexpr int kInitialTiles = 3;
constexpr float kRoadWidth = 7;
// The level.
constexpr int kObjectivePoints = 5;
constexpr float kObjectiveIncrement = 1;
constexpr int kHealth = 3;
// The truck's height above the road per look (its wheels' bottom sits at local y = -height).
constexpr float kTruckHeights[] = {0.2f, 0.6f, 1.3f};

constexpr Vec4 kAsphalt{0.27f, 0.28f, 0.30f, 1};
constexpr Vec4 kStripe{0.95f, 0.92f, 0.75f, 1};
constexpr Vec4 kVerge{0.52f, 0.74f, 0.36f, 1};
constexpr Vec4 kField{0.62f, 0.55f, 0.30f, 1};
constexpr Vec4 kFieldRow{0.45f, 0.62f, 0.28f, 1};
constexpr Vec4 kGlass{0.65f, 0.85f, 0.95f, 1};
constexpr Vec4 kWood{0.55f, 0.38f, 0.22f, 1};
constexpr Vec4 kWhite{1, 1, 1, 1};
constexpr Vec4 kDoor{0.42f, 0.28f, 0.18f, 1};
constexpr Vec4 kAim{1.0f, 0.85f, 0.15f, 1};

constexpr auto At = Translate;

MeshHandle MeshOf(const std::string& name, Mesh mesh) {
    if (MeshHandle h = Meshes::Find(name)) return h;
    return Meshes::Add(std::move(mesh.Named(name)));
}

// --- The truck -----------------------------------------------------------------------------

// The farm's truck of look k (pickup, van, lorry) with its load space open, turned to face +z and
// scaled to the level's truck size, standing on y = -height. kTruckGrowth makes the trucks read
// at their size beside the houses (a pickup about a third of a house's width); the cargo areas
// grow with them.
constexpr float kTruckGrowth = 1.45f;
constexpr float kTruckScales[] = {1.6f * kTruckGrowth, 1.5f * kTruckGrowth, 1.6f * kTruckGrowth};

Mesh TruckModel(int look) {
    const float scale = kTruckScales[look];
    const Mesh farmTruck = look::Truck(look, kTruckHeights[look] / scale, true);
    return Mesh().Append(
        farmTruck, glm::scale(glm::rotate(platform::Mat4(1), glm::radians(180.0f), Vec3(0, 1, 0)),
                              Vec3(scale)));
}

// The cargo area of look k: a box over the load space, in the truck's local frame (measured on the
// level's first flatbed trucks, `s` their size; the goods' reach and the tests read these bounds).
void CargoArea(int look, Vec3& center, Vec3& size) {
    const float s = (1.0f + 0.25f * static_cast<float>(look)) * kTruckGrowth;
    const float base = -kTruckHeights[look];
    const float r = 0.38f * s;
    const float bedLength = (look == 2 ? 2.8f : 2.0f) * s;
    const float front = 1.2f * s;
    const float rear = front - 1.0f * s - bedLength;
    const float deck = base + r * 1.2f + 0.35f * s + 0.1f * s;
    size = Vec3(1.4f * s, 0.3f * s, bedLength - 0.4f * s);
    center = Vec3(0, deck + 0.15f * s + 0.2f, rear + bedLength / 2);
}

// --- The goods -----------------------------------------------------------------------------

Mesh MilkBottleModel() {
    Mesh m = Mesh::Cylinder(0.22f, 0.55f, 10, kWhite);
    m.Append(Mesh::Cone(0.22f, 0.12f, 10, kWhite), At({0, 0.33f, 0}));
    m.Append(Mesh::Cylinder(0.1f, 0.1f, 8, Vec4(0.2f, 0.45f, 0.85f, 1)), At({0, 0.43f, 0}));
    return m;
}
Mesh CarrotModel() {
    Mesh m = Mesh::Cone(0.2f, 0.7f, 8, Vec4(0.95f, 0.5f, 0.12f, 1));
    m.Append(Mesh::Cone(0.12f, 0.3f, 6, Vec4(0.3f, 0.7f, 0.25f, 1)), At({0, 0.45f, 0}));
    return m;
}
Mesh RadishModel() {
    Mesh m = Mesh::Sphere(0.25f, 8, 4, Vec4(0.85f, 0.2f, 0.4f, 1));
    m.Append(Mesh::Cone(0.12f, 0.3f, 6, Vec4(0.3f, 0.7f, 0.25f, 1)), At({0, 0.35f, 0}));
    return m;
}
Mesh LettuceModel() {
    Mesh m = Mesh::Sphere(0.32f, 8, 4, Vec4(0.45f, 0.78f, 0.3f, 1));
    m.Append(Mesh::Sphere(0.2f, 8, 4, Vec4(0.65f, 0.9f, 0.45f, 1)), At({0, 0.18f, 0}));
    return m;
}
Mesh WheatModel() {
    const Vec4 straw{0.93f, 0.8f, 0.38f, 1};
    Mesh m = Mesh::Cylinder(0.18f, 0.7f, 8, straw);
    m.Append(Mesh::Cone(0.28f, 0.3f, 8, straw), At({0, 0.5f, 0}));
    m.Append(Mesh::Cylinder(0.2f, 0.08f, 8, Vec4(0.6f, 0.4f, 0.2f, 1)), At({0, 0.05f, 0}));
    return m;
}
Mesh CheeseModel() {
    Mesh m = Mesh::Cylinder(0.32f, 0.25f, 12, Vec4(0.98f, 0.82f, 0.3f, 1));
    m.Append(Mesh::Cylinder(0.33f, 0.04f, 12, Vec4(0.85f, 0.3f, 0.2f, 1)), At({0, 0.14f, 0}));
    return m;
}

// An item the truck carries and throws: its model, a trigger volume and the flight pieces.
Template GoodsTemplate(const std::string& name, Mesh model) {
    const MeshHandle mesh = MeshOf("Delivery" + name, std::move(model));
    return Template{name, [name, mesh](SceneObject* parent) {
                        SceneObject* item = Runtime::Get().CreateObject(name, parent);
                        MeshObject("Model", item, mesh, Vec3(0));
                        auto* volume = item->AddComponent<platform::SphereCollider>(Vec3(0), 0.4f);
                        volume->isTrigger = true;
                        item->AddComponent<CR_Bottle_CollisionHandler>();
                        item->AddComponent<CR_Bottle_FollowPath>();
                        return item;
                    }};
}

// --- The houses ----------------------------------------------------------------------------

// A house seen from the road (its door along local +z), on y = 0.
Mesh HouseModel(const Vec4& wall, const Vec4& roof, float height) {
    Mesh m = Mesh::Box({5, height, 4.5f}, wall);
    m = Mesh().Append(m, At({0, height / 2, 0}));
    m.Append(Mesh::Roof({5.6f, 1.8f, 5.2f}, roof), At({0, height + 0.9f, 0}));
    m.Append(Mesh::Box({1.0f, 1.8f, 0.1f}, kDoor), At({0, 0.9f, 2.26f}));
    for (float x : {-1.6f, 1.6f})
        m.Append(Mesh::Box({0.9f, 0.8f, 0.1f}, kGlass), At({x, height * 0.6f, 2.26f}));
    m.Append(Mesh::Box({1.6f, 0.1f, 1.4f}, Vec4(0.7f, 0.7f, 0.68f, 1)), At({0, 0.05f, 3.0f}));
    return m;
}

// What a delivered house shows at its door: a crate of the goods.
Template DeliveredCrateTemplate() {
    const MeshHandle crate = MeshOf(
        "DeliveryCrate", Mesh()
                             .Append(Mesh::Box({0.8f, 0.6f, 0.8f}, kWood), At({0, 0.3f, 0}))
                             .Append(Mesh::Box({0.84f, 0.08f, 0.84f}, Vec4(0.4f, 0.26f, 0.14f, 1)),
                                     At({0, 0.45f, 0})));
    return Template{"DeliveredCrate", [crate](SceneObject* parent) {
                        SceneObject* o = Runtime::Get().CreateObject("DeliveredCrate", parent);
                        MeshObject("Model", o, crate, Vec3(0));
                        return o;
                    }};
}

// The marker over a visited house: a round target, white until delivered, then green.
Picture TargetPicture() {
    return CachedPicture("DeliveryTarget", [] {
        Bitmap b(96, 96);
        b.Fill(Shape::Circle({48, 48}, 44), Paint::Solid(Vec4(1, 1, 1, 0.35f)));
        b.Stroke(Shape::Circle({48, 48}, 40), 7, Paint::Solid(Vec4(1)));
        b.Fill(Shape::Circle({48, 48}, 13), Paint::Solid(Vec4(1)));
        return b;
    });
}

// The marker of a delivered house with colour-safe judgement: a bold tick in a filled ring.
Picture DeliveredPicture() {
    return CachedPicture("DeliveryTargetDone", [] {
        Bitmap b(96, 96);
        b.Fill(Shape::Circle({48, 48}, 44), Paint::Solid(Vec4(0.05f, 0.05f, 0.05f, 0.8f)));
        b.Stroke(Shape::Circle({48, 48}, 40), 7, Paint::Solid(Vec4(1)));
        b.Fill(Shape::Line({26, 50}, {42, 32}, 11), Paint::Solid(Vec4(1)));
        b.Fill(Shape::Line({40, 32}, {72, 68}, 11), Paint::Solid(Vec4(1)));
        return b;
    });
}

Template TargetMarkerTemplate() {
    return Template{"TargetImage", [](SceneObject* parent) {
                        platform::Image* image =
                            ui::MakeImage(parent, "TargetImage", TargetPicture(), ui::kCenter,
                                          ui::kCenter, {0, 0}, {110, 110});
                        image->raycastTarget = false;
                        return image->gameObject();
                    }};
}

Template HouseTemplate(const std::string& name, const Vec4& wall, const Vec4& roof, float height) {
    const MeshHandle model = MeshOf("Delivery" + name, HouseModel(wall, roof, height));
    return Template{name, [name, model, height](SceneObject* parent) {
                        Runtime& rt = Runtime::Get();
                        SceneObject* house = rt.CreateObject(name, parent);
                        MeshObject("Model", house, model, Vec3(0));
                        SceneObject* markerPos = rt.CreateObject("MarkerPos", house);
                        markerPos->transform().SetLocalPosition(Vec3(0, height + 2.6f, 0));
                        SceneObject* drop = rt.CreateObject("DropPoint", house);
                        drop->transform().SetLocalPosition(Vec3(0.9f, 0.1f, 3.0f));
                        auto* volume = house->AddComponent<platform::BoxCollider>(
                            // The house turns to face the road: its x runs along the road.
                            Vec3(0, 2.5f, 0), Vec3(kHouseReachDepth, 5, kHouseSize));
                        volume->isTrigger = true;
                        auto* goods = house->AddComponent<ObjectPooling>();
                        goods->ObjectPrefab = DeliveredCrateTemplate();
                        goods->amountToPool = 1;
                        house->AddComponent<Spawner>()->spawnPoint = drop;
                        auto* target = house->AddComponent<CR_HouseTarget>();
                        target->TargetImagePrefab = TargetMarkerTemplate();
                        target->TargetImagePos = markerPos;
                        target->deliveredSprite = DeliveredPicture();
                        return house;
                    }};
}

// --- The road ------------------------------------------------------------------------------

Mesh TileModel() {
    const float half = kTileLength / 2;
    Mesh m = Mesh::Plane({kRoadWidth, kTileLength}, kAsphalt);
    m = Mesh().Append(m, At({0, 0.02f, half}));
    for (float z = 2; z < kTileLength; z += 8)
        m.Append(Mesh::Plane({0.25f, 4}, kStripe), At({0, 0.03f, z + 2}));
    // A narrow verge, then the fields with their crop rows, out to 40 on both sides.
    for (float side : {-1.0f, 1.0f}) {
        m.Append(Mesh::Plane({1, kTileLength}, kVerge),
                 At({side * (kRoadWidth / 2 + 0.5f), 0, half}));
        m.Append(Mesh::Plane({36, kTileLength}, kField),
                 At({side * (kRoadWidth / 2 + 1 + 18), -0.01f, half}));
        for (float x = kRoadWidth / 2 + 2; x < 40; x += 2.5f)
            m.Append(Mesh::Plane({0.8f, kTileLength}, kFieldRow), At({side * x, 0.0f, half}));
    }
    return m;
}

Template TileTemplate() {
    const MeshHandle model = MeshOf("DeliveryRoadTile", TileModel());
    return Template{"RoadTile", [model](SceneObject* parent) {
                        Runtime& rt = Runtime::Get();
                        SceneObject* tile = rt.CreateObject("RoadTile", parent);
                        MeshObject("Model", tile, model, Vec3(0));
                        SceneObject* end = rt.CreateObject("TileEnd", tile);
                        end->transform().SetLocalPosition(Vec3(0, 0, kTileLength));
                        SceneObject* start = rt.CreateObject("HouseStart", tile);
                        start->transform().SetLocalPosition(Vec3(0, 0, kHouseSpacing / 2));
                        // Half-way along: the next tile is laid while the truck is on this one.
                        auto* middle = tile->AddComponent<platform::BoxCollider>(
                            Vec3(0, 1.5f, kTileLength / 2), Vec3(kRoadWidth, 3, 1));
                        middle->isTrigger = true;
                        tile->AddComponent<CR_Tile>()->endTilePos = end;
                        auto* pool = tile->AddComponent<ObjectPoolingRandomPrefab>();
                        pool->ObjectPrefabs = {
                            HouseTemplate("HouseRed", Vec4(0.95f, 0.88f, 0.78f, 1),
                                          Vec4(0.75f, 0.25f, 0.2f, 1), 3.2f),
                            HouseTemplate("HouseBlue", Vec4(0.7f, 0.82f, 0.95f, 1),
                                          Vec4(0.3f, 0.35f, 0.45f, 1), 3.0f),
                            HouseTemplate("HouseYellow", Vec4(0.98f, 0.9f, 0.55f, 1),
                                          Vec4(0.55f, 0.35f, 0.25f, 1), 3.6f),
                            HouseTemplate("HouseGreen", Vec4(0.75f, 0.9f, 0.7f, 1),
                                          Vec4(0.35f, 0.5f, 0.3f, 1), 2.8f)};
                        pool->amountToPool = kHousesPerTile;
                        auto* houses = tile->AddComponent<HouseManager>();
                        houses->housesToSpawn = kHousesPerTile;
                        houses->StartSpawnPos = start;
                        houses->distanceToRoad = kDistanceToRoad;
                        houses->distanceBetweenHouses = kHouseSpacing;
                        return tile;
                    }};
}

// Makes every pooled tile and house once at the opening (a pooled copy is created when it is
// first shown), so the drive itself only recycles them.
class RoadWarmUp : public platform::Component {
  protected:
    void OnStart() override {
        auto* pool = GetComponent<ObjectPooling>();
        if (!pool) return;
        for (const auto& handle : pool->Objects()) {
            SceneObject* tile = handle.get();
            if (!tile || tile->activeSelf()) continue;  // on the road already
            tile->SetActive(true);
            if (auto* houses = tile->GetComponent<ObjectPoolingRandomPrefab>())
                for (const auto& house : houses->Objects())
                    if (SceneObject* h = house.get(); h && !h->activeSelf()) {
                        h->SetActive(true);
                        h->SetActive(false);
                    }
            tile->SetActive(false);
        }
    }
};

// --- The player ----------------------------------------------------------------------------

void BuildPlayer() {
    Runtime& rt = Runtime::Get();
    int look = CR_PlayerVisuals::TruckUpgradeLevel();
    if (look < 0 || look > 2) look = 0;
    SceneObject* player = rt.CreateObject("Player");
    player->tag = "Player";
    player->transform().SetPosition(Vec3(0, kTruckHeights[look], 0));
    auto* body = player->AddComponent<platform::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    player->AddComponent<platform::BoxCollider>(Vec3(0, 0.6f, -0.6f), Vec3(2, 1.6f, 4));
    auto* movement = player->AddComponent<CR_PlayerMovement>();
    movement->speed = kSpeed;
    movement->speedByLevel = kSpeedByLevel;
    movement->maxSpeed = kMaxSpeed;

    // The truck's model, swapped by look.
    auto* visuals = player->AddComponent<CR_PlayerVisuals>();
    for (int k = 0; k < 3; ++k)
        visuals->truckMeshes.push_back(MeshOf("DeliveryTruck" + std::to_string(k), TruckModel(k)));
    visuals->vehicleMesh = MeshObject("TruckBody", player, visuals->truckMeshes[0], Vec3(0));
    visuals->bottlePrefab = GoodsTemplate("MilkBottle", MilkBottleModel());
    visuals->vegetablesPrefabs = {GoodsTemplate("Carrot", CarrotModel()),
                                  GoodsTemplate("Radish", RadishModel()),
                                  GoodsTemplate("Lettuce", LettuceModel())};
    visuals->wheatPrefab = GoodsTemplate("WheatSheaf", WheatModel());
    visuals->cheesePrefab = GoodsTemplate("CheeseWheel", CheeseModel());

    // The houses coming up are marked: a wide, shallow volume tagged "Player", reaching past the
    // houses on both sides, from just behind the truck to kMarkAhead ahead of it.
    SceneObject* reach = rt.CreateObject("Reach", player);
    reach->tag = "Player";
    auto* reachVolume = reach->AddComponent<platform::BoxCollider>(
        Vec3(0, 1, (kMarkAhead - 1) / 2),
        Vec3(2 * (kDistanceToRoad + kHouseSize / 2), 2, kMarkAhead + 1));
    reachVolume->isTrigger = true;

    // Cargo areas, one per look; only their bounds are read.
    SceneObject* cargo = rt.CreateObject("CargoAreas", player);
    for (int k = 0; k < 3; ++k) {
        SceneObject* area = rt.CreateObject("Cargo" + std::to_string(k), cargo);
        Vec3 center, size;
        CargoArea(k, center, size);
        auto* box = area->AddComponent<platform::BoxCollider>(center, size);
        box->isTrigger = true;
        box->SetEnabled(false);
    }

    // The aiming line; the aim mark is its first child, on the road surface.
    SceneObject* lineObject = rt.CreateObject("AimLine", player);
    lineObject->transform().SetLocalPosition(Vec3(0, -kTruckHeights[look] + 0.05f, 0));
    auto* line = lineObject->AddComponent<platform::LineRenderer>();
    line->useWorldSpace = true;
    line->startWidth = 0.25f;
    line->endWidth = 0.12f;
    line->startColor = Vec4(1, 1, 1, 0.9f);
    line->endColor = Vec4(kAim.x, kAim.y, kAim.z, 0.9f);
    SceneObject* mark = rt.CreateObject("AimMark", lineObject);
    MeshObject("Disc", mark,
               MeshOf("DeliveryAimMark", Mesh()
                                             .Append(Mesh::Cylinder(1.1f, 0.06f, 16, kAim))
                                             .Append(Mesh::Cylinder(0.5f, 0.08f, 12, kWhite))),
               Vec3(0));

    auto* aim = player->AddComponent<CrossRoad_PlayerAim>();
    aim->aimMaxRange = kAimMaxRange;
    aim->numPoints = kLinePoints;
    aim->lineMaxHeight = kLineMaxHeight;
    auto* shooting = player->AddComponent<CrossRoad_PlayerShooting>();
    shooting->SpawnsByUpgradeLevel = cargo;
    shooting->shotTime = kShotTime;
    shooting->packagesCanMiss = kSpareItems;

    // The camera rides behind and high above the truck, looking down the road: both rows of
    // houses beside the truck are in view.
    platform::Camera* camera =
        MainCamera(Vec4(0.62f, 0.82f, 0.95f, 1), Vec3(0, 34 - kTruckHeights[look], -12),
                   Vec3(62, 0, 0), player);
    camera->fieldOfView = 70;  // a portrait screen is narrow: the full sideways reach stays in view
}
}  // namespace

void BuildDeliveryScene() {
    Runtime& rt = Runtime::Get();
    BuildPlayer();
    // The road and its fields under the whole drive, below the road tiles: where no tile lies
    // (behind the start, between tiles) the screen's edges show the same country, not sky.
    Mesh under = Mesh::Plane({200, 4000}, kField);
    under.Append(Mesh::Plane({kRoadWidth + 2, 4000}, kVerge), At({0, 0.02f, 0}));
    under.Append(Mesh::Plane({kRoadWidth, 4000}, kAsphalt), At({0, 0.04f, 0}));
    for (float side : {-1.0f, 1.0f})
        for (float x = kRoadWidth / 2 + 2; x < 40; x += 2.5f)
            under.Append(Mesh::Plane({0.8f, 4000}, kFieldRow), At({side * x, 0.03f, 0}));
    MeshObject("Underlay", nullptr, Meshes::Add(std::move(under.Named("DeliveryUnderlay"))),
               Vec3(0, -0.08f, 1900));

    SceneObject* spawn = rt.CreateObject("SpawnPoint");
    spawn->transform().SetPosition(Vec3(0, 0, 0));
    LevelRules rules;
    rules.objectivePoints = kObjectivePoints;
    rules.objectiveIncrement = kObjectiveIncrement;
    rules.maxPlayerHealth = kHealth;
    AddLevelManager(spawn, rules);

    LevelUIOptions options;
    options.useJoystick = true;
    options.ammoCrate = true;  // the counter shows the goods still on the truck
    options.praiseTexts = {"praise.delivered", "praise.special_delivery", "praise.doorstep",
                           "praise.great_throw", "praise.nice_aim"};
    options.winTexts = {"win.all_delivered", "win.well_done", "win.top_courier"};
    LevelUI levelUI = BuildLevelUI(options);
    // The house markers: the UI's first child, drawn beneath the rest of the level UI.
    ui::MakeStretched(levelUI.canvas, "TargetMarkers")->transform().SetSiblingIndex(0);

    // After the level UI, so the houses find it when they make their markers.
    SceneObject* road = rt.CreateObject("Road");
    auto* tiles = road->AddComponent<ObjectPooling>();
    tiles->ObjectPrefab = TileTemplate();
    tiles->amountToPool = kTilePool;
    road->AddComponent<Level1_TileManager>()->initialTiles = kInitialTiles;
    road->AddComponent<RoadWarmUp>();
}

}  // namespace content
