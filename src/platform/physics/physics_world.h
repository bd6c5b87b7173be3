// The one physics world of the process. It keeps the active and enabled colliders and rigid
// bodies, and once per physics step (after the physics-step hooks) it
//   1. moves the bodies (pending moves, forces, gravity, drag, constraints),
//   2. pushes non-kinematic bodies out of solid colliders along the axis of least penetration and
//      cancels their velocity into the surface (world bounds against world bounds),
//   3. finds every overlapping pair of colliders of which at least one is a trigger, on different
//      objects and not of the same body, and reports the pairs that began (OnTriggerEnter) and
//      ended (OnTriggerExit) to every active and enabled component on both objects, each side
//      receiving the other collider.
// A collider that stops taking part (disabled, its object hidden or destroyed) ends its pairs at
// once, while it still exists; objects that are hidden or being destroyed get no reports.
// Registers itself with the runtime the first time it is used; Runtime::Reset clears it.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/handle.h"
#include "platform/math.h"
#include "platform/physics/shape.h"

namespace platform {

class Collider;
class Rigidbody;
class SceneObject;

class PhysicsWorld {
  public:
    static PhysicsWorld& Get();

    // Active and enabled colliders and bodies, in the order they were enabled.
    const std::vector<Collider*>& colliders() const { return colliders_; }
    const std::vector<Rigidbody*>& bodies() const { return bodies_; }
    // The active and enabled body on `object` or its nearest ancestor that has one.
    Rigidbody* BodyOf(const SceneObject* object) const;
    // Trigger pairs that currently overlap.
    int overlapCount() const;

    Vec3 gravity = Vec3(0, -9.81f, 0);

    void Step(float dt);

  private:
    friend class Collider;
    friend class Rigidbody;
    PhysicsWorld();
    void Clear();
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void AddBody(Rigidbody* b);
    void RemoveBody(Rigidbody* b);

    void Integrate(float dt);
    void Gather();
    void SortSweep();
    void Resolve();
    bool PushOut(uint32_t mine, uint32_t other);
    void FindOverlaps();
    void Report();
    void Deliver(Collider& self, Collider& other, bool enter);

    struct Entry {
        Collider* collider;
        Rigidbody* body;  // attached body, or null
        ColliderShape shape;
        Vec3 lo, hi;  // shape.bounds corners
        bool trigger;
        bool moving;  // on a non-kinematic body
        void Translate(const Vec3& d) {
            shape.Translate(d);
            lo += d;
            hi += d;
        }
    };
    struct Pair {
        uint64_t a, b;  // collider serials, a < b
        Handle<Collider> first, second;
        bool firstIn, secondIn;  // that side has been told of the beginning
        bool touching;           // found overlapping in this step
        bool ended;
    };
    struct BodyLink {
        const SceneObject* object;
        Rigidbody* body;
    };

    void Exit(Pair& pair);

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<BodyLink> bodyLinks_;  // sorted by object, for BodyOf
    std::vector<Pair> pairs_;          // sorted by (a, b)
    // Per-step scratch, kept between steps so that a steady scene allocates nothing.
    std::vector<Entry> entries_;
    struct SweepItem {
        float lo, hi;  // x range of the bounds
        uint32_t index;
    };
    static bool BoundsMeet(const Entry& x, const Entry& y);  // on y and z

    std::vector<SweepItem> sweep_;  // entries by the low x of their bounds
    std::vector<std::pair<uint32_t, uint32_t>> contacts_;
    std::vector<uint32_t> bodyStart_, bodyFill_, bodyEntries_;
    std::vector<Vec3> moved_;  // per body, this step's push
    std::vector<Pair> began_;
    std::vector<Pair> merged_;
};

}  // namespace platform
