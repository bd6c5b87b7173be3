#include "content/farm_look.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace content::look {
namespace {

using platform::Mat4;

Mat4 At(float x, float y, float z) {
    return glm::translate(Mat4(1), Vec3(x, y, z));
}
Mat4 At(const Vec3& p) {
    return glm::translate(Mat4(1), p);
}
Mat4 Turn(const Mat4& m, float degrees, const Vec3& axis) {
    return glm::rotate(m, glm::radians(degrees), axis);
}
constexpr Vec3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

// A fixed pseudo-random sequence for scattering scenery: the same farm every run, and the game's
// own random generator (which scripted runs replay) is left alone.
struct Scatter {
    uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

Vec4 Shade(const Vec4& c, float f) {
    return Vec4(Vec3(c) * f, c.w);
}

// A box standing on y = y0.
void Block(Mesh& m, const Vec3& size, const Vec3& foot, const Vec4& color) {
    m.Append(Mesh::Box(size, color), At(foot.x, foot.y + size.y / 2, foot.z));
}

// Walls with a gable roof along x, standing on the ground at `foot`.
void Building(Mesh& m, const Vec3& size, const Vec3& foot, const Vec4& walls, const Vec4& roof,
              float roofHeight, bool ridgeAlongZ = false) {
    Block(m, size, foot, walls);
    const Vec3 roofSize = ridgeAlongZ ? Vec3(size.z + 0.2f, roofHeight, size.x + 0.2f)
                                      : Vec3(size.x + 0.2f, roofHeight, size.z + 0.2f);
    Mat4 t = At(foot.x, foot.y + size.y + roofHeight / 2, foot.z);
    if (ridgeAlongZ) t = Turn(t, 90, kY);
    m.Append(Mesh::Roof(roofSize, roof), t);
}

void Wheel(Mesh& m, float radius, float width, const Vec3& center) {
    m.Append(Mesh::Cylinder(radius, width, 10, kTyre), Turn(At(center), 90, kZ));
    m.Append(Mesh::Cylinder(radius * 0.5f, width + 0.02f, 8, kMetal), Turn(At(center), 90, kZ));
}

void Cow(Mesh& m, const Vec3& foot, float yaw) {
    const Mat4 base = Turn(At(foot), yaw, kY);
    auto part = [&](const Mesh& shape, const Vec3& p) { m.Append(shape, base * At(p)); };
    part(Mesh::Box({0.34f, 0.30f, 0.62f}, kWhite), {0, 0.42f, 0});
    part(Mesh::Box({0.35f, 0.16f, 0.22f}, kTyre), {0, 0.48f, 0.08f});  // black patch
    part(Mesh::Box({0.24f, 0.24f, 0.24f}, kWhite), {0, 0.56f, -0.40f});
    part(Mesh::Box({0.18f, 0.12f, 0.10f}, {0.95f, 0.70f, 0.70f, 1}), {0, 0.50f, -0.54f});
    for (float x : {-0.11f, 0.11f})
        for (float z : {-0.22f, 0.22f})
            part(Mesh::Box({0.08f, 0.28f, 0.08f}, kWhite), {x, 0.14f, z});
}

void Hay(Mesh& m, const Vec3& foot) {
    m.Append(Mesh::Cylinder(0.22f, 0.36f, 10, kWheat), Turn(At(foot + Vec3(0, 0.22f, 0)), 90, kZ));
}

// A load box standing on `foot`: closed, or (open) a floor and four walls with nothing on top.
void LoadBox(Mesh& m, const Vec3& size, const Vec3& foot, const Vec4& color, bool open) {
    if (!open) {
        Block(m, size, foot, color);
        return;
    }
    const float wall = 0.06f;
    Block(m, {size.x, wall, size.z}, foot, Shade(color, 0.8f));
    for (float side : {-1.0f, 1.0f}) {
        Block(m, {wall, size.y, size.z}, foot + Vec3(side * (size.x - wall) / 2, 0, 0), color);
        Block(m, {size.x, size.y, wall}, foot + Vec3(0, 0, side * (size.z - wall) / 2), color);
    }
}

}  // namespace

Mesh Tree(float height, const Vec4& crown) {
    Mesh m;
    const float trunk = height * 0.35f;
    m.Append(Mesh::Cylinder(0.12f * height / 2, trunk, 6, kWoodDark), At(0, trunk / 2, 0));
    m.Append(Mesh::Cone(height * 0.32f, height * 0.55f, 7, crown),
             At(0, trunk + height * 0.22f, 0));
    m.Append(Mesh::Cone(height * 0.24f, height * 0.45f, 7, Shade(crown, 1.1f)),
             At(0, trunk + height * 0.50f, 0));
    return m;
}

Mesh Fence(const Vec3& from, const Vec3& to, const Vec4& color) {
    Mesh m;
    const Vec3 d = to - from;
    const float length = glm::length(d);
    if (length <= 0) return m;
    const int posts = std::max(2, static_cast<int>(std::ceil(length / 0.8f)) + 1);
    for (int i = 0; i < posts; ++i) {
        const Vec3 p = from + d * (static_cast<float>(i) / static_cast<float>(posts - 1));
        Block(m, {0.08f, 0.45f, 0.08f}, p, Shade(color, 0.85f));
    }
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    for (float h : {0.18f, 0.36f}) {
        const Vec3 mid = (from + to) * 0.5f + Vec3(0, h, 0);
        m.Append(Mesh::Box({0.05f, 0.06f, length}, color), Turn(At(mid), yaw, kY));
    }
    return m;
}

Mesh House(const Vec4& walls, const Vec4& roof) {
    Mesh m;
    Building(m, {1.6f, 1.1f, 1.3f}, {0, 0, 0}, walls, roof, 0.7f);
    Block(m, {0.34f, 0.6f, 0.04f}, {0, 0, -0.66f}, kWoodDark);  // door
    for (float x : {-0.5f, 0.5f}) Block(m, {0.3f, 0.3f, 0.04f}, {x, 0.5f, -0.66f}, kWater);
    Block(m, {0.22f, 0.5f, 0.22f}, {0.45f, 1.2f, 0.2f}, kStone);  // chimney
    return m;
}

Mesh WheatFieldBase() {
    Mesh m;
    m.Append(Mesh::Box({4.0f, 0.06f, 3.0f}, kDirt), At(0, 0.03f, -0.3f));
    for (int i = 0; i < 7; ++i)  // stubble furrows
        m.Append(Mesh::Box({0.08f, 0.04f, 2.8f}, Shade(kDirt, 0.85f)),
                 At(-1.8f + 0.6f * static_cast<float>(i), 0.07f, -0.3f));
    Building(m, {1.1f, 0.8f, 0.7f}, {1.2f, 0, 1.55f}, kWood, kBarnRed, 0.45f);
    Block(m, {0.36f, 0.5f, 0.04f}, {1.2f, 0, 1.18f}, kWoodDark);
    Hay(m, {-1.5f, 0, 1.6f});
    Hay(m, {-1.0f, 0, 1.7f});
    m.Append(Fence({-2, 0, -1.85f}, {2, 0, -1.85f}, kWood));
    return m;
}

Mesh WheatPlot() {
    Mesh m;
    m.Append(Mesh::Box({1.0f, 0.12f, 2.6f}, kSoil), At(0, 0.06f, 0));
    for (int row = 0; row < 2; ++row) {
        const float x = -0.24f + 0.48f * static_cast<float>(row);
        // A ridge of stalks with ears on top: a roof shape along z, tips as small cones.
        m.Append(Mesh::Roof({2.4f, 0.55f, 0.42f}, kWheatDark), Turn(At(x, 0.38f, 0), 90, kY));
        for (int k = 0; k < 6; ++k)
            m.Append(Mesh::Cone(0.09f, 0.3f, 5, kWheat),
                     At(x, 0.72f, -1.0f + 0.4f * static_cast<float>(k)));
    }
    return m;
}

Mesh VegetablesBase() {
    Mesh m;
    m.Append(Mesh::Box({4.0f, 0.06f, 3.0f}, kSoilDark), At(0, 0.03f, -0.3f));
    m.Append(Mesh::Cylinder(0.25f, 0.5f, 10, kWood), At(1.6f, 0.25f, 1.6f));
    m.Append(Mesh::Cylinder(0.22f, 0.04f, 10, kWater), At(1.6f, 0.51f, 1.6f));
    Building(m, {0.8f, 0.6f, 0.6f}, {-1.3f, 0, 1.6f}, kWhite, kBlueRoof, 0.35f);
    m.Append(Fence({-2, 0, -1.85f}, {2, 0, -1.85f}, kWhite));
    return m;
}

Mesh VegetablePlot(int kind) {
    static const Vec4 tips[] = {{0.95f, 0.50f, 0.12f, 1}, {0.85f, 0.20f, 0.35f, 1}, kLeafLight};
    Mesh m;
    m.Append(Mesh::Box({1.0f, 0.14f, 2.6f}, kSoilDark), At(0, 0.07f, 0));
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 5; ++k) {
            const float x = -0.24f + 0.48f * static_cast<float>(row);
            const float z = -1.0f + 0.5f * static_cast<float>(k);
            if (kind == 2) {
                m.Append(Mesh::Sphere(0.22f, 7, 4, kLeafLight), At(x, 0.3f, z));
                m.Append(Mesh::Sphere(0.14f, 6, 3, kLeaf), At(x, 0.42f, z));
            } else {
                m.Append(Mesh::Sphere(0.1f, 6, 3, tips[kind]), At(x, 0.17f, z));
                m.Append(Mesh::Cone(0.16f, 0.36f, 5, kLeaf), At(x, 0.38f, z));
            }
        }
    return m;
}

