/*
 * Numbers colliders as they are created, enters them in the physics world's list while they are
 * enabled, and tests a single one against a ray. That test uses worldShape, which boxes and
 * spheres build afresh from the current transform on each call.
 */
#include "platform/physics/collider.h"

#include "platform/camera.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"

namespace platform {
namespace {
// Only counts up, so comparing serials gives creation order; 0 is never handed out.
uint64_t g_nextSerial = 1;
}

Collider::Collider() : serial_(g_nextSerial++) {}

Rigidbody* Collider::attachedRigidbody() const {
    return PhysicsWorld::Get().BodyOf(gameObject());
}

bool Collider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    float distance;
    Vec3 normal;
    if (!isActiveAndEnabled() || maxDistance < 0 ||
        !RayHitsShape(ray.origin, ray.direction, worldShape(), distance, normal))
        return false;
    // A hit at exactly maxDistance counts. `hit` is written only below here, so a miss leaves it
    // untouched.
    if (distance > maxDistance) return false;
    hit.collider = const_cast<Collider*>(this);
    hit.gameObject = gameObject();
    hit.rigidbody = attachedRigidbody();
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
    hit.distance = distance;
    return true;
}

void Collider::OnEnable() {
    hasLast_ = false;  // no sweep from wherever it stood before it was switched off
    hasKept_ = false;  // new to the world: made again, and wakes what sleeps where it appears
    PhysicsWorld::Get().AddCollider(this);
}
void Collider::OnDisable() {
    PhysicsWorld::Get().RemoveCollider(this);
}

ColliderShape BoxCollider::worldShape() const {
    return ColliderShape::Box(transform().localToWorld(), center, size);
}

ColliderShape SphereCollider::worldShape() const {
    return ColliderShape::Sphere(transform().localToWorld(), center, radius);
}

}  // namespace platform
