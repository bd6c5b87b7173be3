// The one physics world of the process. It keeps the active and enabled colliders and rigid
// bodies, and once per physics step (after the physics-step hooks) it
//   1. moves the awake bodies (pending moves, forces, gravity, drag, constraints), in sub-steps
//      when a body would otherwise move more than half its own smallest size in one go, so that
//      fast small bodies cannot pass through thin ground,
//   2. in each sub-step settles solid contacts: a non-kinematic body and whatever solid shape it
//      overlaps are pushed apart along the axis of least penetration (world bounds against world
//      bounds), the push shared between two moving bodies by their masses; their approach along
//      that axis is cancelled, friction slows their sliding and the contact damps their spin.
//      Several passes let a small stack of bodies settle on one another,
//   3. puts to sleep the groups of touching bodies that have all been at rest for a while (see
//      "Sleep" below),
//   4. finds every overlapping pair of colliders of which at least one is a trigger, on different
//      objects and not of the same body. A collider that moved since the last step is tested
//      along the straight path from where it stood, so one that crosses a trigger between two
//      steps still enters it (and leaves it at the next step),
//   5. delivers the trigger events of the step (see "Events" below).
// Registers itself with the runtime the first time it is used; Runtime::Reset clears it.
//
// Events. The step only collects; it calls no component until its own work is done, so a
// callback may disable, destroy or create colliders and bodies freely. After each step (so a
// frame that catches up with several steps delivers after each of them, as it would have one
// step a frame) the step's events go out in a fixed order that does not depend on where the
// colliders stand or the order they were enabled in: first every pair that ended
// (OnTriggerExit), then every pair that began (OnTriggerEnter), each in the order of the pair's
// two collider serials (lower first, Collider::serial), and within a pair to the lower
// collider's object first. Each event goes to every active and enabled component on that side's
// object, with the other collider. A collider that stops taking part (disabled, its object
// hidden or destroyed) ends its pairs at once, while it still exists: the sides already told of
// the beginning hear OnTriggerExit before the call that stopped it returns (also when that call
// is made by a callback of a delivery). Events still queued for an ended pair are dropped, each
// side hears one exit for one enter, and objects that are hidden or being destroyed get none.
//
// Sleep. A non-kinematic body whose speed stays under 0.05 units/s and spin under 0.05 rad/s
// for 0.5 s, together with every body it touches, falls asleep: its velocity is zeroed and it is
// no longer moved or solved, its shapes keep their place. It wakes when a force is added, a
// pending move is made, its velocity is set, its transform (or a parent's) is written, its
// gravity, kinematic or constraint settings change, the world's gravity changes, or when an
// awake body, a moved or changed solid collider or one that stops taking part touches it;
// waking spreads to the sleeping bodies it touches. Colliders that are not on an awake body
// keep their world shape between steps and are computed again only when a transform along
// their chain of parents or their own size changes. The broad phase keeps its two lists (the
// solid shapes, and every shape swept back a step for the triggers) sorted between steps along
// the axis on which the shapes spread most, so each sort is about one pass.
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

    struct Entry {
        Collider* collider;
        Rigidbody* body;  // attached body, or null
        ColliderShape shape;
        Vec3 lo, hi;  // shape.bounds corners
        Vec3 from;    // the shape's move since the end of the last step (triggers' sweep)
        bool trigger;
        bool moving;    // on an awake non-kinematic body: moved, pushed and solved
        bool dynamic;   // on a non-kinematic body, awake or asleep
        bool fresh;     // not on an awake body, and moved or changed in this step
        bool ownShape;  // shape is this step's own (an awake body's), not the collider's kept one
        void Translate(const Vec3& d) {
            shape.Translate(d);
            lo += d;
            hi += d;
        }
    };
    struct SweepItem {
        float lo, hi;  // range of the bounds along the sweep axis
        uint32_t index;
    };
    struct Contact {
        uint32_t i, j;  // entries; i is on a moving body
        int axis;       // of the last push, or -1
        float sign;     // +1: i was pushed towards +axis
        float wa, wb;   // inverse masses of the two sides along the axis
        float gap;      // how far apart they are along the axis (0: touching or overlapping)
        float impulse;  // normal velocity change given in this sub-step, per unit inverse mass
    };
    struct Pair {
        uint64_t a, b;  // collider serials, a < b
        Handle<Collider> first, second;
        bool firstIn, secondIn;  // that side has been told of the beginning
        bool touching;           // found overlapping in this step
        bool began;              // found in this step for the first time
        bool ended;
    };
    struct Event {
        uint64_t a, b;  // the pair
        bool enter;
        bool second;  // to the pair's second (higher serial) side
    };
    struct BodyLink {
        const SceneObject* object;
        Rigidbody* body;
    };

    // ---- the solve (physics_solve.cpp) ----
    int SubSteps(float dt);
    void Gather();
    void Rebuild();
    void Regroup();
    void SortSweep(std::vector<SweepItem>& list, bool full) const;
    void ChooseAxis();
    void Resolve(float dt);
    bool FindContacts();
    bool PushOut(uint32_t contact);
    bool StopApproach(uint32_t contact, float dt);
    void Friction(uint32_t contact, float dt);
    // ---- sleep (physics_sleep.cpp) ----
    void WakeChecks();
    void Wake(Rigidbody* b);
    void Vanish(const Bounds& bounds);
    void WakeNearVanished();
    void UpdateSleep(float dt);
    void Sleep(Rigidbody* b);
    // ---- trigger pairs and their events (physics_events.cpp) ----
    void FindOverlaps();
    bool SweptOverlap(const Entry& x, const Entry& y) const;
    void CollectEvents();
    void DeliverEvents();
    void Exit(Pair& pair);
    void Deliver(Collider& self, Collider& other, bool enter);
    Pair* FindPair(uint64_t a, uint64_t b);

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<BodyLink> bodyLinks_;  // sorted by object, for BodyOf
    std::vector<Pair> pairs_;          // sorted by (a, b)

    // Kept between steps, so that a steady scene allocates nothing and still shapes stay put.
    std::vector<Entry> entries_;                     // one per collider, in collider order
    std::vector<uint32_t> bodyStart_, bodyEntries_;  // each body's entries, grouped
    std::vector<uint32_t> bodyFill_;                 // scratch of Regroup
    std::vector<SweepItem> solidSweep_;              // solid entries, by low end on the axis
    std::vector<SweepItem> overlapSweep_;            // all entries, by swept low end
    std::vector<Vec3> wideLo_, wideHi_;              // per entry: bounds swept back a step
    int axis_ = 0;                                   // sweep axis: the one of greatest spread
    bool solidDirty_ = true;    // the solid sweep list is to be made again and fully sorted
    bool overlapDirty_ = true;  // the same for the overlap list
    bool rebuild_ = true;       // colliders or bodies came or went: entries to be made again
    std::vector<Contact> contacts_;
    std::vector<uint8_t> spinDamped_;  // per body, in this sub-step
    std::vector<Vec3> moved_;          // per body, this sub-step's push
    std::vector<uint32_t> island_;     // per body: union-find parent, for sleep
    std::vector<float> islandRest_;    // per island root: the least rest time of its bodies
    struct Box {
        Vec3 lo, hi;
    };
    // Solid shapes that stopped taking part or left their place since the last gather.
    std::vector<Box> vanished_;
    bool wakeAll_ = false;    // more of them than the list holds: every sleeping body wakes
    bool anyAsleep_ = false;  // some body slept at the start of the step or fell asleep since
    uint64_t hierarchy_ = 0;  // SceneObject::hierarchyVersion() at the last gather
    float sinceStep_ = 0;     // scaled time since the last step, for interpolation
    std::vector<Pair> began_;
    std::vector<Pair> merged_;
    std::vector<Event> events_;  // the step's, being delivered
};

}  // namespace platform