Mesh PastureGround() {
    return Mesh::Plane({4.0f, 4.0f});
}

Mesh CowsPasture() {
    Mesh m;
    // Barn at the back of the pasture: red walls, white trim, grey roof, a loft door.
    Building(m, {1.5f, 1.1f, 1.2f}, {0.4f, 0, 0.9f}, kBarnRed, kRoofGrey, 0.7f, true);
    Block(m, {0.6f, 0.75f, 0.04f}, {0.4f, 0, 0.28f}, kWhite);
    Block(m, {0.48f, 0.66f, 0.05f}, {0.4f, 0, 0.27f}, Shade(kBarnRed, 0.7f));
    Block(m, {0.3f, 0.25f, 0.04f}, {0.4f, 0.85f, 0.28f}, kWhite);
    m.Append(Mesh::Cylinder(0.26f, 1.6f, 10, kMetal), At(-0.6f, 0.8f, 1.1f));  // silo
    m.Append(Mesh::Cone(0.3f, 0.3f, 10, kBlueRoof), At(-0.6f, 1.75f, 1.1f));
    const float h = 1.6f;
    m.Append(Fence({-h, 0, -h}, {h, 0, -h}, kWhite));
    m.Append(Fence({-h, 0, -h}, {-h, 0, h}, kWhite));
    m.Append(Fence({h, 0, -h}, {h, 0, h}, kWhite));
    m.Append(Fence({-h, 0, h}, {h, 0, h}, kWhite));
    Cow(m, {-0.8f, 0, -0.6f}, 30);
    Cow(m, {0.5f, 0, -0.9f}, -60);
    Cow(m, {-0.2f, 0, -0.1f}, 150);
    return m;
}

