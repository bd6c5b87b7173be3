/*
 * Keeps a box as centre and half size, and goes through its two corners whenever it has to grow.
 */
#include "platform/physics/bounds.h"

namespace platform {

// Swapped corners still give a valid box: lo 4 and hi 0 make centre 2 and extent 2.
void Bounds::SetMinMax(const Vec3& lo, const Vec3& hi) {
    center = (lo + hi) * 0.5f;
    extents = glm::abs(hi - lo) * 0.5f;
}

bool Bounds::Contains(const Vec3& p) const {
    Vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
    Vec3 d = glm::abs(center - o.center), reach = extents + o.extents;
    return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

// A default box is the point at the origin, so growing it keeps the origin inside.
void Bounds::Encapsulate(const Vec3& p) {
    SetMinMax(glm::min(min(), p), glm::max(max(), p));
}

void Bounds::Encapsulate(const Bounds& o) {
    SetMinMax(glm::min(min(), o.min()), glm::max(max(), o.max()));
}

Vec3 Bounds::ClosestPoint(const Vec3& p) const {
    return glm::clamp(p, min(), max());
}

}  // namespace platform
