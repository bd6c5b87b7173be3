// Colliders: the shapes of the physics world. A collider is solid (bodies rest on it, rays hit it)
// or a trigger (it reports enter and exit of other colliders to the components of both objects;
// rays hit it unless asked not to). It takes part only while it is active and enabled.
// Local values are in the object's own units; the world shape follows the object's position,
// rotation and scale.
#pragma once
#include <cstdint>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics/bounds.h"
#include "platform/physics/shape.h"

namespace platform {

class Rigidbody;
struct Ray;
struct RaycastHit;

class Collider : public Component {
  public:
    Collider();

    bool isTrigger = false;

    // World-space axis-aligned box around the shape as it stands now.
    Bounds bounds() const { return worldShape().bounds; }
    // The active rigid body on this object or its nearest ancestor that has one, or null.
    Rigidbody* attachedRigidbody() const;
    // This collider alone against a ray (`ray.direction` unit length); false while it does not
    // take part.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;
    // The point of the shape nearest to `point`.
    Vec3 ClosestPoint(const Vec3& point) const { return worldShape().ClosestPoint(point); }

    virtual ColliderShape worldShape() const = 0;
    // Creation number: ties between equal hits and the order of trigger reports follow it.
    uint64_t serial() const { return serial_; }

  protected:
    void OnEnable() final;
    void OnDisable() final;
    // The local values the world shape is made from (a sphere's radius in `size.x`), so that the
    // world can tell when a kept shape has to be made again.
    struct LocalShape {
        Vec3 center{0}, size{0};
        bool operator==(const LocalShape&) const = default;
    };
    virtual LocalShape localShape() const = 0;

  private:
    friend class PhysicsWorld;
    uint64_t serial_;
    // The world shape as the physics world last made it for a collider not on an awake body,
    // from these local values at this transform chain stamp.
    ColliderShape kept_;
    LocalShape keptLocal_;
    uint64_t keptStamp_ = 0;
    bool hasKept_ = false;
    // Where the shape's centre stood at the end of the last physics step it took part in, so
    // that a trigger pair crossed between two steps is still found.
    Vec3 lastCenter_{0};
    bool hasLast_ = false;
};

class BoxCollider : public Collider {
  public:
    BoxCollider() = default;
    BoxCollider(const Vec3& center, const Vec3& size) : center(center), size(size) {}

    Vec3 center{0};
    Vec3 size{1};

    ColliderShape worldShape() const override;

  protected:
    LocalShape localShape() const override { return {center, size}; }
};

class SphereCollider : public Collider {
  public:
    SphereCollider() = default;
    SphereCollider(const Vec3& center, float radius) : center(center), radius(radius) {}

    Vec3 center{0};
    float radius = 0.5f;

    ColliderShape worldShape() const override;

  protected:
    LocalShape localShape() const override { return {center, Vec3(radius, 0, 0)}; }
};

}  // namespace platform
