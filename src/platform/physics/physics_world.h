// The one physics world of the process. It keeps the active and enabled colliders and rigid
// bodies, and once per physics step (after the physics-step hooks) it
//   1. moves the bodies (pending moves, forces, gravity, drag, constraints), in sub-steps when a
//      body would otherwise move more than half its own smallest size in one go, so that fast
//      small bodies cannot pass through thin ground,
//   2. in each sub-step settles solid contacts: a non-kinematic body and whatever solid shape it
//      overlaps are pushed apart along the axis of least penetration (world bounds against world
//      bounds), the push shared between two moving bodies by their masses; their approach along
//      that axis is cancelled, friction slows their sliding and the contact damps their spin.
//      Several passes let a small stack of bodies settle on one another,
//   3. finds every overlapping pair of colliders of which at least one is a trigger, on different
//      objects and not of the same body, and reports the pairs that began (OnTriggerEnter) and
//      ended (OnTriggerExit) to every active and enabled component on both objects, each side
//      receiving the other collider. A collider that moved since the last step is tested along
//      the straight path from where it stood, so one that crosses a trigger between two steps
//      still enters it (and leaves it at the next step).
// A collider that stops taking part (disabled, its object hidden or destroyed) ends its pairs at
// once, while it still exists; objects that are hidden or being destroyed get no reports.
// Registers itself with the runtime the first time it is used; Runtime::Reset clears it.
//
// The step is a fixed 0.02 s of scaled time (Time::kFixedDeltaTime) while frames are 1/60 s, so
// a frame runs one step or none (about five steps in six frames). The step stays at 50 Hz on
// purpose: level timings, tunables and tests are written against it, and a fixed step keeps
// scripted runs the same on every machine. What would stutter is the drawn motion of bodies (a
// step every frame but one in six); bodies with `interpolate` set are drawn blended between
// their last two steps instead (set after the frame hooks, undone when the next frame begins).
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
    // Interpolated bodies: show the drawn pose (after the frame's hooks), and put the stepped
    // pose back (as the next frame begins). The runtime calls these through its systems.
    void ShowDrawnPoses();
    void RestoreSteppedPoses();

  private:
    friend class Collider;
    friend class Rigidbody;
    PhysicsWorld();
    void Clear();
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void AddBody(Rigidbody* b);
    void RemoveBody(Rigidbody* b);

    int SubSteps(float dt);
    void Gather();
    void SortSweep();
    void Resolve(float dt);
    bool PushOut(uint32_t contact);
    bool StopApproach(uint32_t contact, float dt);
    void Friction(uint32_t contact, float dt);
    void FindOverlaps();
    void Report();
    void Deliver(Collider& self, Collider& other, bool enter);

    struct Entry {
        Collider* collider;
        Rigidbody* body;  // attached body, or null
        ColliderShape shape;
        Vec3 lo, hi;  // shape.bounds corners
        Vec3 from;    // the shape's move since the end of the last step (triggers' sweep)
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
    struct Contact {
        uint32_t i, j;  // entries; i is on a moving body
        int axis;       // of the last push, or -1
        float sign;     // +1: i was pushed towards +axis
        float wa, wb;   // inverse masses of the two sides along the axis
        float gap;      // how far apart they are along the axis (0: touching or overlapping)
        float impulse;  // normal velocity change given in this sub-step, per unit inverse mass
    };
    bool SweptOverlap(const Entry& x, const Entry& y) const;

    std::vector<Contact> contacts_;
    std::vector<uint8_t> spinDamped_;  // per body, in this sub-step
    std::vector<uint32_t> bodyStart_, bodyFill_, bodyEntries_;
    std::vector<Vec3> moved_;    // per body, this step's push
    bool layoutChanged_ = true;  // colliders or bodies came or went since the last step
    float sinceStep_ = 0;        // scaled time since the last step, for interpolation
    std::vector<Pair> began_;
    std::vector<Pair> merged_;
};

}  // namespace platform
