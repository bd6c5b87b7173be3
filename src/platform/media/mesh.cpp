/*
 * Builds triangle meshes out of flat faces. The shape builders list the corners of each face in
 * loop order with a rough outward direction; AddFace fixes the winding and fans the loop into
 * AddTriangle, which computes the normal and stores three fresh vertices. Append merges finished
 * meshes under a transform and keeps the same winding rule, so shapes can be combined into models.
 */
#include "platform/media/mesh.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
constexpr float kTwoPi = 6.2831853f;

// A flat face given as a loop of corners (convex, coplanar): wound so that its normal agrees with
// `outward`, then fanned into triangles.
void AddFace(Mesh& m, std::initializer_list<Vec3> corners, const Vec3& outward, const Vec4& color) {
    std::vector<Vec3> c(corners);
    if (c.size() < 3) return;
    // The first three corners decide the winding, so they must not lie on one line: the cross
    // product would be zero and the loop would keep its order. Only the sign of the dot product
    // counts, so `outward` need be neither exact nor unit length.
    Vec3 n = glm::cross(c[1] - c[0], c[2] - c[0]);
    if (glm::dot(n, outward) < 0) std::reverse(c.begin(), c.end());
    // Four corners give the triangles (0, 1, 2) and (0, 2, 3); n corners give n - 2.
    for (size_t i = 1; i + 1 < c.size(); ++i) m.AddTriangle(c[0], c[i], c[i + 1], color);
}

Vec3 Ring(float radius, float angle, float y) {
    return Vec3(radius * std::cos(angle), y, radius * std::sin(angle));
}
}  // namespace

Vec3 Mesh::boundsMin() const {
    if (positions.empty()) return Vec3(0);
    // Starts from a real vertex, not from zero, so the origin does not stretch the bounds of a
    // mesh that lies away from it.
    Vec3 lo = positions[0];
    for (const Vec3& p : positions) lo = glm::min(lo, p);
    return lo;
}

Vec3 Mesh::boundsMax() const {
    if (positions.empty()) return Vec3(0);
    Vec3 hi = positions[0];
    for (const Vec3& p : positions) hi = glm::max(hi, p);
    return hi;
}

void Mesh::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec4& color) {
    Vec3 n = glm::cross(b - a, c - a);
    float len = glm::length(n);
    // A triangle without area has no direction; it gets an upward normal instead of a division by
    // zero.
    n = len > 0 ? n / len : Vec3(0, 1, 0);
    // Read before the pushes, so it is the index of the first new vertex. Vertices are not shared
    // between triangles, which keeps the shading flat.
    uint32_t base = static_cast<uint32_t>(positions.size());
    for (const Vec3* p : {&a, &b, &c}) {
        positions.push_back(*p);
        normals.push_back(n);
        colors.push_back(color);
    }
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

void Mesh::AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec4& color) {
    // Split along the diagonal a-c. Each half computes its own normal, so corners that are not
    // coplanar show a crease there.
    AddTriangle(a, b, c, color);
    AddTriangle(a, c, d, color);
}

Mesh& Mesh::Append(const Mesh& other, const Mat4& transform) {
    // Shifts the other mesh's indices past the vertices already here: appended to a box of 36
    // vertices, index 0 becomes 36.
    const uint32_t base = static_cast<uint32_t>(positions.size());
    // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1, 1),
    // the direction (1, 1, 0) turns to (0.5, 1, 0) before it is normalized. The 3x3 part must be
    // invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    for (size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(Vec3(transform * Vec4(other.positions[i], 1.0f)));
        // Missing normals become up and missing colours white, so the three vertex arrays grow by
        // the same amount.
        Vec3 n = i < other.normals.size() ? normalMatrix * other.normals[i] : Vec3(0, 1, 0);
        float len = glm::length(n);
        normals.push_back(len > 0 ? n / len : Vec3(0, 1, 0));
        colors.push_back(i < other.colors.size() ? other.colors[i] : kWhite);
    }
    for (size_t t = 0; t + 2 < other.indices.size(); t += 3) {
        uint32_t a = base + other.indices[t], b = base + other.indices[t + 1],
                 c = base + other.indices[t + 2];
        if (mirrored) std::swap(b, c);  // a mirror flips the winding; keep faces outward
        indices.insert(indices.end(), {a, b, c});
    }
    return *this;
}

Mesh& Mesh::SetColor(const Vec4& color) {
    std::fill(colors.begin(), colors.end(), color);
    return *this;
}

Mesh Mesh::Box(const Vec3& size, const Vec4& color) {
    Mesh m;
    m.name = "Box";
    const Vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            // The two axes that span the face. The us/vs pairs walk round its rectangle, which
            // winds towards +axis; AddFace reverses it for side -1.
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            Vec3 corners[4];
            const float us[4] = {-1, 1, 1, -1}, vs[4] = {-1, -1, 1, 1};
            for (int k = 0; k < 4; ++k) {
                Vec3 p(0);
                p[axis] = side * h[axis];
                p[u] = us[k] * h[u];
                p[v] = vs[k] * h[v];
                corners[k] = p;
            }
            Vec3 outward(0);
            outward[axis] = side;
            AddFace(m, {corners[0], corners[1], corners[2], corners[3]}, outward, color);
        }
    }
    return m;
}

Mesh Mesh::Plane(const Vec2& size, const Vec4& color) {
    Mesh m;
    m.name = "Plane";
    const float x = size.x * 0.5f, z = size.y * 0.5f;
    // Listed this way the corners wind downwards, and AddFace turns them to face up.
    AddFace(m, {{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}}, Vec3(0, 1, 0), color);
    return m;
}

