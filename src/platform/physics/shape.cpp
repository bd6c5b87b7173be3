/*
 * Builds world-space boxes and spheres from an object's matrix and answers overlap, nearest-point
 * and ray questions about them. Box and Sphere fill in the bounds along with the shape, and
 * ShapesOverlap relies on those bounds to reject distant pairs before it picks an exact test. Any
 * pair with a sphere goes through the nearest point or the centre distance; two boxes go through
 * separating axes.
 */
#include "platform/physics/shape.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
constexpr float kParallel = 1e-6f;

bool BoxesOverlap(const ColliderShape& a, const ColliderShape& b) {
    // Separating axes: the three face axes of each box and the nine edge cross products.
    float r[3][3], absR[3][3], biased[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Row i, column j is the cosine between a's axis i and b's axis j, so the rest of the
            // test can work in a's frame.
            r[i][j] = glm::dot(a.axis[i], b.axis[j]);
            absR[i][j] = std::fabs(r[i][j]);
            // Edge axes of near-parallel edges are near zero: the bias keeps them from showing a
            // separation that is not there.
            biased[i][j] = absR[i][j] + kParallel;
        }
    Vec3 d = b.center - a.center;
    float t[3] = {glm::dot(d, a.axis[0]), glm::dot(d, a.axis[1]), glm::dot(d, a.axis[2])};
    const Vec3& ha = a.half;
    const Vec3& hb = b.half;
    for (int i = 0; i < 3; ++i) {
        float ra = ha[i];
        float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
        // One separating axis is enough to decide. The >= makes touching boxes count as apart:
        // half sizes 1 and 1 with centres 2 apart give 2 >= 2.
        if (std::fabs(t[i]) >= ra + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
        float rb = hb[j];
        // The centre offset along b's axis j, rebuilt from its components in a's frame.
        float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) >= ra + rb) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = ha[i1] * biased[i2][j] + ha[i2] * biased[i1][j];
            float rb = hb[j1] * biased[i][j2] + hb[j2] * biased[i][j1];
            // The offset projected on the cross product of a's edge i and b's edge j; an edge adds
            // nothing along its own cross product, so only the other two half sizes count.
            float tl = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(tl) >= ra + rb) return false;
        }
    }
    return true;
}

bool SphereOverlaps(const ColliderShape& sphere, const ColliderShape& other) {
    Vec3 nearest = other.ClosestPoint(sphere.center);
    Vec3 d = nearest - sphere.center;
    float reach = sphere.radius;
    if (other.kind == ColliderShape::Kind::Sphere) {
        d = other.center - sphere.center;
        reach += other.radius;
    }
    return glm::dot(d, d) < reach * reach;
}
}  // namespace

ColliderShape ColliderShape::Box(const Mat4& m, const Vec3& center, const Vec3& size) {
    ColliderShape s;
    s.kind = Kind::Box;
    s.center = Vec3(m * Vec4(center, 1.0f));
    Vec3 extents(0);
    for (int i = 0; i < 3; ++i) {
        Vec3 column(m[i]);
        float length = glm::length(column);
        // A column scaled to zero keeps the default axis, which avoids a division by zero; its
        // half size becomes 0.
        if (length > 0) s.axis[i] = column / length;
        s.half[i] = 0.5f * std::fabs(size[i]) * length;
        // Each half axis adds its absolute projection: a cube of size 2 turned 45 degrees about z
        // gets x extents of 0.707 + 0.707 = 1.414.
        extents += glm::abs(s.axis[i]) * s.half[i];
    }
    s.bounds.center = s.center;
    s.bounds.extents = extents;
    return s;
}

ColliderShape ColliderShape::Sphere(const Mat4& m, const Vec3& center, float radius) {
    ColliderShape s;
    s.kind = Kind::Sphere;
    s.center = Vec3(m * Vec4(center, 1.0f));
    float scale =
        std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
    s.radius = std::fabs(radius) * scale;
    s.bounds.center = s.center;
    s.bounds.extents = Vec3(s.radius);
    return s;
}

Vec3 ColliderShape::ClosestPoint(const Vec3& p) const {
    if (kind == Kind::Sphere) {
        Vec3 d = p - center;
        float len = glm::length(d);
        // The inside case also covers p at the centre, where the division would be by zero.
        return len <= radius ? p : center + d * (radius / len);
    }
    Vec3 d = p - center, out = center;
    for (int i = 0; i < 3; ++i)
        out += axis[i] * std::clamp(glm::dot(d, axis[i]), -half[i], half[i]);
    return out;
}

bool RayHitsShape(const Vec3& origin, const Vec3& dir, const ColliderShape& s, float& distance,
                  Vec3& normal) {
    if (s.kind == ColliderShape::Kind::Sphere) {
        Vec3 m = origin - s.center;
        float b = glm::dot(m, dir);
        float c = glm::dot(m, m) - s.radius * s.radius;
        if (c < 0 || b > 0) return false;  // starts inside, or points away
        float disc = b * b - c;
        if (disc < 0) return false;
        // Nearer root of the quadratic: a sphere of radius 1 at distance 5 straight ahead has b =
        // -5, c = 24, disc = 1, so the distance is 4.
        distance = std::max(0.0f, -b - std::sqrt(disc));
        Vec3 n = origin + dir * distance - s.center;
        normal = glm::length(n) > 0 ? glm::normalize(n) : -dir;
        return true;
    }
    // Slabs in the box's own frame.
    Vec3 d = origin - s.center;
    float enter = -INFINITY, leave = INFINITY;
    int enterAxis = -1;
    float enterSign = 0;
    for (int i = 0; i < 3; ++i) {
        float o = glm::dot(d, s.axis[i]);
        float r = glm::dot(dir, s.axis[i]);
        // A ray parallel to this slab can only miss it or stay within it, and dividing by r would
        // blow up.
        if (std::fabs(r) < kParallel) {
            if (std::fabs(o) > s.half[i]) return false;
            continue;
        }
        float t1 = (-s.half[i] - o) / r, t2 = (s.half[i] - o) / r;
        float sign = -1;  // entering through the face on the negative side
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        // The ray is inside the box only once it has entered all three slabs, so the latest entry
        // gives the hit face and the earliest exit limits it.
        if (t1 > enter) {
            enter = t1;
            enterAxis = i;
            enterSign = sign;
        }
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    if (enterAxis < 0 || enter < 0) return false;  // starts inside
    distance = enter;
    normal = s.axis[enterAxis] * enterSign;
    return true;
}

bool ShapesOverlap(const ColliderShape& a, const ColliderShape& b) {
    if (!a.bounds.Intersects(b.bounds)) return false;
    if (a.kind == ColliderShape::Kind::Sphere) return SphereOverlaps(a, b);
    if (b.kind == ColliderShape::Kind::Sphere) return SphereOverlaps(b, a);
    return BoxesOverlap(a, b);
}

}  // namespace platform
