// The world-space form of one collider at one moment: an oriented box or a sphere, with its
// axis-aligned bounds. The physics world computes these once per step; queries compute them on
// demand. Also the exact tests between them. Units: world units.
#pragma once
#include "platform/math.h"
#include "platform/physics/bounds.h"

namespace platform {

struct ColliderShape {
    enum class Kind { Box, Sphere };
    Kind kind = Kind::Box;
    Vec3 center{0};
    Vec3 axis[3] = {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};  // box: unit world axes
    Vec3 half{0};                                                  // box: half size along each axis
    float radius = 0;                                              // sphere
    Bounds bounds;

    // A box of local `size` around local `center` under the object's local-to-world matrix.
    static ColliderShape Box(const Mat4& localToWorld, const Vec3& center, const Vec3& size);
    // A sphere of local `radius`, scaled by the largest axis of the matrix.
    static ColliderShape Sphere(const Mat4& localToWorld, const Vec3& center, float radius);

    void Translate(const Vec3& delta) {
        center += delta;
        bounds.center += delta;
    }
    // The point of the shape nearest to `p` (itself when inside).
    Vec3 ClosestPoint(const Vec3& p) const;
};

// Ray against a shape. `direction` is unit length. A ray that starts inside the shape does not hit
// it. On a hit, `distance` and the outward `normal` at the entry point are set.
bool RayHitsShape(const Vec3& origin, const Vec3& direction, const ColliderShape& shape,
                  float& distance, Vec3& normal);

// True when the shapes overlap with positive depth (shapes that only touch do not).
bool ShapesOverlap(const ColliderShape& a, const ColliderShape& b);

}  // namespace platform
