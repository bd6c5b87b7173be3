// SCE_Level2, Fill the Milk: bottles ride a conveyor to the stand under a milk pipe; holding a
// finger swells the pipe and raises the fill bar at the right edge, lifting it pours the milk.
//
// Tunables chosen so that the bar and the milk agree: the bar's value range is the pipe's growth
// range (maxGrow - rest scale 1 = 2 value units), so the bar's normalised level always equals the
// pipe's relative growth that the milk animation uses, and the target band's 0.2 height equals
// the bottle's fixed full-pour margin. A pour that ends in the band fills the bottle to its
// target height; one above the band brims.
//
// The bar's top stands for a bottle of scale 1.6 while the largest bottle is 1.2, so even the
// largest bottle's band (0.55 .. 0.75 on the first play, when every bottle is the largest) has a
// quarter of the bar above it: holding on past the band always brims and fails, so the first play
// already teaches when to stop. With growFactor 0.6 the bar rises by 0.3 of its height per
// second: a correct first pour is 1.83 to 2.5 s of holding, and from 2.5 s on (the bar full at
// 3.33 s) the milk runs over. Smaller bottles of later runs sit lower on the bar and want
// shorter pours.
//
// Long-run difficulty (completed runs: bottle scale drawn from, bottles to win; the band is 0.2
// of the bar, a 0.67 s window, at every size; the level has no health and cannot be lost, a pour
// past the band scores nothing):
//   0: 1.2, 5     1: 0.96-1.2, 6     5: 0.36-1.2, 10     20: 0.36-1.2, 25     100: 0.36-1.2, 105
// The scale stops at 0.3 of the largest after four runs, where the band starts 0.025 up the bar
// (a hold of 0.08 to 0.75 s): a careful player still fills every bottle after 100 runs.
#include <glm/gtc/matrix_transform.hpp>

#include "content/content_kit.h"
#include "content/farm_look.h"
#include "content/level_ui.h"
#include "core/level/level_manager.h"
#include "input/hold_detector.h"
#include "minigames/milk/bottle.h"
#include "minigames/milk/bottle_manager.h"
#include "minigames/milk/fill_bar.h"
#include "minigames/milk/grow_when_holding.h"
#include "minigames/milk/pipe_vfx_controller.h"
#include "platform/camera.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/particle_system.h"
#include "platform/runtime.h"
#include "platform/ui/picture.h"
#include "platform/ui/ui_builders.h"
#include "services/settings/colour_safe_look.h"
#include "shared/object_pooling.h"