Mesh Dairy() {
    Mesh m;
    Building(m, {2.4f, 1.2f, 1.6f}, {0, 0, 0.3f}, kWhite, kBlueRoof, 0.6f);
    Block(m, {0.6f, 0.8f, 0.04f}, {-0.5f, 0, -0.52f}, kBlueRoof);  // door
    for (float x : {0.3f, 0.8f}) Block(m, {0.34f, 0.34f, 0.04f}, {x, 0.55f, -0.52f}, kWater);
    // The sign: a cheese wheel with a cut wedge on a post, facing the camera.
    Block(m, {0.08f, 0.9f, 0.08f}, {1.5f, 0, -0.9f}, kWoodDark);
    m.Append(Mesh::Cylinder(0.45f, 0.16f, 14, kCheese), Turn(At(1.5f, 1.2f, -0.9f), 90, kX));
    m.Append(Mesh::Cylinder(0.2f, 0.18f, 10, Shade(kCheese, 0.8f)),
             Turn(At(1.62f, 1.3f, -0.9f), 90, kX));
    for (float x : {-1.0f, -0.75f})  // milk tanks
        m.Append(Mesh::Cylinder(0.16f, 0.7f, 10, kMetal), At(x - 0.6f, 0.35f, -0.9f));
    return m;
}

Mesh Orchard() {
    Mesh m;
    m.Append(Mesh::Box({4.0f, 0.05f, 3.6f}, kGrassDark), At(0, 0.025f, 0));
    Scatter s{7};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Vec3 p(-1.3f + 1.3f * static_cast<float>(col) + s.Range(-0.15f, 0.15f), 0,
                         -1.1f + 1.1f * static_cast<float>(row) + s.Range(-0.1f, 0.1f));
            m.Append(Mesh::Cylinder(0.08f, 0.6f, 6, kWoodDark), At(p + Vec3(0, 0.3f, 0)));
            m.Append(Mesh::Sphere(0.42f, 8, 5, kLeaf), At(p + Vec3(0, 0.9f, 0)));
            for (int a = 0; a < 4; ++a) {
                const float ang = static_cast<float>(a) * 1.57f + s.Range(0, 1);
                m.Append(Mesh::Sphere(0.08f, 5, 3, kApple),
                         At(p + Vec3(0.38f * std::cos(ang), 0.82f + s.Range(0, 0.2f),
                                     0.38f * std::sin(ang))));
            }
        }
    Block(m, {0.5f, 0.28f, 0.35f}, {1.5f, 0, -1.6f}, kWood);  // a crate of apples
    for (float x : {1.38f, 1.52f, 1.64f})
        m.Append(Mesh::Sphere(0.08f, 5, 3, kApple), At(x, 0.32f, -1.6f));
    return m;
}

