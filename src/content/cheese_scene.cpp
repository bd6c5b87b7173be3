// SCE_Level3, Mix the Cheese: square cheese molds ride a conveyor to the stand under the swirl
// machine; circling a finger turns the machine, and every degree it turns raises the cheese in the
// mold. A green band inside each mold marks the target; lifting the finger judges the mold.
//
// Tunables (the cheese rises by fillSpeed / 60 per degree the machine turns, so a steady circle of
// w turns a second raises it by fillSpeed x 360 w / 60 world units a second at any frame rate):
// - The camera looks down at 50 degrees, and the machine stands where the screen centre's point at
//   the machine's projection depth (machine z - camera z + 3) falls: a finger circling anywhere
//   around the middle of the screen takes the machine round once per turn of the finger, at any
//   radius from a fifth to a half of the screen width.
// - Inside a mold at scale 1 the cheese is a 0.2 slab starting with its centre at 0.1 (on the
//   floor); the fill area is a 0.1 band centred at 0.55. The mold counts as correct once the slab's
//   top touches the band (centre 0.4) and overflows once its bottom has left the band's top
//   (centre 0.7): 0.3 units to reach the band and 0.3 more inside it.
// - fillSpeed 1/30 makes one turn a second raise the cheese 0.2 units a second: at a comfortable
//   third of the screen width and one turn a second, a mold is correct from 1.5 s of circling and
//   overflows after 3 s, so anything in between is right. Faster circling (the automation's two
//   turns a second) halves both.
// - The countdown restarts as a change of mold begins and keeps running while the next mold rides
//   in after a judged one, so a mold has timerTime - spawnTime = 5 s from its stop: a second to
//   start circling, up to 3 s of circling and the 1 s wheel animation, which must end before the
//   countdown does (a countdown ending during it sends the next mold away unfilled).
// - Difficulty: the molds shrink by 0.1 of their scale per completed run (floor 0.3) rather than
//   the default 0.2, and the band may sink by 0.1 of its height per run (floor 0.7). Since the
//   cheese rises at the same world speed in every mold, a mold at 0.7 scale still leaves about a
//   second of correct circling at one turn a second; at 0.4 (the default after three runs) it would
//   leave barely 0.6 s, too tight for a phone.
// - Points to win: 5 molds on the first play, one more per completed run; health 3.
// - Only turning about the machine fills: a run of turns one way round fills once it has gone
//   half a turn (then all of it counts), and a reversal starts a new run, so rubbing a finger back
//   and forth across the machine fills nothing.
// - Long-run difficulty (completed runs: mold scale drawn from, band height drawn from as a
//   fraction of its own, molds to win; health 3 and 5 s a mold throughout):
//     0: 1, 1, 5    1: 0.9-1, 0.9-1, 6    5: 0.5-1, 0.7-1, 10    20: 0.3-1, 0.7-1, 25
//     100: 0.3-1, 0.7-1, 105
//   The floors stop at 7 runs (scale) and 3 (band): the smallest mold leaves about 0.45 s of
//   correct circling at one turn a second, 0.9 s at half a turn, so a careful player who circles
//   slowly still wins after 100 runs (a long level), and one who lifts early still loses.
#include <glm/gtc/matrix_transform.hpp>

#include "content/content_kit.h"
#include "content/farm_look.h"
#include "content/level_ui.h"
#include "core/level/level_manager.h"
#include "core/level/timer.h"
#include "input/swirl_detector.h"
#include "minigames/cheese/fill_area.h"
#include "minigames/cheese/mold.h"
#include "minigames/cheese/mold_manager.h"
#include "minigames/cheese/swirl_machine.h"
#include "platform/camera.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/runtime.h"
#include "services/settings/colour_safe_look.h"
#include "shared/fit_to_original_size.h"
#include "shared/object_pooling.h"
#include "shared/vfx_custom_spawn_rate.h"