namespace content {
namespace {

// Pipe: scale units per second of swelling while a finger is held, and the swelling's end.
constexpr float kGrowFactor = 0.6f;
constexpr float kMaxGrow = 3.0f;
constexpr float kPipeRestScale = 1.0f;
// Bottle scales: the largest bottle, and the one whose fill mark is the bar's top.
constexpr float kMaxBottleSize = 1.2f;
constexpr float kFullBarBottleSize = 1.6f;
// Bottles in the pool: the leaving and the arriving one are shown together, one spare.
constexpr int kBottlePool = 3;
// Height of the milk body at z scale 1 (world units at bottle scale 1): a correct fill (z scale
// 1.05) reaches the shoulder of the bottle, a brimming one (1.10) runs into the neck.
constexpr float kMilkUnitHeight = 0.78f;
// Points to win on the first play, and the extra points per completed run.
constexpr int kObjectivePoints = 5;
constexpr float kObjectiveIncrement = 1;

// The glass: the renderer draws meshes opaque, so a bottle is its inner back wall (faces turned
// inwards: the near side of the glass is not drawn), opaque rims at its base and shoulder, and
// the cap. The milk rising inside stands in front of the back wall, in plain view. The target
// band is a green strip on the back wall between two thin rings on the front.
constexpr Vec4 kGlass{0.66f, 0.82f, 0.94f, 1};
constexpr Vec4 kGlassRim{0.45f, 0.66f, 0.86f, 1};
constexpr Vec4 kBottleBand{0.30f, 0.80f, 0.34f, 1};
constexpr Vec4 kBottleBandEdge{0.14f, 0.52f, 0.18f, 1};
constexpr Vec4 kCap{0.20f, 0.45f, 0.85f, 1};
constexpr Vec4 kMilk{1.0f, 1.0f, 0.97f, 1};
constexpr Vec4 kSteel{0.66f, 0.70f, 0.74f, 1};
constexpr Vec4 kBelt{0.25f, 0.25f, 0.28f, 1};
constexpr Vec4 kLeg{0.45f, 0.32f, 0.20f, 1};
constexpr Vec4 kGrass{0.45f, 0.72f, 0.35f, 1};
constexpr Vec4 kBarBack{0, 0, 0, 0.35f};
constexpr Vec4 kBand{0.30f, 0.85f, 0.35f, 0.75f};
constexpr Vec4 kHandle{0.10f, 0.20f, 0.45f, 1};
constexpr Vec4 kPointer{1.0f, 0.80f, 0.15f, 1};

// `m` seen from inside: every face turned inwards.
Mesh Inside(Mesh m) {
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3)
        std::swap(m.indices[t + 1], m.indices[t + 2]);
    for (Vec3& n : m.normals) n = -n;
    return m;
}

// A bottle standing on its base at the origin, 1 unit tall at scale 1.
MeshHandle BottleMesh() {
    Mesh glass;
    glass.Append(Mesh::Cylinder(0.34f, 0.8f, 12, kGlass), Translate({0, 0.4f, 0}));
    glass.Append(Mesh::Cone(0.34f, 0.12f, 12, kGlass), Translate({0, 0.86f, 0}));
    glass.Append(Mesh::Cylinder(0.13f, 0.16f, 10, kGlass), Translate({0, 0.92f, 0}));
    Mesh m = Inside(std::move(glass));
    m.Append(Mesh::Cylinder(0.35f, 0.05f, 12, kGlassRim), Translate({0, 0.025f, 0}));
    m.Append(Mesh::Cylinder(0.35f, 0.03f, 12, kGlassRim), Translate({0, 0.80f, 0}));
    m.Append(Mesh::Cylinder(0.15f, 0.06f, 10, kCap), Translate({0, 1.0f, 0}));
    return Meshes::Add(std::move(m.Named("MilkBottle")));
}

// The target band: 1 unit tall (scaled to the band's height), a strip on the glass's back wall
// with a thin ring on the front at each edge.
MeshHandle BandMesh() {
    Mesh m = Inside(Mesh::Cylinder(0.335f, 1.0f, 12, kBottleBand));
    for (float y : {-0.5f, 0.5f})
        m.Append(Mesh::Cylinder(0.352f, 0.08f, 12, kBottleBandEdge), Translate({0, y, 0}));
    return Meshes::Add(std::move(m.Named("MilkBottleBand")));
}

// The milk body: a column on the origin rising along local +z (its z scale is the milk level).
MeshHandle MilkMesh() {
    Mesh m;
    m.Append(Mesh::Cylinder(0.31f, kMilkUnitHeight, 12, kMilk),
             Translate({0, 0, kMilkUnitHeight / 2}) *
                 glm::rotate(platform::Mat4(1.0f), glm::radians(90.0f), Vec3(1, 0, 0)));
    return Meshes::Add(std::move(m.Named("MilkBody")));
}

MeshHandle PipeMesh() {
    Mesh m = Mesh::Cylinder(0.22f, 1.2f, 12, kSteel);
    m.Append(Mesh::Cylinder(0.26f, 0.1f, 12, kSteel), Translate({0, -0.6f, 0}));
    return Meshes::Add(std::move(m.Named("MilkPipe")));
}

MeshHandle TankMesh() {
    Mesh m = Mesh::Cylinder(0.9f, 1.2f, 14, kSteel);
    m.Append(Mesh::Cone(0.9f, 0.4f, 14, kSteel), Translate({0, 0.8f, 0}));
    return Meshes::Add(std::move(m.Named("MilkTank")));
}

MeshHandle ConveyorMesh() {
    Mesh m = Mesh::Box({48, 0.2f, 1.4f}, kBelt);
    for (float x = -20; x <= 20; x += 4)
        m.Append(Mesh::Box({0.2f, 0.9f, 0.2f}, kLeg), Translate({x, -0.55f, 0.5f}));
    return Meshes::Add(std::move(m.Named("MilkConveyor")));
}

// A bottle with its milk body, empty.
platform::Template BottleTemplate() {
    MeshHandle bottleMesh = BottleMesh();
    MeshHandle milkMesh = MilkMesh();
    MeshHandle bandMesh = BandMesh();
    return platform::Template{
        "Bottle", [bottleMesh, milkMesh, bandMesh](SceneObject* parent) {
            SceneObject* bottle = Runtime::Get().CreateObject("Bottle", parent);
            SceneObject* milk = MeshObject("Milk", bottle, milkMesh, Vec3(0, 0.02f, 0));
            milk->transform().SetLocalEulerAngles(Vec3(-90, 0, 0));
            milk->transform().SetLocalScale(Vec3(0));
            MeshObject("Glass", bottle, bottleMesh, Vec3(0));
            auto* filling = bottle->AddComponent<FTM_Bottle>();
            filling->milk = milk;
            filling->band = MeshObject("TargetBand", bottle, bandMesh, Vec3(0));
            filling->bandBase = 0.02f;
            filling->bandUnit = kMilkUnitHeight;
            return bottle;
        }};
}

// The pipe over the bottle stand, with the milk stream falling from its mouth.
void BuildPipe(const Vec3& at) {
    Runtime& rt = Runtime::Get();
    MeshObject("MilkTank", nullptr, TankMesh(), at + Vec3(0, 1.5f, 0.4f));
    SceneObject* pipe = MeshObject("Pipe", nullptr, PipeMesh(), at);
    pipe->transform().SetLocalScale(Vec3(kPipeRestScale));
    pipe->AddComponent<FTM_PipeVFXController>();
    auto* grow = pipe->AddComponent<FTM_GrowWhenHolding>();
    grow->growFactor = kGrowFactor;
    grow->maxGrow = kMaxGrow;

    SceneObject* streamObject = rt.CreateObject("MilkStream", pipe);
    streamObject->transform().SetLocalPosition(Vec3(0, -0.65f, 0));
    streamObject->transform().SetLocalEulerAngles(Vec3(90, 0, 0));  // emits downwards
    auto* stream = streamObject->AddComponent<platform::ParticleSystem>();
    stream->main.playOnAwake = false;
    stream->main.loop = true;
    stream->main.duration = 1;
    stream->main.startLifetime = platform::MinMaxFloat(0.3f, 0.4f);
    stream->main.startSpeed = platform::MinMaxFloat(5.5f, 6.5f);
    stream->main.startSize = platform::MinMaxFloat(0.10f, 0.16f);
    stream->main.startColor = platform::MinMaxColor(kMilk);
    stream->main.gravityModifier = 1;
    stream->main.maxParticles = 200;
    stream->main.simulationSpace = platform::ParticleSimulationSpace::World;
    stream->emission.rateOverTime = 60;
    stream->shape.shapeType = platform::ParticleShapeType::Cone;
    stream->shape.radius = 0.08f;
    stream->shape.angle = 3;
}

// The pointer beside the band: a triangle pointing at the bar.
Picture PointerPicture() {
    return CachedPicture("MilkBandPointer", [] {
        Bitmap b(64, 64);
        b.Fill(Shape::Triangle({4, 8}, {4, 56}, {60, 32}), Paint::Solid(Vec4(1)));
        return b;
    });
}

// The colour-safe band: bold dark and white stripes between dark edges, a pattern the eye finds
// without its green.
Picture SafeBandPicture() {
    return CachedPicture("MilkBandSafe", [] {
        Bitmap b(64, 64, Vec4(1, 1, 1, 0.85f));
        for (int k = -4; k < 8; ++k) {
            const float x = 16.0f * static_cast<float>(k);
            b.Fill(Shape::Polygon({{x, 0}, {x + 8, 0}, {x + 8 + 64, 64}, {x + 64, 64}}),
                   Paint::Solid(Vec4(0.08f, 0.08f, 0.08f, 0.9f)));
        }
        b.Fill(Shape::Rect({0, 0}, {64, 6}), Paint::Solid(Vec4(0.05f, 0.05f, 0.05f, 1)));
        b.Fill(Shape::Rect({0, 58}, {64, 64}), Paint::Solid(Vec4(0.05f, 0.05f, 0.05f, 1)));
        return b;
    });
}

// The vertical fill bar at the right edge of the screen, on a canvas of its own (the level UI
// looks for its progress bar among its own descendants).
void BuildFillBar() {
    platform::Canvas* canvas = ui::MakeCanvas("FillBarCanvas", 1);
    ui::SliderLook look;
    look.backgroundColor = kBarBack;
    look.fillColor = kMilk;
    look.withHandle = true;
    look.handleColor = kHandle;
    look.handleSize = Vec2(14, 36);
    platform::Slider* bar = ui::MakeSlider(canvas, "FillBar", ui::kRight, ui::kRight, {-120, -60},
                                           {72, 960}, platform::SliderDirection::BottomToTop, look);
    bar->interactable = false;  // shows the pour; fingers do not move it
    bar->SetMinValue(0);
    bar->SetMaxValue(kMaxGrow - kPipeRestScale);
    bar->SetValue(0);

    platform::Image* band =
        ui::MakeImage(bar, "FillCorrect", {}, {0, 0.55f}, {1, 0.75f}, {0, 0}, {0, 0}, kBand);
    band->raycastTarget = false;
    band->transform().SetSiblingIndex(1);  // over the fill, under the handle
    band->gameObject()->AddComponent<ColourSafeLook>()->apply = [](SceneObject& o, bool safe) {
        if (auto* i = o.GetComponent<platform::Image>()) {
            i->picture = safe ? SafeBandPicture() : Picture{};
            i->color = safe ? Vec4(1) : kBand;
        }
    };
    platform::Image* pointer = ui::MakeImage(bar, "FillPointer", PointerPicture(), {-1.1f, 0.55f},
                                             {-0.2f, 0.75f}, {0, 0}, {0, 0}, kPointer);
    pointer->raycastTarget = false;
    pointer->preserveAspect = true;

    auto* fill = bar->gameObject()->AddComponent<FTM_FillBar>();
    fill->fillImage = band;
    fill->fillPointer = pointer;
    fill->handler = bar->handleRect()->gameObject()->GetComponent<platform::Image>();
}
}  // namespace