Mesh ChickenCoop() {
    Mesh m;
    m.Append(Mesh::Box({3.6f, 0.05f, 3.2f}, kDirt), At(0, 0.025f, 0.1f));
    for (float x : {-0.55f, 0.55f})
        for (float z : {0.25f, 1.05f}) Block(m, {0.1f, 0.35f, 0.1f}, {x, 0, z}, kWoodDark);
    Building(m, {1.3f, 0.7f, 1.0f}, {0, 0.35f, 0.65f}, kWood, kBarnRed, 0.5f);
    m.Append(Mesh::Wedge({0.3f, 0.35f, 0.7f}, kWoodDark), At(0.4f, 0.175f, -0.2f));
    // "Coming soon": a fence across the front with a closed gate and a board on two posts.
    m.Append(Fence({-1.8f, 0, -1.4f}, {1.8f, 0, -1.4f}, kWood));
    // Low enough that the coop stays in view above it.
    Block(m, {0.12f, 1.1f, 0.12f}, {-1.2f, 0, -1.55f}, kWoodDark);
    Block(m, {0.12f, 1.1f, 0.12f}, {1.2f, 0, -1.55f}, kWoodDark);
    // The board's words are the farm's world-space label in front of it; red trim above and below.
    Block(m, {2.6f, 0.56f, 0.08f}, {0, 0.5f, -1.6f}, kWhite);
    Block(m, {2.6f, 0.06f, 0.1f}, {0, 1.0f, -1.6f}, kBarnRed);
    Block(m, {2.6f, 0.06f, 0.1f}, {0, 0.5f, -1.6f}, kBarnRed);
    return m;
}

Mesh Truck(int look, float groundBelow, bool openLoad) {
    Mesh m;
    const float g = -groundBelow;
    if (look == 0) {  // a small red pickup with an open bed
        Block(m, {1.1f, 0.35f, 2.0f}, {0, g + 0.3f, 0}, kBarnRed);
        Block(m, {1.0f, 0.5f, 0.75f}, {0, g + 0.65f, -0.45f}, kBarnRed);
        Block(m, {0.9f, 0.3f, 0.05f}, {0, g + 0.78f, -0.84f}, kWater);
        if (!openLoad) Block(m, {0.9f, 0.25f, 0.9f}, {0, g + 0.65f, 0.45f}, kWheat);  // the load
        for (float z : {-0.6f, 0.6f})
            for (float x : {-0.58f, 0.58f}) Wheel(m, 0.26f, 0.18f, {x, g + 0.26f, z});
    } else if (look == 1) {  // a bigger blue van
        LoadBox(m, {1.3f, 1.1f, 2.4f}, {0, g + 0.35f, 0.1f}, kBlueRoof, openLoad);
        if (!openLoad) Block(m, {1.3f, 0.08f, 2.4f}, {0, g + 1.45f, 0.1f}, kWhite);
        Block(m, {1.1f, 0.4f, 0.05f}, {0, g + 1.0f, -1.1f}, kWater);
        LoadBox(m, {1.32f, 0.22f, 1.2f}, {0, g + 0.75f, 0.5f}, kWhite, openLoad);  // side stripe
        for (float z : {-0.75f, 0.85f})
            for (float x : {-0.68f, 0.68f}) Wheel(m, 0.3f, 0.2f, {x, g + 0.3f, z});
    } else {  // a green lorry: cab and a long trailer on six wheels
        Block(m, {1.5f, 1.2f, 1.0f}, {0, g + 0.4f, -1.3f}, {0.22f, 0.55f, 0.30f, 1});
        Block(m, {1.3f, 0.5f, 0.05f}, {0, g + 1.0f, -1.81f}, kWater);
        LoadBox(m, {1.6f, 1.5f, 2.6f}, {0, g + 0.45f, 0.6f}, kWhite, openLoad);
        LoadBox(m, {1.62f, 0.3f, 2.62f}, {0, g + 1.2f, 0.6f}, {0.22f, 0.55f, 0.30f, 1}, openLoad);
        for (float z : {-1.3f, 0.3f, 1.3f})
            for (float x : {-0.78f, 0.78f}) Wheel(m, 0.34f, 0.22f, {x, g + 0.34f, z});
    }
    return m;
}

