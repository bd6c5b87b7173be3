// SCE_Level4, Harvest: the harvest machine stays at the origin in the middle of three lanes
// (x = -4, 0, +4) while the wheat field scrolls towards it; a left or right swipe moves it one
// lane. Driving into a wheat line harvests it for a point; running into a rock or a hay bale ends
// the level. The machine is as big as its upgrade level on the farm.
//
// Tunables chosen so that the first play is fair on a phone:
// - Speed 5 units/s with rows 10 units long: a row passes in 2 s. The camera, 12 up and 14 behind,
//   pitched 28 degrees, shows all three lanes at the machine (12 units across on a portrait
//   screen) and the field up to the horizon; an obstacle is plainly visible from about 60 units,
//   some 12 s before it reaches the machine, far more than the 1.5 s a player needs.
// - An obstacle's trigger is 2.2 units deep in the middle of its row, and the machine's 2.4, so
//   the machine is inside an obstacle's row for (2.2 + 2.4) / 5 = 0.9 s only; from the end of one
//   row's obstacle to the next row's there are 5.4 units, about 1.1 s, while a lane change takes
//   0.1 s. The generator never puts three obstacles in a row, and after a row with two it keeps
//   the lane chosen then free in the next row; so one swipe made in that time clears an obstacle
//   in the machine's lane, and where the only open lane of the next row is two lanes away (rare
//   on the first play) two swipes fit in the same gap, and the player sees it coming 12 s ahead.
// - Obstacle probability starts at 0.1 per cell (wheat 0.65): about one obstacle in the
//   machine's lane every 10 rows (20 s) on the first play, so a new player meets two or three,
//   rows 0 to 2 of every tile are obstacle-free and the first tile gives 6 s of wheat to get
//   going. Each completed run adds 0.08 per tile generation (capped at 0.35).
// - Every lane holds an obstacle somewhere in rows 3 to 7 of each tile (kEveryLaneObstacleBy): a
//   player who never swipes meets one within 14 s, with at most 7 wheat lines behind them, so the
//   first play cannot be won without steering on any field. Each wheat line scores once however
//   often the machine drives into it (a zig-zag over the first rows once won in 2.3 s).
// - 8 wheat lines win the first play (about 0.65 per row in the machine's lane: some 25 s of
//   driving, less for a player who steers into the wheat); 2 more per completed run.
// - Swipes: a sideways swipe counts while it rises or falls up to 60 degrees from the horizontal
//   (a thumb's arc), with 0.3 of the screen's width of travel, or a tenth of it as a flick at a
//   screen width a second or more; one made during a lane change is kept for when it ends.
// - Long-run difficulty (completed runs: wheat lines to win, obstacle chance per cell on a tile's
//   first generation, then on each later one, up to the cap of 1 - 0.65):
//     0: 8, 0.10       1: 10, 0.18, +0.08 a generation      5: 18, 0.35 (cap)
//     20: 48, 0.35     100: 208, 0.35
//   After 100 runs a player who steers still wins (at most two obstacles a row, one lane always
//   open, every obstacle seen 12 s ahead), and one who does not is still stopped in every tile.
// - Wheat triggers span the rows' z 2 to 9 and the machine's -1.2 to 1.2, so a freshly laid field
//   touches nothing before the play button and a level reset scores nothing by itself.
// - Pools: 3 tiles (2 on the field, one spare); a hidden tile keeps its lines, so the line pools
//   hold 3 x 42 wheat lines and 3 x 22 obstacles (two per row from row 3 on) and never run dry.
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>

#include "content/farm_look.h"
#include "content/field_scene_parts.h"
#include "content/level_ui.h"
#include "core/level/level_manager.h"
#include "core/save/game_progress.h"
#include "input/swipe_detector.h"
#include "minigames/harvest/harv_line.h"
#include "minigames/harvest/harv_line_manager.h"
#include "minigames/harvest/harv_player.h"
#include "minigames/harvest/harv_tile_manager.h"
#include "platform/media/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/runtime.h"
#include "shared/object_pooling.h"
#include "shared/vfx_controller.h"

