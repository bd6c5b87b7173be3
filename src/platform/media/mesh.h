// Meshes: triangle lists with per-vertex position, normal and colour, and the low-poly shapes the
// game's models are built from. Shapes are flat-shaded: every face has its own vertices carrying
// the face's normal. Triangles wind so that cross(b - a, c - a) points out of the surface (along
// the normal); a renderer picks its face culling from that.
//
// Every shape is centred on the origin inside its bounding box (y up), so models are made by
// appending shapes under a transform:
//
//   Mesh barn = Mesh::Box({2, 1.5f, 3}, red);
//   barn.Append(Mesh::Roof({2.2f, 0.8f, 3.2f}, grey), glm::translate(Mat4(1), {0, 1.15f, 0}));
//   MeshHandle h = Meshes::Add(std::move(barn.Named("Barn")));
//
// Meshes live in the process-wide registry Meshes. Units: world units; colours RGBA 0..1.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/media/asset.h"

namespace platform {

struct Mesh {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec4> colors;
    std::vector<uint32_t> indices;  // three per triangle

    int vertexCount() const { return static_cast<int>(positions.size()); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    // Axis-aligned bounds of the vertices (both zero for an empty mesh).
    Vec3 boundsMin() const;
    Vec3 boundsMax() const;

    // Adds another mesh's triangles, moved by `transform` (normals follow its rotation/scale).
    Mesh& Append(const Mesh& other, const Mat4& transform = Mat4(1.0f));
    Mesh& SetColor(const Vec4& color);
    Mesh& Named(std::string newName) {
        name = std::move(newName);
        return *this;
    }
    // Appends one flat triangle / quad (corners in winding order) with its face normal.
    void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec4& color);
    void AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec4& color);

    static constexpr Vec4 kWhite{1, 1, 1, 1};
    // Edges `size`.
    static Mesh Box(const Vec3& size = Vec3(1), const Vec4& color = kWhite);
    // A single upward-facing rectangle in the x-z plane, `size` = (x, z).
    static Mesh Plane(const Vec2& size = Vec2(1), const Vec4& color = kWhite);
    // Upright along y, `segments` sides (at least 3).
    static Mesh Cylinder(float radius = 0.5f, float height = 1, int segments = 8,
                         const Vec4& color = kWhite);
    static Mesh Cone(float radius = 0.5f, float height = 1, int segments = 8,
                     const Vec4& color = kWhite);
    // A latitude-longitude sphere with `segments` around and `rings` from pole to pole.
    static Mesh Sphere(float radius = 0.5f, int segments = 8, int rings = 4,
                       const Vec4& color = kWhite);
    // A triangular prism, ridge along x at the top centre: a gable roof over size.x by size.z.
    static Mesh Roof(const Vec3& size = Vec3(1), const Vec4& color = kWhite);
    // A ramp: full height at the back (-z), down to nothing at the front (+z).
    static Mesh Wedge(const Vec3& size = Vec3(1), const Vec4& color = kWhite);
};

using MeshHandle = AssetHandle<Mesh>;
using Meshes = AssetRegistry<Mesh>;

}  // namespace platform
