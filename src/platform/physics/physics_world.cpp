#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/runtime.h"
#include "platform/time.h"

namespace platform {
namespace {
const Vec3 kDefaultGravity(0, -9.81f, 0);
}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed, like the runtime it hooks into.
    static PhysicsWorld* world = new PhysicsWorld;
    return *world;
}

PhysicsWorld::PhysicsWorld() {
    Runtime::Systems sys;
    sys.order = SystemOrder::Physics;
    sys.physicsStep = [](float dt) { PhysicsWorld::Get().Step(dt); };
    sys.reset = [] { PhysicsWorld::Get().Clear(); };
    sys.input = [] { PhysicsWorld::Get().RestoreSteppedPoses(); };
    sys.lateUpdate = [] { PhysicsWorld::Get().ShowDrawnPoses(); };
    Runtime::InstallSystem(std::move(sys));
    // Room for more touching pairs than a scene has, so a pair beginning does not allocate.
    pairs_.reserve(512);
    began_.reserve(512);
    merged_.reserve(512);
    events_.reserve(1024);
    // And for the per-step lists, sized for more colliders and bodies than a scene has.
    colliders_.reserve(1024);
    bodies_.reserve(512);
    bodyLinks_.reserve(512);
    entries_.reserve(1024);
    solidSweep_.reserve(1024);
    overlapSweep_.reserve(1024);
    wideLo_.reserve(1024);
    wideHi_.reserve(1024);
    contacts_.reserve(1024);
    bodyStart_.reserve(513);
    bodyFill_.reserve(513);
    bodyEntries_.reserve(1024);
    moved_.reserve(512);
    spinDamped_.reserve(512);
    island_.reserve(512);
    islandRest_.reserve(512);
    vanished_.reserve(256);
}

void PhysicsWorld::Clear() {
    rebuild_ = solidDirty_ = overlapDirty_ = true;
    colliders_.clear();
    bodies_.clear();
    bodyLinks_.clear();
    pairs_.clear();
    entries_.clear();
    solidSweep_.clear();
    overlapSweep_.clear();
    contacts_.clear();
    began_.clear();
    merged_.clear();
    events_.clear();
    vanished_.clear();
    wakeAll_ = anyAsleep_ = false;
    axis_ = 0;
    gravity = kDefaultGravity;
    sinceStep_ = 0;
}

// ---- registry ------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider* c) {
    rebuild_ = true;
    colliders_.push_back(c);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    rebuild_ = true;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
    // What slept on it or against it wakes at the next step.
    if (!c->isTrigger) Vanish(c->worldShape().bounds);
    // End its pairs now, while both colliders still exist. Pairs are only flagged here (a
    // delivery may be walking the list); the step drops them.
    for (size_t i = 0; i < pairs_.size(); ++i) {
        Pair& p = pairs_[i];
        if (p.a != c->serial() && p.b != c->serial()) continue;
        // Also a pair that ended in this step and whose exits are still queued: they go now.
        p.ended = true;
        Exit(p);
    }
}

namespace {
bool LinkBefore(const SceneObject* x, const SceneObject* y) {
    return std::less<const SceneObject*>()(x, y);
}
}  // namespace

void PhysicsWorld::AddBody(Rigidbody* b) {
    rebuild_ = true;
    bodies_.push_back(b);
    // After the links of the same object: the first body enabled on an object is its body.
    BodyLink link{b->gameObject(), b};
    auto at = std::upper_bound(
        bodyLinks_.begin(), bodyLinks_.end(), link,
        [](const BodyLink& x, const BodyLink& y) { return LinkBefore(x.object, y.object); });
    bodyLinks_.insert(at, link);
}