namespace content {
namespace {

// Camera: pitch (degrees down) and the depth beyond the machine at which the swirl machine takes
// the finger's point (its own constant; kept equal here to place the machine).
constexpr float kCameraPitch = 50;
constexpr float kSwirlDepthBeyondMachine = 3;
// Mold (local units at scale 1): inner width, wall height, cheese slab, fill band.
constexpr float kMoldInner = 0.84f;
constexpr float kMoldWall = 0.06f;
constexpr float kMoldHeight = 0.9f;
constexpr float kCheeseHeight = 0.2f;
constexpr float kCheeseStart = kCheeseHeight / 2;
constexpr float kBandCentre = 0.55f;
constexpr float kBandHeight = 0.1f;
// Cheese local y shown in an overflowed mold: its top stands above the rim.
constexpr float kBrimHeight = 0.85f;
// Rise per degree turned per second of frame time (see the header).
constexpr float kFillSpeed = 1.0f / 30.0f;
// Conveyor.
constexpr float kSpawnTime = 1;
constexpr float kSpawnOffset = 4;  // beyond the view's half width (about 2.7) at the stand
constexpr float kMoldDifficulty = 0.1f;
constexpr float kBandDifficulty = 0.1f;
constexpr float kTimerSeconds = 6;
// Pools: the leaving and the arriving mold are shown together, one spare; a wheel stays out until
// its mold is back in the pool, one spare.
constexpr int kMoldPool = 3;
constexpr int kWheelPool = 2;
// Machine: height of its axis over the stand. High enough that, from the camera, the mold's
// far wall with its band and the cheese rising in it show below the machine (the finger's circle
// is read in the machine's horizontal plane, so its height does not change the swirl).
constexpr float kMachineHeight = 3.0f;
// Cheese stream: start size per degree of turn in a frame, and its cap.
constexpr float kStreamSizePerDegree = 0.02f;
constexpr float kStreamMaxSize = 0.3f;
// Points to win on the first play, and the extra points per completed run.
constexpr int kObjectivePoints = 5;
constexpr float kObjectiveIncrement = 1;
constexpr int kHealth = 3;

constexpr Vec4 kMoldWood{0.62f, 0.42f, 0.24f, 1};
constexpr Vec4 kCheese{1.0f, 0.84f, 0.32f, 1};
constexpr Vec4 kRind{0.93f, 0.66f, 0.18f, 1};
constexpr Vec4 kBand{0.30f, 0.85f, 0.35f, 0.8f};
constexpr Vec4 kTray{0.30f, 0.30f, 0.34f, 1};
constexpr Vec4 kSteel{0.66f, 0.70f, 0.74f, 1};
constexpr Vec4 kRed{0.80f, 0.22f, 0.18f, 1};
constexpr Vec4 kBelt{0.25f, 0.25f, 0.28f, 1};
constexpr Vec4 kLeg{0.45f, 0.32f, 0.20f, 1};
constexpr Vec4 kFloor{0.86f, 0.80f, 0.68f, 1};

// An open square mold standing on its floor at the origin.
MeshHandle MoldMesh() {
    const float outer = kMoldInner + 2 * kMoldWall;
    const float side = kMoldInner / 2 + kMoldWall / 2;
    Mesh m = Mesh::Box({outer, kMoldWall, outer}, kMoldWood);
    m.Append(Mesh::Box({outer, kMoldHeight, kMoldWall}, kMoldWood),
             Translate({0, kMoldHeight / 2, -side}));
    m.Append(Mesh::Box({outer, kMoldHeight, kMoldWall}, kMoldWood),
             Translate({0, kMoldHeight / 2, side}));
    m.Append(Mesh::Box({kMoldWall, kMoldHeight, kMoldInner}, kMoldWood),
             Translate({-side, kMoldHeight / 2, 0}));
    m.Append(Mesh::Box({kMoldWall, kMoldHeight, kMoldInner}, kMoldWood),
             Translate({side, kMoldHeight / 2, 0}));
    return Meshes::Add(std::move(m.Named("CheeseMold")));
}

// The slab of cheese, centred on its origin.
MeshHandle CheeseMesh() {
    return Meshes::Add(Mesh::Box({kMoldInner - 0.02f, kCheeseHeight, kMoldInner - 0.02f}, kCheese)
                           .Named("CheeseBody"));
}

// The green target line around the inner walls, centred on its origin.
MeshHandle BandMesh() {
    const float side = kMoldInner / 2 - 0.005f;
    const float t = 0.01f;
    Mesh m;
    m.Append(Mesh::Box({kMoldInner, kBandHeight, t}, kBand), Translate({0, 0, -side}));
    m.Append(Mesh::Box({kMoldInner, kBandHeight, t}, kBand), Translate({0, 0, side}));
    m.Append(Mesh::Box({t, kBandHeight, kMoldInner}, kBand), Translate({-side, 0, 0}));
    m.Append(Mesh::Box({t, kBandHeight, kMoldInner}, kBand), Translate({side, 0, 0}));
    return Meshes::Add(std::move(m.Named("CheeseBand")));
}

// The colour-safe target line: white between two near-black edges, so it reads by brightness
// against the cheese and the wood whatever colours the eye tells apart.
MeshHandle SafeBandMesh() {
    if (MeshHandle h = Meshes::Find("CheeseBandSafe")) return h;
    const float side = kMoldInner / 2 - 0.005f;
    const float t = 0.012f;
    const Vec4 dark{0.06f, 0.06f, 0.06f, 1}, light{1, 1, 1, 1};
    const float edge = kBandHeight * 0.25f;
    Mesh m;
    for (int layer = 0; layer < 3; ++layer) {
        const float h = layer == 1 ? kBandHeight - 2 * edge : edge;
        const float y = layer == 0 ? -kBandHeight / 2 + edge / 2
                                   : (layer == 2 ? kBandHeight / 2 - edge / 2 : 0.0f);
        const Vec4& c = layer == 1 ? light : dark;
        m.Append(Mesh::Box({kMoldInner, h, t}, c), Translate({0, y, -side}));
        m.Append(Mesh::Box({kMoldInner, h, t}, c), Translate({0, y, side}));
        m.Append(Mesh::Box({t, h, kMoldInner}, c), Translate({-side, y, 0}));
        m.Append(Mesh::Box({t, h, kMoldInner}, c), Translate({side, y, 0}));
    }
    return Meshes::Add(std::move(m.Named("CheeseBandSafe")));
}

// The pallet under each mold: keeps its size while the mold shrinks.
MeshHandle TrayMesh() {
    return Meshes::Add(Mesh::Box({1.2f, 0.05f, 1.2f}, kTray).Named("CheeseTray"));
}

MeshHandle WheelMesh() {
    Mesh m = Mesh::Cylinder(0.4f, 0.22f, 16, kRind);
    m.Append(Mesh::Cylinder(0.36f, 0.23f, 16, kCheese));  // the cut faces, over the rind
    return Meshes::Add(std::move(m.Named("CheeseWheel")));
}

// The machine: a round tank on its axis, a crank arm pointing along its facing (+z) and a nozzle
// below.
MeshHandle MachineMesh() {
    Mesh m = Mesh::Cylinder(0.45f, 0.5f, 16, kSteel);
    m.Append(Mesh::Cone(0.45f, 0.25f, 16, kSteel), Translate({0, 0.37f, 0}));
    m.Append(Mesh::Box({0.08f, 0.08f, 0.6f}, kRed), Translate({0, 0.1f, 0.6f}));
    m.Append(Mesh::Cylinder(0.07f, 0.2f, 10, kRed), Translate({0, 0.2f, 0.9f}));
    m.Append(Mesh::Cylinder(0.12f, 0.3f, 10, kSteel), Translate({0, -0.38f, 0}));
    return Meshes::Add(std::move(m.Named("SwirlMachine")));
}

MeshHandle StandMesh() {
    const float tall = kMachineHeight + 0.7f;
    Mesh m;
    m.Append(Mesh::Box({0.12f, tall, 0.12f}, kSteel), Translate({0, tall / 2, 1.0f}));
    m.Append(Mesh::Box({0.12f, 0.12f, 1.0f}, kSteel), Translate({0, tall - 0.1f, 0.5f}));
    return Meshes::Add(std::move(m.Named("SwirlStand")));
}

MeshHandle ConveyorMesh() {
    Mesh m = Mesh::Box({14, 0.2f, 1.6f}, kBelt);
    for (float x = -6; x <= 6; x += 2)
        m.Append(Mesh::Box({0.2f, 0.9f, 0.2f}, kLeg), Translate({x, -0.55f, 0.6f}));
    return Meshes::Add(std::move(m.Named("CheeseConveyor")));
}

// A mold on its tray with the cheese slab on its floor and the fill band at the target height.
platform::Template MoldTemplate() {
    MeshHandle moldMesh = MoldMesh(), cheeseMesh = CheeseMesh(), bandMesh = BandMesh(),
               trayMesh = TrayMesh();
    return platform::Template{
        "Mold", [=](SceneObject* parent) {
            Runtime& rt = Runtime::Get();
            SceneObject* mold = rt.CreateObject("Mold", parent);
            SceneObject* tray = MeshObject("Tray", mold, trayMesh, Vec3(0, -0.025f, 0));
            tray->AddComponent<FitToOriginalSize>();
            MeshObject("MoldBody", mold, moldMesh, Vec3(0));
            SceneObject* cheese = MeshObject("Cheese", mold, cheeseMesh, Vec3(0, kCheeseStart, 0));
            cheese->AddComponent<platform::BoxCollider>(
                Vec3(0), Vec3(kMoldInner - 0.02f, kCheeseHeight, kMoldInner - 0.02f));
            SceneObject* band = MeshObject("FillArea", mold, bandMesh, Vec3(0, kBandCentre, 0));
            auto* trigger = band->AddComponent<platform::BoxCollider>(
                Vec3(0), Vec3(kMoldInner - 0.02f, kBandHeight, kMoldInner - 0.02f));
            trigger->isTrigger = true;
            band->AddComponent<MTC_FillArea>()->difficultyByLevel = kBandDifficulty;
            band->AddComponent<ColourSafeLook>()->apply = [bandMesh](SceneObject& o, bool safe) {
                if (auto* r = o.GetComponent<platform::MeshRenderer>())
                    r->SetMesh(safe ? SafeBandMesh() : bandMesh);
            };
            auto* m = mold->AddComponent<MTC_Mold>();
            m->cheese = cheese;
            m->maxHeight = kBrimHeight;
            m->fillSpeed = kFillSpeed;
            return mold;
        }};
}

platform::Template WheelTemplate() {
    MeshHandle wheelMesh = WheelMesh();
    return platform::Template{"CheeseWheel", [wheelMesh](SceneObject* parent) {
                                  return MeshObject("CheeseWheel", parent, wheelMesh, Vec3(0));
                              }};
}

// The swirl machine over the stand at `at`, with its detector, wheel pool and cheese stream.
void BuildMachine(const Vec3& at) {
    Runtime& rt = Runtime::Get();
    MeshObject("SwirlStand", nullptr, StandMesh(), Vec3(at.x, 0, at.z));
    SceneObject* machine = MeshObject("SwirlMachine", nullptr, MachineMesh(), at);
    // Before the machine, so the machine sees a swirl from its first frame on.
    machine->AddComponent<SwirlDetector>();
    auto* wheels = machine->AddComponent<ObjectPooling>();
    wheels->ObjectPrefab = WheelTemplate();
    wheels->amountToPool = kWheelPool;

    SceneObject* streamObject = rt.CreateObject("CheeseStream", machine);
    streamObject->transform().SetLocalPosition(Vec3(0, -0.55f, 0));
    streamObject->transform().SetLocalEulerAngles(Vec3(90, 0, 0));  // emits downwards
    auto* stream = streamObject->AddComponent<platform::ParticleSystem>();
    stream->main.playOnAwake = true;
    stream->main.loop = true;
    stream->main.duration = 1;
    stream->main.startLifetime = platform::MinMaxFloat(0.38f, 0.45f);  // down into the mold
    stream->main.startSpeed = platform::MinMaxFloat(4.0f, 5.0f);
    stream->main.startSize = platform::MinMaxFloat(0);
    stream->main.startColor = platform::MinMaxColor(kCheese);
    stream->main.gravityModifier = 1;
    stream->main.maxParticles = 120;
    stream->main.simulationSpace = platform::ParticleSimulationSpace::World;
    stream->emission.rateOverTime = 50;
    stream->shape.shapeType = platform::ParticleShapeType::Cone;
    stream->shape.radius = 0.06f;
    stream->shape.angle = 4;
    auto* vfx = machine->AddComponent<VFX_CustomSpawnRate>();
    vfx->sizeMultiplier = kStreamSizePerDegree;
    vfx->maxSize = kStreamMaxSize;

    machine->AddComponent<MTC_SwirlMachine>();
}
}  // namespace

void BuildMixTheCheeseScene() {
    Runtime& rt = Runtime::Get();
    // The stand: the level's spawn point at world height 0, where molds stand at unit scale.
    const Vec3 stand(0, 0, 0);
    // The camera distance D in front of the machine for which the screen centre's point at depth
    // D + 3 lies over the machine: (D + 3) cos(pitch) = D.
    const float c = std::cos(glm::radians(kCameraPitch));
    const float d = kSwirlDepthBeyondMachine * c / (1 - c);
    const float viewDepth = d + kSwirlDepthBeyondMachine;
    // Looking at a point halfway between the stand and the machine.
    const float lookY = kMachineHeight / 2;
    MainCamera(Vec4(0.62f, 0.82f, 0.95f, 1),
               Vec3(stand.x, lookY + viewDepth * std::sin(glm::radians(kCameraPitch)), stand.z - d),
               Vec3(kCameraPitch, 0, 0));
    MeshObject("Floor", nullptr, Meshes::Add(Mesh::Plane({40, 40}, kFloor).Named("CheeseFloor")),
               Vec3(0, -1.0f, 6));
    // The level happens in the farm's cheese dairy.
    MeshObject("DairyRoom", nullptr,
               Meshes::Add(look::CheeseDairy(14, 28, 6).Named("CheeseDairyRoom")),
               Vec3(0, -1.0f, 4));

    SceneObject* spawn = rt.CreateObject("SpawnPoint");
    spawn->transform().SetPosition(stand);

    LevelRules rules;
    rules.objectivePoints = kObjectivePoints;
    rules.objectiveIncrement = kObjectiveIncrement;
    rules.maxPlayerHealth = kHealth;
    rules.hasTimer = true;
    AddLevelManager(spawn, rules);

    MeshObject("Belt", nullptr, ConveyorMesh(), Vec3(0, -0.1f, 0));
    SceneObject* conveyor = rt.CreateObject("Conveyor");
    auto* pool = conveyor->AddComponent<ObjectPooling>();
    pool->ObjectPrefab = MoldTemplate();
    pool->amountToPool = kMoldPool;
    conveyor->AddComponent<Timer>()->timerTime = kTimerSeconds;
    auto* molds = conveyor->AddComponent<MTC_MoldManager>();
    molds->difficultyByLevel = kMoldDifficulty;
    molds->spawnTime = kSpawnTime;
    molds->spawnOffset = kSpawnOffset;

    BuildMachine(stand + Vec3(0, kMachineHeight, 0));

    LevelUIOptions options;
    options.praiseTexts = {"praise.say_cheese", "praise.perfect_swirl", "praise.just_right",
                           "praise.gouda_job", "praise.smooth"};
    options.winTexts = {"win.cheese_master", "win.well_done", "win.grate_work"};
    BuildLevelUI(options);
}

}  // namespace content
