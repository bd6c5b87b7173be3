// An axis-aligned box in world space: the world bounds of a collider, and the broad-phase box of
// the physics world. Units: world units.
#pragma once
#include "platform/math.h"

namespace platform {

struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};  // half the size on each axis, never negative

    Bounds() = default;
    Bounds(const Vec3& center, const Vec3& size) : center(center), extents(glm::abs(size) * 0.5f) {}

    Vec3 size() const { return extents * 2.0f; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    void SetMinMax(const Vec3& min, const Vec3& max);

    // Both include the faces: a point on a face is contained, boxes that touch intersect.
    bool Contains(const Vec3& point) const;
    bool Intersects(const Bounds& other) const;
    // Grows the box to include a point or another box.
    void Encapsulate(const Vec3& point);
    void Encapsulate(const Bounds& other);
    // The point of the box nearest to `point` (itself when inside).
    Vec3 ClosestPoint(const Vec3& point) const;
};

}  // namespace platform
