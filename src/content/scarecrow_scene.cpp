// SCE_Level6, Scarecrow (the apple farm's level): a scarecrow stands in the orchard wearing an old
// hat, head, arms, shirt and skirt; new parts of the same five kinds lie on the ground in front
// of it inside a low fence. Dragging a new part and letting go near the old one of its kind puts
// it on and knocks the old one away; all five on wins.
//
// Tunables and why:
// - The play plane (the scarecrow and every dragged part) is the spawn point's depth, 7.7 units in
//   front of a camera that looks straight along +z, so a finger's screen point and the scarecrow
//   part under it meet on the same plane and the snap test (x and y only) measures exactly what
//   the player sees. At that depth the 60-degree portrait view (1080 x 1920) is 5.0 units wide
//   and 8.9 tall: one world unit is 216 pixels, a fifth of the screen's width.
// - maxSnapDistance 1 (unit): a fingertip is about 1.5 cm wide and a portrait phone screen about
//   7 cm, so a finger's width is a fifth of the screen's width, 216 pixels, one unit on the play
//   plane. A first-time player who lets go with the fingertip still touching the old part's centre
//   snaps the part; difficultByLevel 0.05 takes 5 % of that away per completed run, down to a
//   floor of 0.6 (minSnapFraction; 130 pixels, above the 120-pixel minimum) that it keeps at any
//   number of runs: the level cannot be lost and has no way out, so it must stay winnable.
// - Long-run difficulty (completed runs: snap distance in units, points):
//     0: 1.0, 5     1: 0.95, 5     5: 0.75, 5     20: 0.6, 5     100: 0.6, 5
// - The old parts stand at least 1.75 units above where new parts lie (the skirt's centre is at
//   3.65, a lying part's below 1.9), so no part lying on the ground is within reach of its target
//   when someone else's finger lifts (every lift is a release for every part). Only a pile of
//   parts right under the scarecrow can lift one into reach; then it snaps, as if let go there.
// - The box in view: the x bounds are the screen's middle 80 % on the play plane (+-2.0 units),
//   where the side walls stand; maxZ 0.9 keeps the parts in a strip 1.8 deep that stays in view
//   (at its front edge the view is still 4.4 units wide) and the walls stand at +-0.9. The ground's
//   top is at height 1, the lowest a loose part's centre may go, so the clamps are only a backstop:
//   the ground and the walls hold the parts first and nothing rests against a clamp (no jitter).
// - Points: one per part, five parts: five points whatever the completed runs (only the snap
//   distance grows harder).
// - xMovement 10: a knocked-off part slides to x = +-10, twice the view's width away.
// - Parts are physics bodies with interpolation on (drawn smoothly between the 50 Hz steps on
//   60 Hz frames), masses by their size (the arms and the shirt are heavier than the hat), friction
//   0.6 so a part that lands slides a little and stops.
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <iterator>
#include <string>

#include "content/content_kit.h"
#include "content/level_ui.h"
#include "core/level/level_manager.h"
#include "input/drag_drop_detector.h"
#include "minigames/scarecrow/scarecrow_part.h"
#include "minigames/scarecrow/world_part.h"
#include "minigames/scarecrow/world_part_movement.h"
#include "platform/camera.h"
#include "platform/media/mesh_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/runtime.h"
#include "platform/screen.h"

