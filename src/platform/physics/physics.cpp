/*
 * Answers ray and sphere queries by testing the physics world's colliders one by one. Both kinds
 * of ray query go through CastRay, which hands each hit to a callback: Raycast keeps the best one,
 * RaycastAll collects them and sorts afterwards. World shapes are made during the call, so a
 * collider moved since the last step is found where it stands now.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/camera.h"
#include "platform/check.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace platform {
namespace {
// A ray a caller can cast: finite origin and direction, a length of at least 0 (infinity: the
// whole line).
bool CastableRay(const Vec3& origin, const Vec3& direction, float maxDistance) {
    // A NaN maxDistance fails the comparison too.
    return IsFinite(origin) && IsFinite(direction) && maxDistance >= 0;
}
// Hits in order: nearer first, then the collider created first.
bool HitBefore(const RaycastHit& x, const RaycastHit& y) {
    // Compared exactly: a tolerance would make the order inconsistent across three close hits,
    // which std::sort does not allow.
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.collider->serial() < y.collider->serial();
}

// Calls `onHit` for every collider the ray hits within maxDistance.
template <class F>
void CastRay(const Vec3& origin, const Vec3& direction, float maxDistance, bool hitTriggers,
             F&& onHit) {
    float length = glm::length(direction);
    // The negated tests also turn away NaN. A finite direction can still fail here: (1e30, 0, 0)
    // overflows when squared, so its length is infinite.
    if (!(length > 0) || !(maxDistance >= 0) || !std::isfinite(length)) return;
    // With unit length, distances are world units: direction (0, 0, 5) with maxDistance 10 reaches
    // 10 units, not 50.
    Ray ray{origin, direction / length};
    RaycastHit hit;
    for (Collider* c : PhysicsWorld::Get().colliders()) {
        if (c->isTrigger && !hitTriggers) continue;
        if (c->Raycast(ray, maxDistance, hit)) onHit(hit);
    }
}
}  // namespace

Vec3 Physics::gravity() {
    return PhysicsWorld::Get().gravity;
}
void Physics::SetGravity(const Vec3& g) {
    PLATFORM_DEBUG_CHECK(IsFinite(g), "physics: SetGravity to a vector that is not a number");
    // Sleeping bodies compare this with the gravity they fell asleep under, so a change wakes them
    // at the next WakeChecks.
    PhysicsWorld::Get().gravity = g;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                      bool hitTriggers) {
    PLATFORM_DEBUG_CHECK(CastableRay(origin, direction, maxDistance),
                         "physics: Raycast of a ray that is not a number or " +
                             std::to_string(maxDistance) + " long",
                         false);
    bool found = false;
    CastRay(origin, direction, maxDistance, hitTriggers, [&](const RaycastHit& h) {
        // `found` comes first because `hit` may still hold the caller's old distance; on a miss it
        // stays as it was.
        if (!found || HitBefore(h, hit)) hit = h;
        found = true;
    });
    return found;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, bool hitTriggers) {
    return Raycast(ray.origin, ray.direction, maxDistance, hit, hitTriggers);
}

int Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                        std::vector<RaycastHit>& out, bool hitTriggers) {
    // Cleared before the check, so a rejected ray leaves no old hits behind.
    out.clear();
    PLATFORM_DEBUG_CHECK(CastableRay(origin, direction, maxDistance),
                         "physics: RaycastAll of a ray that is not a number or " +
                             std::to_string(maxDistance) + " long",
                         0);
    CastRay(origin, direction, maxDistance, hitTriggers,
            [&](const RaycastHit& h) { out.push_back(h); });
    // The serial settles equal distances, so the result does not depend on the order of the
    // world's list.
    std::sort(out.begin(), out.end(), HitBefore);
    return static_cast<int>(out.size());
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction,
                                            float maxDistance, bool hitTriggers) {
    std::vector<RaycastHit> out;
    RaycastAll(origin, direction, maxDistance, out, hitTriggers);
    return out;
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, bool hitTriggers) {
    std::vector<Collider*> out;
    PLATFORM_DEBUG_CHECK(IsFinite(center) && IsFinite(radius),
                         "physics: OverlapSphere of a sphere that is not a number", out);
    ColliderShape probe;
    probe.kind = ColliderShape::Kind::Sphere;
    probe.center = center;
    // A negative radius counts by its size, -2 as 2, which also keeps the extents below from going
    // negative.
    probe.radius = std::fabs(radius);
    probe.bounds.center = center;
    probe.bounds.extents = Vec3(probe.radius);
    for (Collider* c : PhysicsWorld::Get().colliders()) {
        if (c->isTrigger && !hitTriggers) continue;
        if (ShapesOverlap(probe, c->worldShape())) out.push_back(c);
    }
    std::sort(out.begin(), out.end(),
              [](const Collider* x, const Collider* y) { return x->serial() < y->serial(); });
    return out;
}

}  // namespace platform