Mesh Mesh::Cylinder(float radius, float height, int segments, const Vec4& color) {
    Mesh m;
    m.name = "Cylinder";
    segments = std::max(3, segments);
    const float y0 = -height * 0.5f, y1 = height * 0.5f;
    for (int i = 0; i < segments; ++i) {
        float a0 = kTwoPi * i / segments, a1 = kTwoPi * (i + 1) / segments;
        Vec3 b0 = Ring(radius, a0, y0), b1 = Ring(radius, a1, y0);
        Vec3 t0 = Ring(radius, a0, y1), t1 = Ring(radius, a1, y1);
        // The side faces outward along the angle halfway between its two edges. With the two cap
        // triangles below, each segment adds 4 triangles, so 8 segments make 32.
        AddFace(m, {b0, b1, t1, t0}, Ring(1, (a0 + a1) * 0.5f, 0), color);
        AddFace(m, {Vec3(0, y1, 0), t0, t1}, Vec3(0, 1, 0), color);
        AddFace(m, {Vec3(0, y0, 0), b0, b1}, Vec3(0, -1, 0), color);
    }
    return m;
}

Mesh Mesh::Cone(float radius, float height, int segments, const Vec4& color) {
    Mesh m;
    m.name = "Cone";
    segments = std::max(3, segments);
    const float y0 = -height * 0.5f;
    const Vec3 apex(0, height * 0.5f, 0);
    for (int i = 0; i < segments; ++i) {
        float a0 = kTwoPi * i / segments, a1 = kTwoPi * (i + 1) / segments;
        Vec3 b0 = Ring(radius, a0, y0), b1 = Ring(radius, a1, y0);
        // The hint is horizontal although the side leans; the true normal has a part in that
        // direction, which is enough to choose the winding.
        AddFace(m, {b0, b1, apex}, Ring(1, (a0 + a1) * 0.5f, 0), color);
        AddFace(m, {Vec3(0, y0, 0), b0, b1}, Vec3(0, -1, 0), color);
    }
    return m;
}

Mesh Mesh::Sphere(float radius, int segments, int rings, const Vec4& color) {
    Mesh m;
    m.name = "Sphere";
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    auto point = [&](int ring, int seg) {
        // With 4 rings the latitudes are -90, -45, 0, 45 and 90 degrees.
        float lat = -kTwoPi * 0.25f + kTwoPi * 0.5f * ring / rings;  // -90 .. 90 degrees
        return Ring(radius * std::cos(lat), kTwoPi * seg / segments, radius * std::sin(lat));
    };
    for (int j = 0; j < rings; ++j) {
        for (int i = 0; i < segments; ++i) {
            Vec3 a = point(j, i), b = point(j, i + 1), c = point(j + 1, i + 1), d = point(j + 1, i);
            // The sphere is centred on the origin, so the middle of a face also serves as its
            // outward direction.
            Vec3 centre = (a + b + c + d) * 0.25f;
            // Two corners of a pole face coincide, so it is added as one triangle; as a quad, it
            // would include one with practically no area. The defaults of 8 segments and 4 rings
            // give 48 triangles.
            if (j == 0)
                AddFace(m, {a, c, d}, centre, color);  // a == b at the south pole
            else if (j == rings - 1)
                AddFace(m, {a, b, c}, centre, color);  // c == d at the north pole
            else
                AddFace(m, {a, b, c, d}, centre, color);
        }
    }
    return m;
}

Mesh Mesh::Roof(const Vec3& size, const Vec4& color) {
    Mesh m;
    m.name = "Roof";
    const Vec3 h = size * 0.5f;
    const Vec3 fl(-h.x, -h.y, h.z), fr(h.x, -h.y, h.z), bl(-h.x, -h.y, -h.z), br(h.x, -h.y, -h.z),
        rl(-h.x, h.y, 0), rr(h.x, h.y, 0);
    // The hint is not the exact slope normal, but it lies on the same side, which is all that
    // AddFace needs.
    AddFace(m, {fl, fr, rr, rl}, Vec3(0, h.z, h.y), color);   // front slope
    AddFace(m, {br, bl, rl, rr}, Vec3(0, h.z, -h.y), color);  // back slope
    AddFace(m, {fl, bl, br, fr}, Vec3(0, -1, 0), color);      // underside
    AddFace(m, {fl, rl, bl}, Vec3(-1, 0, 0), color);          // gables
    AddFace(m, {fr, br, rr}, Vec3(1, 0, 0), color);
    return m;
}

Mesh Mesh::Wedge(const Vec3& size, const Vec4& color) {
    Mesh m;
    m.name = "Wedge";
    const Vec3 h = size * 0.5f;
    const Vec3 fl(-h.x, -h.y, h.z), fr(h.x, -h.y, h.z), bl(-h.x, -h.y, -h.z), br(h.x, -h.y, -h.z),
        tl(-h.x, h.y, -h.z), tr(h.x, h.y, -h.z);
    // Height drops by size.y over a depth of size.z, so (0, size.z, size.y) is perpendicular to
    // the slope.
    AddFace(m, {fl, fr, tr, tl}, Vec3(0, size.z, size.y), color);  // slope
    AddFace(m, {bl, br, tr, tl}, Vec3(0, 0, -1), color);           // back
    AddFace(m, {fl, bl, br, fr}, Vec3(0, -1, 0), color);           // underside
    AddFace(m, {fl, tl, bl}, Vec3(-1, 0, 0), color);               // sides
    AddFace(m, {fr, br, tr}, Vec3(1, 0, 0), color);
    return m;
}

}  // namespace platform