void PhysicsWorld::RemoveBody(Rigidbody* b) {
    rebuild_ = true;
    if (b->drawn_) {  // leaves where physics put it
        b->drawn_ = false;
        b->transform().SetPosition(b->stepPosition_);
        b->transform().SetRotation(b->stepRotation_);
    }
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), b), bodies_.end());
    bodyLinks_.erase(std::remove_if(bodyLinks_.begin(), bodyLinks_.end(),
                                    [b](const BodyLink& l) { return l.body == b; }),
                     bodyLinks_.end());
}

Rigidbody* PhysicsWorld::BodyOf(const SceneObject* object) const {
    if (bodyLinks_.empty()) return nullptr;
    for (const SceneObject* o = object; o; o = o->transform().parentObject()) {
        auto at = std::lower_bound(
            bodyLinks_.begin(), bodyLinks_.end(), o,
            [](const BodyLink& x, const SceneObject* y) { return LinkBefore(x.object, y); });
        if (at != bodyLinks_.end() && at->object == o) return at->body;
    }
    return nullptr;
}

int PhysicsWorld::overlapCount() const {
    int n = 0;
    for (const Pair& p : pairs_)
        if (!p.ended) ++n;
    return n;
}

// ---- the step ------------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    sinceStep_ -= dt;
    WakeChecks();
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody* b = bodies_[i];
        b->index_ = static_cast<int>(i);
        b->BeginStep();
        if (b->interpolate) {
            b->prevPosition_ = b->transform().position();
            b->prevRotation_ = b->transform().rotation();
        }
    }
    int n = SubSteps(dt);
    float h = dt / static_cast<float>(n);
    for (int s = 0; s < n; ++s) {
        for (Rigidbody* b : bodies_)
            if (!b->asleep_) b->Advance(h, gravity);
        Gather();
        if (s == 0) ChooseAxis();
        WakeNearVanished();
        Resolve(h);
    }
    UpdateSleep(dt);
    for (Rigidbody* b : bodies_) {
        if (!b->interpolate) continue;
        b->stepPosition_ = b->transform().position();
        b->stepRotation_ = b->transform().rotation();
        b->stepped_ = true;
    }
    // Where each shape stands now, for the next step's trigger sweep; noted before the
    // deliveries, which may destroy colliders.
    for (const Entry& e : entries_) {
        e.collider->lastCenter_ = e.shape.center;
        e.collider->hasLast_ = true;
    }
    FindOverlaps();
    CollectEvents();
    DeliverEvents();
}

void PhysicsWorld::ShowDrawnPoses() {
    // Scaled time since the last step, as the runtime's step clock counts it (kept in step here:
    // the frame's steps have already been taken off).
    sinceStep_ += Time::deltaTime();
    constexpr float kStep = Time::kFixedDeltaTime;
    if (sinceStep_ < 0 || sinceStep_ > kStep) sinceStep_ = std::clamp(sinceStep_, 0.0f, kStep);
    float t = sinceStep_ / kStep;
    for (Rigidbody* b : bodies_) {
        // A sleeping body stands still: its stepped pose is its drawn pose.
        if (!b->interpolate || !b->stepped_ || b->asleep_) continue;
        Transform& tr = b->transform();
        // Moved by its transform since the step: it stands where it was put.
        if (tr.position() != b->stepPosition_ || tr.rotation() != b->stepRotation_) continue;
        b->drawnPosition_ = glm::mix(b->prevPosition_, b->stepPosition_, t);
        b->drawnRotation_ = glm::slerp(b->prevRotation_, b->stepRotation_, t);
        tr.SetPosition(b->drawnPosition_);
        tr.SetRotation(b->drawnRotation_);
        b->drawn_ = true;
    }
}

void PhysicsWorld::RestoreSteppedPoses() {
    for (Rigidbody* b : bodies_) {
        if (!b->drawn_) continue;
        b->drawn_ = false;
        Transform& tr = b->transform();
        if (tr.position() != b->drawnPosition_ || tr.rotation() != b->drawnRotation_) continue;
        tr.SetPosition(b->stepPosition_);
        tr.SetRotation(b->stepRotation_);
    }
}

}  // namespace platform
