// Queries against the colliders of the physics world: ray casts and sphere overlaps. They look at
// every active and enabled collider as it stands at the moment of the call. Ties between hits at
// the same distance go to the collider created first. Units: world units.
#pragma once
#include <limits>
#include <vector>

#include "platform/math.h"

namespace platform {

class Collider;
class Rigidbody;
class SceneObject;
struct Ray;

struct RaycastHit {
    Collider* collider = nullptr;
    SceneObject* gameObject = nullptr;  // the object that owns the collider
    Rigidbody* rigidbody = nullptr;     // the collider's attached body, if any
    Vec3 point{0};
    Vec3 normal{0};  // outward surface normal at `point`
    float distance = 0;
};

class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Acceleration of bodies that use gravity, (0, -9.81, 0) until changed; back to that on
    // Runtime::Reset.
    static Vec3 gravity();
    static void SetGravity(const Vec3& g);

    // Nearest collider along the ray within maxDistance. A ray never hits a collider it starts
    // inside. A zero direction hits nothing.
    static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                        RaycastHit& hit, bool hitTriggers = true);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        bool hitTriggers = true);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction,
                                              float maxDistance = kInfinity,
                                              bool hitTriggers = true);
    // Same, into a caller-owned list (cleared first); returns the number of hits.
    static int RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                          std::vector<RaycastHit>& out, bool hitTriggers = true);
    // Colliders that overlap the sphere, in creation order.
    static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius,
                                                bool hitTriggers = true);
};

}  // namespace platform