namespace content {
namespace {

// The camera and the play plane (see the header comment).
constexpr float kPlayDepth = 7.7f;
constexpr float kCameraHeight = 3.7f;
// The loose parts' box: ground top, side walls, front and back walls.
constexpr float kGroundTop = 1.0f;
constexpr float kHalfWidth = 2.0f;
constexpr float kMaxZ = 0.9f;
constexpr float kWallHeight = 15.0f;
// Snapping.
constexpr float kMaxSnapDistance = 1.0f;
constexpr float kDifficultByLevel = 0.05f;
constexpr float kXMovement = 10.0f;
constexpr float kFriction = 0.6f;
// A dragged part rides this far above the fingertip (about 100 pixels on a 1080-wide screen),
// so the finger does not hide it.
constexpr float kDragLift = 0.45f;

constexpr Vec4 kSky{0.60f, 0.82f, 0.96f, 1};
constexpr Vec4 kGrass{0.47f, 0.73f, 0.33f, 1};
constexpr Vec4 kHill{0.38f, 0.62f, 0.30f, 1};
constexpr Vec4 kWood{0.55f, 0.38f, 0.22f, 1};
constexpr Vec4 kTreeTop{0.25f, 0.55f, 0.25f, 1};
constexpr Vec4 kApple{0.86f, 0.16f, 0.14f, 1};
constexpr Vec4 kStraw{0.93f, 0.80f, 0.38f, 1};
constexpr Vec4 kDark{0.15f, 0.12f, 0.10f, 1};

constexpr auto At = Translate;
constexpr auto AtTurned = TranslateTurned;

// One kind of part: where the scarecrow wears it, the size of its box (centred on the part's
// origin), its mass, and its two looks (worn and faded, new and bright).
struct PartKind {
    PartType type;
    const char* name;  // "Hat": the old part is OldHat, the new one NewHat
    Vec3 worn;         // world position on the scarecrow (on the play plane)
    Vec3 size;
    float mass;
    Vec4 oldColor, newColor;
    Vec3 lying;  // where the new part lies at the start (its centre's x and z; y from its size)
};

// Low-poly models, centred on the origin inside `size` (camera side is -z).
Mesh HatMesh(const Vec4& c) {
    Mesh m;
    m.Append(Mesh::Cylinder(0.45f, 0.07f, 12, c), At({0, -0.24f, 0}));
    m.Append(Mesh::Cylinder(0.27f, 0.44f, 10, c), At({0, 0.02f, 0}));
    m.Append(Mesh::Cylinder(0.28f, 0.08f, 10, kDark), At({0, -0.15f, 0}));
    return m;
}
Mesh HeadMesh(const Vec4& c) {
    Mesh m = Mesh::Sphere(0.33f, 10, 6, c);
    m.Append(Mesh::Box({0.08f, 0.08f, 0.04f}, kDark), At({-0.12f, 0.06f, -0.31f}));
    m.Append(Mesh::Box({0.08f, 0.08f, 0.04f}, kDark), At({0.12f, 0.06f, -0.31f}));
    m.Append(Mesh::Box({0.26f, 0.03f, 0.04f}, kDark), At({0, -0.12f, -0.3f}));
    m.Append(Mesh::Cone(0.05f, 0.12f, 6, kStraw), AtTurned({0, -0.01f, -0.34f}, -90, {1, 0, 0}));
    return m;
}
Mesh ArmsMesh(const Vec4& c) {
    Mesh m = Mesh::Box({2.1f, 0.26f, 0.26f}, c);
    // Straw hands sticking out of both sleeves.
    m.Append(Mesh::Cone(0.13f, 0.25f, 6, kStraw), AtTurned({1.17f, 0, 0}, -90, {0, 0, 1}));
    m.Append(Mesh::Cone(0.13f, 0.25f, 6, kStraw), AtTurned({-1.17f, 0, 0}, 90, {0, 0, 1}));
    return m;
}
Mesh ShirtMesh(const Vec4& c) {
    Mesh m = Mesh::Box({0.86f, 0.96f, 0.46f}, c);
    for (int i = 0; i < 3; ++i)
        m.Append(Mesh::Box({0.07f, 0.07f, 0.03f}, kDark),
                 At({0, 0.25f - 0.25f * static_cast<float>(i), -0.24f}));
    m.Append(Mesh::Box({0.3f, 0.12f, 0.03f}, kStraw), At({0, 0.42f, -0.24f}));  // a straw collar
    return m;
}
Mesh SkirtMesh(const Vec4& c) {
    Mesh m = Mesh::Cone(0.44f, 0.86f, 12, c);
    m.Append(Mesh::Cylinder(0.2f, 0.1f, 10, kDark), At({0, 0.36f, 0}));
    m.Append(Mesh::Cylinder(0.44f, 0.06f, 12, kStraw), At({0, -0.43f, 0}));
    return m;
}
Mesh KindMesh(PartType type, const Vec4& c) {
    switch (type) {
        case PartType::hat:
            return HatMesh(c);
        case PartType::head:
            return HeadMesh(c);
        case PartType::arms:
            return ArmsMesh(c);
        case PartType::shirt:
            return ShirtMesh(c);
        default:
            return SkirtMesh(c);
    }
}

// Worn parts sit on the post from the skirt (3.65) to the hat (6.3). Lying parts wait in two rows
// where each shows whole and can be picked up: the long, flat arms in front across the middle,
// the four taller parts behind them, side by side and clear of the post (x = 0), so the camera,
// looking down on them, sees each above the arms.
const PartKind kKinds[] = {
    {PartType::hat,
     "Hat",
     {0, 6.3f, 0},
     {0.9f, 0.55f, 0.9f},
     0.4f,
     {0.42f, 0.36f, 0.30f, 1},
     {0.20f, 0.30f, 0.70f, 1},
     {-1.5f, 0, 0.42f}},
    {PartType::head,
     "Head",
     {0, 5.72f, 0},
     {0.7f, 0.7f, 0.7f},
     0.6f,
     {0.66f, 0.60f, 0.50f, 1},
     {0.95f, 0.86f, 0.62f, 1},
     {-0.55f, 0, 0.42f}},
    {PartType::arms,
     "Arms",
     {0, 5.0f, 0},
     {2.6f, 0.3f, 0.3f},
     0.8f,
     {0.50f, 0.47f, 0.42f, 1},
     {0.85f, 0.25f, 0.20f, 1},
     {0, 0, -0.55f}},
    {PartType::shirt,
     "Shirt",
     {0, 4.6f, 0},
     {0.9f, 1.0f, 0.5f},
     0.9f,
     {0.45f, 0.48f, 0.42f, 1},
     {0.90f, 0.30f, 0.25f, 1},
     {0.55f, 0, 0.42f}},
    {PartType::skirt,
     "Skirt",
     {0, 3.65f, 0},
     {0.9f, 0.9f, 0.9f},
     0.7f,
     {0.48f, 0.40f, 0.30f, 1},
     {0.25f, 0.45f, 0.80f, 1},
     {1.5f, 0, 0.42f}},
};

SceneObject* MeshObject(const char* name, SceneObject* parent, const Mesh& mesh, const Vec3& at) {
    SceneObject* o = Runtime::Get().CreateObject(name, parent);
    Mesh named = mesh;
    o->AddComponent<platform::MeshRenderer>(Meshes::Add(std::move(named.Named(name))));
    o->transform().SetPosition(at);
    return o;
}

// A solid box with no body: the ground and the walls.
SceneObject* Solid(const char* name, const Vec3& center, const Vec3& size) {
    SceneObject* o = Runtime::Get().CreateObject(name);
    o->transform().SetPosition(center);
    o->AddComponent<platform::BoxCollider>(Vec3(0), size);
    return o;
}

void BuildScarecrow() {
    SceneObject* scarecrow = Runtime::Get().CreateObject("Scarecrow");
    // The post behind the worn parts, from the ground to inside the head.
    Mesh post = Mesh::Cylinder(0.07f, 4.9f, 8, kWood);
    MeshObject("Post", scarecrow, post, Vec3(0, kGroundTop + 2.45f, 0.12f));
    for (const PartKind& k : kKinds) {
        const std::string name = std::string("Old") + k.name;
        SceneObject* old =
            MeshObject(name.c_str(), scarecrow, KindMesh(k.type, k.oldColor), k.worn);
        auto* part = old->AddComponent<ASE_ScarecrowPart>();
        part->partType = k.type;
        part->xMovement = kXMovement;
    }
}

void BuildLooseParts() {
    SceneObject* parts = Runtime::Get().CreateObject("NewParts");
    for (const PartKind& k : kKinds) {
        const std::string name = std::string("New") + k.name;
        const Vec3 at(k.lying.x, kGroundTop + k.size.y / 2, k.lying.z);
        SceneObject* o = MeshObject(name.c_str(), parts, KindMesh(k.type, k.newColor), at);
        o->AddComponent<platform::BoxCollider>(Vec3(0), k.size);
        auto* body = o->AddComponent<platform::Rigidbody>();
        body->mass = k.mass;
        body->friction = kFriction;
        body->interpolate = true;
        o->AddComponent<ASE_WorldPart>()->partType = k.type;
        auto* move = o->AddComponent<ASE_WorldPart_Movement>();
        move->maxSnapDistance = kMaxSnapDistance;
        move->difficultByLevel = kDifficultByLevel;
        move->maxZ = kMaxZ;
        move->dragLift = kDragLift;
    }
}

// The parts' box is laid out for a 9:16 screen, where its side walls stand at the loose parts' x
// bounds (the screen's middle 80 % on the play plane). A wider screen moves those bounds out, and
// the walls and the fence follow them: a part held at a bound is then never pushed into or behind
// a wall, where the wall would take the finger that reaches for it. A taller screen keeps the
// box; its bounds lie inside the walls.
float PenHalfWidth(const platform::Camera& camera) {
    const int w = platform::Screen::width();
    const int h = platform::Screen::height();
    if (w <= 0 || h <= 0 || w * 16 <= h * 9) return kHalfWidth;
    return std::max(kHalfWidth,
                    -ASE_WorldPart_Movement::BoundsInView(camera, kPlayDepth, kMaxZ).left.x);
}

// The ground, the invisible walls of the parts' box, and a low fence that shows where they are;
// `halfWidth`: the box's inner half width (world units).
void BuildPen(float halfWidth) {
    Solid("Ground", Vec3(0, kGroundTop - 1, 10), Vec3(40, 2, 40));
    // The walls reach down into the ground, so a part pushed into a wall's foot is pushed out
    // sideways, never down between the wall and the ground.
    const float wallY = kGroundTop + kWallHeight / 2 - 3;
    Solid("WallLeft", Vec3(-halfWidth - 0.5f, wallY, 0), Vec3(1, kWallHeight, 4));
    Solid("WallRight", Vec3(halfWidth + 0.5f, wallY, 0), Vec3(1, kWallHeight, 4));
    Solid("WallBack", Vec3(0, wallY, kMaxZ + 0.5f), Vec3(2 * halfWidth + 2, kWallHeight, 1));
    // The front wall reaches back past the camera: rays through the screen start inside it and
    // so never hit it, and a finger reaches every part behind it.
    const float frontDepth = kPlayDepth + 12 - kMaxZ;
    Solid("WallFront", Vec3(0, wallY, -kMaxZ - frontDepth / 2),
          Vec3(2 * halfWidth + 2, kWallHeight, frontDepth));

    Mesh fence;
    // Posts about half a unit apart, one at each corner.
    const int gaps = std::max(1, static_cast<int>(std::lround(2 * halfWidth / 0.5f)));
    for (int i = 0; i <= gaps; ++i) {
        const float x =
            -halfWidth + 2 * halfWidth * static_cast<float>(i) / static_cast<float>(gaps);
        fence.Append(Mesh::Box({0.08f, 0.5f, 0.08f}, kWood), At({x, 0.25f, kMaxZ + 0.05f}));
    }
    fence.Append(Mesh::Box({2 * halfWidth + 0.1f, 0.07f, 0.05f}, kWood),
                 At({0, 0.36f, kMaxZ + 0.05f}));
    for (float side : {-1.0f, 1.0f}) {
        for (float z = -kMaxZ; z <= kMaxZ + 0.01f; z += 0.6f)
            fence.Append(Mesh::Box({0.08f, 0.5f, 0.08f}, kWood),
                         At({side * (halfWidth + 0.05f), 0.25f, z}));
        fence.Append(Mesh::Box({0.05f, 0.07f, 2 * kMaxZ}, kWood),
                     At({side * (halfWidth + 0.05f), 0.36f, 0}));
    }
    MeshObject("Fence", nullptr, fence, Vec3(0, kGroundTop, 0));
}

// The orchard behind: grass to the horizon, hills and apple trees.
void BuildOrchard() {
    MeshObject("Grass", nullptr, Mesh::Plane({60, 60}, kGrass), Vec3(0, kGroundTop, 20));
    Mesh hills = Mesh::Sphere(9, 12, 6, kHill);
    hills.Append(Mesh::Sphere(7, 12, 6, kHill), At({14, -1, 4}));
    hills.Append(Mesh::Sphere(8, 12, 6, kHill), At({-15, -1.5f, 2}));
    MeshObject("Hills", nullptr, hills, Vec3(0, kGroundTop - 5, 45));
    Mesh tree = Mesh::Cylinder(0.18f, 1.6f, 8, kWood);
    tree.Append(Mesh::Sphere(1.0f, 10, 6, kTreeTop), At({0, 1.4f, 0}));
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 1.05f;
        tree.Append(Mesh::Sphere(0.12f, 6, 4, kApple),
                    At({0.85f * std::cos(a), 1.3f + 0.35f * std::sin(2 * a), -0.55f}));
    }
    const Vec3 trees[] = {{-4.2f, 0.8f, 6}, {4.0f, 0.8f, 8}, {-1.5f, 0.8f, 14}, {6.5f, 0.8f, 16}};
    for (const Vec3& at : trees)
        MeshObject("AppleTree", nullptr, tree, at + Vec3(0, kGroundTop, 0));
}
}  // namespace

void BuildScarecrowScene() {
    Runtime& rt = Runtime::Get();
    const platform::Camera* camera = MainCamera(kSky, Vec3(0, kCameraHeight, -kPlayDepth));

    // The play plane: the scarecrow's depth.
    SceneObject* spawn = rt.CreateObject("SpawnPoint");
    spawn->transform().SetPosition(Vec3(0, kGroundTop, 0));

    LevelRules rules;
    rules.objectivePoints = static_cast<int>(std::size(kKinds));
    rules.incrementObjectiveByLevel = false;
    AddLevelManager(spawn, rules);

    rt.CreateObject("DragDropDetector")->AddComponent<DragDropDetector>();

    BuildOrchard();
    BuildPen(PenHalfWidth(*camera));
    BuildScarecrow();
    BuildLooseParts();

    LevelUIOptions options;
    options.praiseTexts = {"praise.snug_fit", "praise.looking_sharp", "praise.dapper",
                           "praise.spot_on", "praise.nice_one"};
    options.winTexts = {"win.crows_beware", "win.what_a_scarecrow", "win.well_dressed"};
    BuildLevelUI(options);
}

}  // namespace content