namespace content {
namespace {

constexpr float kSpeed = 5;
constexpr float kFirstObstacleProbability = 0.1f;
constexpr int kEveryLaneObstacleBy = 7;  // row
constexpr float kSidewaysWithinDegrees = 60;
constexpr float kFlickSpeed = 1;  // screen widths a second
constexpr float kWheatProbability = 0.65f;
constexpr int kObjectivePoints = 8;
constexpr float kObjectiveIncrement = 2;
constexpr int kTilePool = 3;
constexpr int kWheatPool = kTilePool * 14 * 3;
constexpr int kObstaclePool = kTilePool * 11 * 2;
// Behind the camera: a tile is recycled once it is out of sight.
constexpr float kTileRemoveZ = -20;
// The harvest machine's size range over its five upgrade levels (the farm shows the same).
constexpr float kMachineMinSize = 0.65f, kMachineMaxSize = 1.0f;
constexpr int kMachineUpgrades = 5;

constexpr Vec4 kSky{0.60f, 0.80f, 0.95f, 1};
constexpr Vec4 kMeadow{0.42f, 0.68f, 0.30f, 1};
constexpr Vec4 kStubble{0.74f, 0.62f, 0.34f, 1};
constexpr Vec4 kFurrow{0.62f, 0.50f, 0.28f, 1};
constexpr Vec4 kWheat{0.95f, 0.80f, 0.30f, 1};
constexpr Vec4 kWheatDark{0.85f, 0.66f, 0.22f, 1};
constexpr Vec4 kRock{0.55f, 0.55f, 0.58f, 1};
constexpr Vec4 kHay{0.93f, 0.78f, 0.40f, 1};
constexpr Vec4 kHayBand{0.60f, 0.35f, 0.20f, 1};
// The farm's harvester model (about 2.2 units across its head) at the lanes' scale.
constexpr float kMachineModelScale = 1.55f;
constexpr Vec4 kChaff{0.98f, 0.88f, 0.50f, 1};

platform::Mat4 RotateY180() {
    return glm::rotate(platform::Mat4(1), glm::radians(180.0f), Vec3(0, 1, 0));
}

// Wheat over a row: stalks in three short ranks across the lane, from z 2 to 9.
MeshHandle WheatMesh() {
    Mesh m;
    for (int rank = 0; rank < 8; ++rank)
        for (int k = 0; k < 4; ++k) {
            const float x = -1.2f + 0.8f * static_cast<float>(k) + (rank % 2 ? 0.4f : 0);
            const float z = 2.3f + 0.9f * static_cast<float>(rank);
            m.Append(Mesh::Box({0.12f, 1.1f, 0.12f}, kWheatDark), Translate({x, 0.55f, z}));
            m.Append(Mesh::Cone(0.16f, 0.45f, 5, kWheat), Translate({x, 1.3f, z}));
        }
    return Meshes::Add(std::move(m.Named("HarvestWheat")));
}

MeshHandle RockMesh() {
    Mesh m = Mesh::Sphere(1.1f, 7, 4, kRock);
    m.Append(Mesh::Sphere(0.6f, 6, 3, kRock), Translate({0.8f, -0.1f, -0.4f}));
    return Meshes::Add(std::move(m.Named("HarvestRock")));
}

// A round bale lying across the lane.
MeshHandle HayBaleMesh() {
    Mesh m;
    m.Append(Mesh::Cylinder(0.95f, 2.2f, 10, kHay), field::RotateZ(90));
    m.Append(Mesh::Cylinder(0.97f, 0.15f, 10, kHayBand),
             Translate({-0.5f, 0, 0}) * field::RotateZ(90));
    m.Append(Mesh::Cylinder(0.97f, 0.15f, 10, kHayBand),
             Translate({0.5f, 0, 0}) * field::RotateZ(90));
    return Meshes::Add(std::move(m.Named("HarvestHayBale")));
}

// The stubble of one tile with its furrows, from z 0 to 140 between the outer lanes' edges.
MeshHandle TileGroundMesh() {
    Mesh m = Mesh::Plane({12.4f, HARV_LineManager::tileLenght}, kStubble);
    for (float x : {-2.0f, 2.0f})
        m.Append(Mesh::Box({0.25f, 0.04f, HARV_LineManager::tileLenght}, kFurrow),
                 Translate({x, 0.02f, 0}));
    return Meshes::Add(std::move(m.Named("HarvestTileGround")));
}

// The field already harvested behind the machine, from the camera's side up to the first tile:
// stubble with the tiles' furrows, rows of cut stalks and a swath of straw along each lane.
MeshHandle LeadInMesh() {
    constexpr float length = 30;
    Mesh m = Mesh().Append(Mesh::Plane({12.4f, length}, kStubble), Translate({0, 0, -length / 2}));
    for (float x : {-2.0f, 2.0f})
        m.Append(Mesh::Box({0.25f, 0.04f, length}, kFurrow), Translate({x, 0.02f, -length / 2}));
    for (float z = -length + 0.6f; z < -0.5f; z += 1.2f)
        for (float x = -5.6f; x <= 5.61f; x += 0.8f)
            m.Append(Mesh::Box({0.08f, 0.14f, 0.08f}, kWheatDark),
                     Translate({x + (static_cast<int>(z) % 2 ? 0.2f : -0.2f), 0.07f, z}));
    for (float x : {-4.0f, 0.0f, 4.0f})
        m.Append(Mesh::Box({0.7f, 0.14f, length - 1.5f}, kWheatDark),
                 Translate({x, 0.09f, -length / 2 - 0.75f}));
    return Meshes::Add(std::move(m.Named("HarvestLeadIn")));
}

// The harvester as the farm shows it at the vehicle's upgrade level (its cutting head, a reel
// over a cutter bar, in front), turned to drive along +z and scaled to the lanes.
MeshHandle MachineMesh(int upgradeLevel) {
    const std::string name = "HarvestMachine" + std::to_string(upgradeLevel);
    if (MeshHandle h = Meshes::Find(name)) return h;
    Mesh m;
    m.Append(look::Harvester(upgradeLevel), glm::scale(RotateY180(), Vec3(kMachineModelScale)));
    return Meshes::Add(std::move(m.Named(name)));
}

// A wheat line: its trigger covers the row's wheat, from z 2 to 9 of the row.
platform::Template WheatLineTemplate() {
    const MeshHandle wheat = WheatMesh();
    return {"WheatLine", [wheat](SceneObject* parent) {
                SceneObject* line = Runtime::Get().CreateObject("WheatLine", parent);
                auto* trigger = line->AddComponent<platform::BoxCollider>(Vec3(0, 0.75f, 5.5f),
                                                                          Vec3(3.2f, 1.5f, 7));
                trigger->isTrigger = true;
                SceneObject* flowers = MeshObject("Wheat", line, wheat, Vec3(0));
                line->AddComponent<HARV_WheatLine>()->FlowersMesh = flowers;
                return line;
            }};
}

// An obstacle in the middle of its row: rocks and hay bales in turn.
platform::Template ObstacleLineTemplate() {
    const MeshHandle rock = RockMesh();
    const MeshHandle hay = HayBaleMesh();
    auto made = std::make_shared<int>(0);
    return {"ObstacleLine", [rock, hay, made](SceneObject* parent) {
                const bool isRock = (*made)++ % 2 == 0;
                SceneObject* line = Runtime::Get().CreateObject("ObstacleLine", parent);
                auto* trigger = line->AddComponent<platform::BoxCollider>(Vec3(0, 0.8f, 5.5f),
                                                                          Vec3(2.6f, 1.6f, 2.2f));
                trigger->isTrigger = true;
                MeshObject(isRock ? "Rock" : "HayBale", line, isRock ? rock : hay,
                           Vec3(0, isRock ? 0.5f : 0.95f, 5.5f));
                line->AddComponent<HARV_ObstacleLine>();
                return line;
            }};
}

platform::Template TileTemplate(ObjectPooling* wheatPool, ObjectPooling* obstaclePool) {
    const MeshHandle ground = TileGroundMesh();
    const Handle<ObjectPooling> wheat(wheatPool), obstacles(obstaclePool);
    return {"FieldTile", [ground, wheat, obstacles](SceneObject* parent) {
                Runtime& rt = Runtime::Get();
                SceneObject* tile = rt.CreateObject("FieldTile", parent);
                MeshObject("Stubble", tile, ground, Vec3(0, 0, HARV_LineManager::tileLenght / 2));
                SceneObject* end = rt.CreateObject("EndTilePos", tile);
                end->transform().SetLocalPosition(Vec3(0, 0, HARV_LineManager::tileLenght));
                auto* lines = tile->AddComponent<HARV_LineManager>();
                lines->endTilePos = end;
                lines->wheatProbability = kWheatProbability;
                lines->obstacleProbability = kFirstObstacleProbability;
                lines->everyLaneObstacleBy = kEveryLaneObstacleBy;
                lines->wheatLinePool = wheat;
                lines->obstacleLinePool = obstacles;
                return tile;
            }};
}

int MachineUpgrade() {
    if (auto vehicle = GameProgress::GetVehicle("HarvestMachine")) return vehicle->upgradeLevel;
    return 0;
}

float MachineSize() {
    const int upgrade = std::clamp(MachineUpgrade(), 0, kMachineUpgrades);
    const float step = (kMachineMaxSize - kMachineMinSize) / kMachineUpgrades;
    return std::min(kMachineMaxSize, kMachineMinSize + step * static_cast<float>(upgrade + 1));
}

void BuildMachine() {
    Runtime& rt = Runtime::Get();
    SceneObject* player = rt.CreateObject("HarvestMachine");
    player->tag = "Player";
    auto* trigger =
        player->AddComponent<platform::BoxCollider>(Vec3(0, 0.8f, 0), Vec3(2.4f, 1.6f, 2.4f));
    trigger->isTrigger = true;
    MeshObject("Body", player, MachineMesh(std::clamp(MachineUpgrade(), 0, kMachineUpgrades - 1)),
               Vec3(0))
        ->transform()
        .SetLocalScale(Vec3(MachineSize()));
    SceneObject* chaff = rt.CreateObject("HarvestBurst", player);
    chaff->transform().SetLocalPosition(Vec3(0, 1.2f, 1.5f));
    chaff->transform().SetLocalEulerAngles(Vec3(-60, 0, 0));
    field::Puff(chaff, kChaff, 14, 4, 0.25f);
    player->AddComponent<VFX_Controller>();
    player->AddComponent<HARV_PlayerController>()->keepSwipeDuringMove = true;
    player->AddComponent<HARV_PlayerCollisionHandler>();
}
}  // namespace

void BuildHarvestScene() {
    Runtime& rt = Runtime::Get();
    field::FieldCamera(Vec3(0, 12, -14), 28, kSky);
    field::Meadow(kMeadow, 6.2f);
    field::Underlay(kStubble * Vec4(0.9f, 0.9f, 0.9f, 1), 6.2f);
    field::LeadIn(LeadInMesh(), kSpeed);

    SceneObject* spawn = rt.CreateObject("SpawnPoint");
    LevelRules rules;
    rules.objectivePoints = kObjectivePoints;
    rules.objectiveIncrement = kObjectiveIncrement;
    rules.forcedLossReason = LossReason::obstacle;  // a crash ends the level
    AddLevelManager(spawn, rules);

    auto* swipes = rt.CreateObject("SwipeDetector")->AddComponent<SwipeDetector>();
    swipes->sidewaysWithinDegrees = kSidewaysWithinDegrees;
    swipes->flickSpeed = kFlickSpeed;
    BuildMachine();

    auto* wheatPool = rt.CreateObject("WheatLinePool")->AddComponent<ObjectPooling>();
    wheatPool->ObjectPrefab = WheatLineTemplate();
    wheatPool->amountToPool = kWheatPool;
    auto* obstaclePool = rt.CreateObject("ObstacleLinePool")->AddComponent<ObjectPooling>();
    obstaclePool->ObjectPrefab = ObstacleLineTemplate();
    obstaclePool->amountToPool = kObstaclePool;

    SceneObject* removeAt = rt.CreateObject("TileRemovePos");
    removeAt->transform().SetPosition(Vec3(0, 0, kTileRemoveZ));
    SceneObject* field = rt.CreateObject("TileManager");
    auto* tilePool = field->AddComponent<ObjectPooling>();
    tilePool->ObjectPrefab = TileTemplate(wheatPool, obstaclePool);
    tilePool->amountToPool = kTilePool;
    auto* tiles = field->AddComponent<HARV_TileManager>();
    tiles->tileRemovePos = removeAt;
    tiles->speed = kSpeed;
    tiles->initialTiles = 2;

    LevelUIOptions options;
    options.praiseTexts = {"praise.golden", "praise.great_harvest", "praise.nice_swerve",
                           "praise.bountiful", "praise.great"};
    options.winTexts = {"win.barn_is_full", "win.well_done", "win.harvest_champion"};
    BuildLevelUI(options);
}

}  // namespace content