Mesh Harvester(int level) {
    Mesh m;
    const Vec4 green{0.25f, 0.62f, 0.26f, 1};
    Block(m, {1.3f, 0.8f, 1.8f}, {0, 0.3f, 0.2f}, green);
    Block(m, {0.8f, 0.6f, 0.7f}, {-0.1f, 1.1f, -0.3f}, kWater);  // glass cab
    Block(m, {0.84f, 0.08f, 0.74f}, {-0.1f, 1.7f, -0.3f}, green);
    m.Append(Mesh::Cylinder(0.06f, 0.6f, 6, kTyre), At(0.45f, 1.4f, 0.6f));  // exhaust
    // The cutting head at the front: a yellow reel with its bats over a cutter bar with teeth,
    // between two side plates.
    const float head = level >= 3 ? 2.8f : 2.2f;
    Block(m, {head, 0.18f, 0.6f}, {0, 0.12f, -1.1f}, kWheatDark);
    Block(m, {head, 0.35f, 0.08f}, {0, 0.12f, -0.82f}, Shade(kWheatDark, 0.8f));  // back plate
    for (int i = 0; i < static_cast<int>(head * 5); ++i)
        m.Append(Mesh::Cone(0.05f, 0.22f, 4, kMetal),
                 Turn(At(-head / 2 + 0.1f + 0.2f * static_cast<float>(i), 0.16f, -1.45f), -90, kX));
    for (float side : {-1.0f, 1.0f})
        Block(m, {0.06f, 0.5f, 0.7f}, {side * head / 2, 0.12f, -1.1f}, kWheatDark);
    m.Append(Mesh::Cylinder(0.12f, head - 0.1f, 8, kCheese), Turn(At(0, 0.62f, -1.15f), 90, kZ));
    for (int k = 0; k < 4; ++k) {  // the reel's bats around its axle
        const float a = 1.5708f * static_cast<float>(k) + 0.4f;
        Block(m, {head - 0.2f, 0.05f, 0.05f},
              {0, 0.62f + 0.28f * std::sin(a) - 0.025f, -1.15f + 0.28f * std::cos(a)}, kCheese);
    }
    Block(m, {0.5f, 0.3f, 0.5f}, {0, 0.3f, -0.75f}, Shade(green, 0.85f));  // feeder to the body
    Wheel(m, 0.42f, 0.3f, {-0.7f, 0.42f, -0.3f});
    Wheel(m, 0.42f, 0.3f, {0.7f, 0.42f, -0.3f});
    Wheel(m, 0.28f, 0.22f, {-0.65f, 0.28f, 0.8f});
    Wheel(m, 0.28f, 0.22f, {0.65f, 0.28f, 0.8f});
    if (level >= 1)  // grain tank behind the cab
        Block(m, {1.1f, 0.45f, 0.8f}, {0.05f, 1.1f, 0.55f}, Shade(green, 1.1f));
    if (level >= 2) {  // unloading pipe along the left side
        m.Append(Mesh::Cylinder(0.09f, 1.4f, 6, Shade(green, 0.8f)),
                 Turn(At(-0.75f, 1.45f, 0.3f), 90, kX));
        Block(m, {0.2f, 0.2f, 0.2f}, {-0.75f, 1.35f, -0.45f}, Shade(green, 0.8f));
    }
    if (level >= 3)  // lamps on the cab roof
        for (float x : {-0.4f, 0.2f}) Block(m, {0.14f, 0.1f, 0.08f}, {x, 1.78f, -0.62f}, kWhite);
    if (level >= 4) {  // a beacon and gold trim
        m.Append(Mesh::Cylinder(0.08f, 0.14f, 8, {1.0f, 0.55f, 0.1f, 1}), At(-0.1f, 1.85f, -0.3f));
        for (float side : {-1.0f, 1.0f})
            Block(m, {0.02f, 0.08f, 1.8f}, {side * 0.66f, 0.75f, 0.2f}, kCheese);
    }
    return m;
}