void BuildFillTheMilkScene() {
    Runtime& rt = Runtime::Get();
    MainCamera(Vec4(0.62f, 0.82f, 0.95f, 1), Vec3(0, 2.4f, -9), Vec3(6, 0, 0));
    MeshObject("Ground", nullptr, Meshes::Add(Mesh::Plane({80, 40}, kGrass).Named("MilkGround")),
               Vec3(0, -1.0f, 8));
    // The level happens in the farm's milking parlour.
    MeshObject("DairyRoom", nullptr,
               Meshes::Add(look::MilkingParlour(12, 16, 6).Named("MilkDairyRoom")),
               Vec3(0, -1.0f, 2));

    // The bottle stand on the conveyor: the level's spawn point.
    SceneObject* spawn = rt.CreateObject("SpawnPoint");
    spawn->transform().SetPosition(Vec3(0, 0.1f, 0));

    LevelRules rules;
    rules.objectivePoints = kObjectivePoints;
    rules.objectiveIncrement = kObjectiveIncrement;
    AddLevelManager(spawn, rules);

    // Before the pipe and the fill bar, so both see a hold from its first frame on.
    rt.CreateObject("HoldDetector")->AddComponent<HoldDetector>();

    SceneObject* conveyor = rt.CreateObject("Conveyor");
    MeshObject("Belt", conveyor, ConveyorMesh(), Vec3(0, 0, 0));
    auto* pool = conveyor->AddComponent<ObjectPooling>();
    pool->ObjectPrefab = BottleTemplate();
    pool->amountToPool = kBottlePool;
    auto* bottles = conveyor->AddComponent<BottleManager>();
    bottles->maxBottleSize = kMaxBottleSize;
    bottles->fullBarBottleSize = kFullBarBottleSize;

    BuildPipe(Vec3(0, 3.4f, 0));
    BuildFillBar();

    LevelUIOptions options;
    options.praiseTexts = {"praise.perfect_pour", "praise.just_right", "praise.creamy",
                           "praise.great", "praise.no_drop_spilt"};
    options.winTexts = {"win.fresh_milk", "win.well_done", "win.dairy_champion"};
    BuildLevelUI(options);
}

}  // namespace content