Mesh FarmScenery() {
    Mesh m;
    Scatter s{11};
    // Grass variation: flat patches of lighter and darker green.
    for (int i = 0; i < 40; ++i) {
        const float w = s.Range(1.5f, 4.0f), d = s.Range(1.5f, 4.0f);
        const Vec4 c = s.Next() < 0.5f ? kGrassLight : kGrassDark;
        m.Append(Mesh::Plane({w, d}, c),
                 At(s.Range(-19, 19), 0.004f + 0.0005f * static_cast<float>(i), s.Range(-19, 19)));
    }
    // The dirt road the truck drives on, from the yard out past the right edge.
    m.Append(Mesh::Plane({30, 2.6f}, kDirt), At(0, 0.03f, -8.6f));
    m.Append(Mesh::Plane({2.6f, 5.0f}, kDirt), At(4.4f, 0.031f, -11.0f));
    m.Append(Mesh::Plane({14, 2.6f}, kDirt), At(11, 0.032f, -12.2f));
    // Paths from the road up to the buildings' rows.
    for (float x : {-6.0f, 0.0f, 6.0f})
        m.Append(Mesh::Plane({1.2f, 3.4f}, kDirt), At(x, 0.029f, -5.6f));
    m.Append(Mesh::Plane({24, 1.4f}, kDirt), At(0, 0.028f, 1.6f));
    // The pond with reeds and stones.
    m.Append(Mesh::Cylinder(2.2f, 0.04f, 14, Shade(kWater, 0.9f)), At(12, 0.02f, 2));
    m.Append(Mesh::Cylinder(1.7f, 0.05f, 14, kWater), At(12, 0.03f, 2.1f));
    for (int i = 0; i < 7; ++i) {
        const float a = s.Range(0, 6.28f);
        m.Append(Mesh::Sphere(0.25f, 6, 3, kStone),
                 At(12 + 2.2f * std::cos(a), 0.08f, 2 + 2.2f * std::sin(a)));
    }
    // Fences along the farm's back and sides.
    m.Append(Fence({-10, 0, 9}, {10, 0, 9}, kWood));
    m.Append(Fence({-10, 0, -6.8f}, {-10, 0, 9}, kWood));
    m.Append(Fence({-10, 0, -6.8f}, {-3.5f, 0, -6.8f}, kWood));
    m.Append(Fence({3.5f, 0, -6.8f}, {10, 0, -6.8f}, kWood));
    // Trees: a wood behind the farm and a few along the road.
    for (int i = 0; i < 26; ++i) {
        const float x = s.Range(-20, 20), z = s.Range(10, 18);
        m.Append(Tree(s.Range(1.6f, 2.8f), s.Next() < 0.5f ? kLeaf : kGrassDark), At(x, 0, z));
    }
    for (int i = 0; i < 10; ++i) {
        const float side = i % 2 ? -1.0f : 1.0f;
        const float x = side * s.Range(11, 18), z = s.Range(-6, 8);
        if (x > 9 && z > -1 && z < 5) continue;  // keep the pond clear
        m.Append(Tree(s.Range(1.4f, 2.4f), kLeaf), At(x, 0, z));
    }
    for (int i = 0; i < 8; ++i)
        m.Append(Tree(s.Range(1.2f, 2.0f), kGrassDark),
                 At(-16 + 4.3f * static_cast<float>(i), 0, -14.5f - s.Range(0, 2)));
    // Low hills at the horizon.
    for (int i = 0; i < 6; ++i)
        m.Append(Mesh::Sphere(1, 10, 5, Shade(kGrassDark, 0.9f)),
                 glm::scale(At(-25 + 10 * static_cast<float>(i), 0, 24 + s.Range(0, 3)),
                            Vec3(s.Range(7, 10), s.Range(2, 3.5f), 4)));
    return m;
}

}  // namespace content::look

namespace content::look {

namespace {
// A cow standing at `foot`, `scale` times the farm's size, facing -z turned by `yaw` degrees.
void BigCow(Mesh& m, const Vec3& foot, float yaw, float scale) {
    Mesh cow;
    Cow(cow, Vec3(0), 0);
    m.Append(cow, glm::scale(Turn(At(foot), yaw, kY), Vec3(scale)));
}

void Churn(Mesh& m, const Vec3& foot) {
    m.Append(Mesh::Cylinder(0.26f, 0.6f, 10, kMetal), At(foot + Vec3(0, 0.3f, 0)));
    m.Append(Mesh::Cone(0.26f, 0.16f, 10, kMetal), At(foot + Vec3(0, 0.68f, 0)));
    m.Append(Mesh::Cylinder(0.1f, 0.14f, 8, kMetal), At(foot + Vec3(0, 0.8f, 0)));
    m.Append(Mesh::Cylinder(0.27f, 0.04f, 10, Shade(kMetal, 0.8f)), At(foot + Vec3(0, 0.45f, 0)));
}

void Bale(Mesh& m, const Vec3& foot, float yaw) {
    const Mat4 base = Turn(At(foot), yaw, kY);
    m.Append(Mesh::Box({1.1f, 0.55f, 0.6f}, kWheat), base * At(0, 0.275f, 0));
    for (float x : {-0.3f, 0.3f})
        m.Append(Mesh::Box({0.04f, 0.57f, 0.62f}, kWheatDark), base * At(x, 0.275f, 0));
}

// A wall of vertical boards along x (its face towards -z), `width` wide from `foot`.
void Boards(Mesh& m, float width, float height, const Vec3& foot, Scatter& s) {
    const float board = 0.5f;
    // A dark backing shows in the joints between the boards.
    m.Append(Mesh::Box({width, height, 0.06f}, Shade(kWoodDark, 0.7f)),
             At(foot.x, foot.y + height / 2, foot.z + 0.08f));
    for (float x = -width / 2 + board / 2; x < width / 2; x += board)
        m.Append(Mesh::Box({board - 0.03f, height, 0.12f}, Shade(kWood, s.Range(0.85f, 1.05f))),
                 At(foot.x + x, foot.y + height / 2, foot.z));
}
}  // namespace

Mesh MilkingParlour(float width, float depth, float height) {
    Mesh m;
    Scatter s{5};
    const Vec4 concrete{0.66f, 0.66f, 0.63f, 1}, whitewash{0.94f, 0.93f, 0.88f, 1};
    // Concrete floor in cast slabs, a drain channel across the front, straw strewn about.
    const float slab = 2.0f;
    m.Append(Mesh::Plane({width, depth}, Shade(concrete, 0.8f)), At(0, 0.005f, 0));  // the joints
    for (float x = -width / 2 + slab / 2; x < width / 2; x += slab)
        for (float z = -depth / 2 + slab / 2; z < depth / 2; z += slab)
            m.Append(
                Mesh::Plane({slab - 0.05f, slab - 0.05f}, Shade(concrete, s.Range(0.93f, 1.03f))),
                At(x, 0.01f, z));
    m.Append(Mesh::Plane({width, 0.3f}, Shade(concrete, 0.6f)), At(0, 0.015f, depth / 2 - 3.2f));
    for (int i = 0; i < 24; ++i)
        m.Append(Mesh::Plane({s.Range(0.2f, 0.5f), s.Range(0.05f, 0.12f)}, kWheat),
                 Turn(At(s.Range(-width / 2, width / 2), 0.02f, s.Range(-depth / 2, depth / 2)),
                      s.Range(0, 180), kY));
    // Back wall: whitewash below, boards above, two windows onto the sky.
    const float back = depth / 2;
    Block(m, {width, 1.4f, 0.2f}, {0, 0, back}, whitewash);
    Boards(m, width, height - 1.4f, {0, 1.4f, back}, s);
    for (float x : {-width / 4, width / 4}) {
        Block(m, {2.0f, 1.3f, 0.06f}, {x, 2.6f, back - 0.1f}, kWhite);
        Block(m, {1.8f, 1.1f, 0.06f}, {x, 2.7f, back - 0.12f}, kSky);
        Block(m, {0.08f, 1.1f, 0.07f}, {x, 2.7f, back - 0.14f}, kWhite);
    }
    // The stalls along the back: posts and two rails, a cow looking out of every other one.
    const float stalls = back - 2.0f;
    for (float x = -width / 2 + 1.0f; x <= width / 2 - 0.9f; x += 2.0f)
        Block(m, {0.1f, 1.3f, 0.1f}, {x, 0, stalls}, kMetal);
    for (float y : {0.6f, 1.2f}) Block(m, {width - 1.6f, 0.07f, 0.07f}, {0, y, stalls}, kMetal);
    for (float x : {-3.0f, 1.0f, 5.0f}) {
        BigCow(m, {x, 0, stalls + 1.1f}, s.Range(-12, 12), 2.8f);
        m.Append(Mesh::Box({1.2f, 0.3f, 0.5f}, kWoodDark), At(x, 0.15f, stalls - 0.4f));  // trough
        m.Append(Mesh::Box({1.1f, 0.1f, 0.45f}, kWheat), At(x, 0.3f, stalls - 0.4f));
    }
    // Side walls, the same, with churns and bales along them and a ceiling beam across.
    for (float side : {-1.0f, 1.0f}) {
        Block(m, {0.2f, 1.4f, depth}, {side * width / 2, 0, 0}, Shade(whitewash, 0.95f));
        Block(m, {0.2f, height - 1.4f, depth}, {side * width / 2, 1.4f, 0}, Shade(kWood, 0.8f));
        for (float z : {-depth / 4, 0.0f, depth / 8}) Churn(m, {side * (width / 2 - 0.6f), 0, z});
        Bale(m, {side * (width / 2 - 1.4f), 0, -depth / 8}, 90);
        Bale(m, {side * (width / 2 - 1.4f), 0.55f, -depth / 8 + 0.1f}, 95);
    }
    Block(m, {width, 0.35f, 0.35f}, {0, height - 0.5f, back - 4}, kWoodDark);
    return m;
}

Mesh CheeseDairy(float width, float depth, float height) {
    Mesh m;
    Scatter s{9};
    const Vec4 tile{0.80f, 0.52f, 0.34f, 1}, grout{0.56f, 0.40f, 0.30f, 1};
    const Vec4 stone{0.72f, 0.68f, 0.60f, 1}, rug{0.62f, 0.18f, 0.16f, 1};
    // Terracotta tiles over grout, each a little different.
    m.Append(Mesh::Plane({width, depth}, grout), At(0, 0.005f, 0));
    const float t = 1.0f;
    for (float x = -width / 2 + t / 2; x < width / 2; x += t)
        for (float z = -depth / 2 + t / 2; z < depth / 2; z += t)
            m.Append(Mesh::Plane({t - 0.06f, t - 0.06f}, Shade(tile, s.Range(0.88f, 1.06f))),
                     At(x, 0.01f, z));
    // A rug under the work place and a drain grate beside it.
    m.Append(Mesh::Plane({3.2f, 5.0f}, rug), At(0, 0.015f, -3.5f));
    m.Append(Mesh::Plane({2.8f, 4.6f}, Shade(rug, 1.25f)), At(0, 0.017f, -3.5f));
    m.Append(Mesh::Plane({0.6f, 0.6f}, Shade(kMetal, 0.6f)), At(2.4f, 0.015f, 1.0f));
    // Racks of cheese wheels along both sides: three shelves each, wheels drying on them.
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (width / 2 - 1.0f);
        for (float z = -depth / 2 + 2.0f; z < depth / 2 - 1.5f; z += 3.2f) {
            for (float y : {0.1f, 0.9f, 1.7f}) {
                Block(m, {1.2f, 0.08f, 2.8f}, {x, y, z}, kWood);
                for (float dz : {-0.9f, 0.0f, 0.9f})
                    m.Append(Mesh::Cylinder(0.36f, 0.3f, 12, Shade(kCheese, s.Range(0.85f, 1.0f))),
                             At(x, y + 0.23f, z + dz));
            }
            for (float dz : {-1.35f, 1.35f})
                Block(m, {1.2f, 2.1f, 0.1f}, {x, 0, z + dz}, kWoodDark);
        }
    }
    // Barrels, salt sacks and a table with a cut wheel and a knife.
    for (const Vec3& at : {Vec3(-3.2f, 0, 3.0f), Vec3(-3.4f, 0, 4.1f), Vec3(3.3f, 0, -5.5f)}) {
        m.Append(Mesh::Cylinder(0.45f, 1.0f, 10, kWood), At(at + Vec3(0, 0.5f, 0)));
        for (float y : {0.2f, 0.8f})
            m.Append(Mesh::Cylinder(0.47f, 0.06f, 10, Shade(kMetal, 0.7f)), At(at + Vec3(0, y, 0)));
    }
    for (const Vec3& at : {Vec3(3.0f, 0, 3.6f), Vec3(3.5f, 0, 4.3f)})
        m.Append(Mesh::Sphere(0.42f, 8, 4, kWhite),
                 glm::scale(At(at + Vec3(0, 0.35f, 0)), Vec3(1, 0.8f, 1)));
    Block(m, {1.8f, 0.1f, 1.0f}, {-3.0f, 0.9f, -2.0f}, kWood);
    for (float dx : {-0.8f, 0.8f})
        for (float dz : {-0.4f, 0.4f})
            Block(m, {0.1f, 0.9f, 0.1f}, {-3.0f + dx, 0, -2.0f + dz}, kWoodDark);
    m.Append(Mesh::Cylinder(0.4f, 0.3f, 12, kCheese), At(-3.2f, 1.1f, -2.0f));
    Block(m, {0.5f, 0.02f, 0.06f}, {-2.5f, 1.0f, -1.8f}, kMetal);
    // Stone walls: the back one and both sides, in courses of blocks.
    auto wall = [&](const Vec3& center, const Vec3& size, bool alongX) {
        const float course = 0.5f;
        for (float y = 0; y < size.y; y += course) {
            const float len = alongX ? size.x : size.z;
            const float offset = static_cast<int>(y / course) % 2 ? 0.4f : 0.0f;
            for (float u = -len / 2 - offset; u < len / 2; u += 0.8f) {
                const float a = std::max(u, -len / 2), b = std::min(u + 0.78f, len / 2);
                if (b <= a) continue;
                const Vec3 c = alongX ? Vec3(center.x + (a + b) / 2, y, center.z)
                                      : Vec3(center.x, y, center.z + (a + b) / 2);
                const Vec3 sz = alongX ? Vec3(b - a, course - 0.04f, size.z)
                                       : Vec3(size.x, course - 0.04f, b - a);
                Block(m, sz, c, Shade(stone, s.Range(0.85f, 1.05f)));
            }
        }
    };
    wall({0, 0, depth / 2}, {width, height, 0.3f}, true);
    for (float side : {-1.0f, 1.0f}) wall({side * width / 2, 0, 0}, {0.3f, height, depth}, false);
    return m;
}

}  // namespace content::look
