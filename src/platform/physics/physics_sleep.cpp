// Sleep: bodies at rest with everything they touch stop being moved and solved until something
// wakes them (see physics_world.h for what does).
#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace platform {
namespace {
// At rest: slower than this (units/s, rad/s) ...
constexpr float kSleepSpeed = 0.05f;
constexpr float kSleepSpin = 0.05f;
// ... for this long (seconds), with every body it touches.
constexpr float kSleepTime = 0.5f;
// Solid shapes this close touch (the contact margin).
constexpr float kTouch = 0.02f;

uint32_t Root(std::vector<uint32_t>& parent, uint32_t k) {
    while (parent[k] != k) k = parent[k] = parent[parent[k]];
    return k;
}
}  // namespace

void PhysicsWorld::WakeChecks() {
    // What a sleeping body may have been told since the last step, short of a call that wakes it
    // at once (forces, pending moves).
    anyAsleep_ = false;
    for (Rigidbody* b : bodies_) {
        if (!b->asleep_) continue;
        anyAsleep_ = true;
        if (b->velocity != Vec3(0) || b->angularVelocity != Vec3(0) ||
            b->isKinematic != b->sleepKinematic_ || b->useGravity != b->sleepUseGravity_ ||
            b->constraints != b->sleepConstraints_ || gravity != b->sleepGravity_ ||
            b->transform().chainStamp() != b->sleepStamp_)
            b->WakeUp();
    }
}

void PhysicsWorld::Wake(Rigidbody* b) {
    b->WakeUp();
    if (b->index_ < 0 || static_cast<size_t>(b->index_) + 1 >= bodyStart_.size()) return;
    auto k = static_cast<size_t>(b->index_);
    for (uint32_t m = bodyStart_[k]; m < bodyStart_[k + 1]; ++m) {
        Entry& e = entries_[bodyEntries_[m]];
        e.moving = e.dynamic;
        e.ownShape = true;  // may be pushed from here on
    }
}

void PhysicsWorld::Vanish(const Bounds& bounds) {
    // Kept for the next gather, in the room made at the start (a paused world may see many go).
    if (!anyAsleep_) return;
    if (vanished_.size() < vanished_.capacity())
        vanished_.push_back({bounds.min(), bounds.max()});
    else
        wakeAll_ = true;
}

void PhysicsWorld::WakeNearVanished() {
    // Solid shapes gone since the last step held up, or held back, what slept against them.
    if (wakeAll_) {
        for (Rigidbody* b : bodies_)
            if (b->asleep_) Wake(b);
        wakeAll_ = false;
    }
    if (vanished_.empty()) return;
    for (const Entry& e : entries_) {
        if (!e.dynamic || e.moving || e.trigger) continue;
        for (const Box& gone : vanished_)
            if ((gone.lo.x <= e.hi.x + kTouch && e.lo.x <= gone.hi.x + kTouch) &&
                (gone.lo.y <= e.hi.y + kTouch && e.lo.y <= gone.hi.y + kTouch) &&
                (gone.lo.z <= e.hi.z + kTouch && e.lo.z <= gone.hi.z + kTouch)) {
                Wake(e.body);
                break;
            }
    }
    vanished_.clear();
}

void PhysicsWorld::UpdateSleep(float dt) {
    // Each awake body's time at rest; the bodies that touched in the last sub-step form islands,
    // and an island whose bodies have all rested long enough falls asleep as one.
    const size_t n = bodies_.size();
    island_.resize(n);
    for (size_t k = 0; k < n; ++k) {
        island_[k] = static_cast<uint32_t>(k);
        Rigidbody* b = bodies_[k];
        if (b->isKinematic || b->asleep_) continue;
        bool still =
            glm::length(b->velocity) < kSleepSpeed && glm::length(b->angularVelocity) < kSleepSpin;
        b->restTime_ = still ? std::min(b->restTime_ + dt, 2 * kSleepTime) : 0;
    }
    for (const Contact& c : contacts_) {
        const Entry& a = entries_[c.i];
        const Entry& b = entries_[c.j];
        if (!b.moving || !b.body) continue;
        uint32_t ra = Root(island_, static_cast<uint32_t>(a.body->index_));
        uint32_t rb = Root(island_, static_cast<uint32_t>(b.body->index_));
        if (ra != rb) island_[std::max(ra, rb)] = std::min(ra, rb);
    }
    islandRest_.assign(n, 2 * kSleepTime);
    for (size_t k = 0; k < n; ++k) {
        Rigidbody* b = bodies_[k];
        if (b->isKinematic || b->asleep_) continue;
        float& rest = islandRest_[Root(island_, static_cast<uint32_t>(k))];
        rest = std::min(rest, b->restTime_);
    }
    // A little under the full time: the rest time is a sum of steps.
    constexpr float kDue = kSleepTime - 1e-4f;
    for (size_t k = 0; k < n; ++k) {
        Rigidbody* b = bodies_[k];
        if (b->isKinematic || b->asleep_) continue;
        if (islandRest_[Root(island_, static_cast<uint32_t>(k))] >= kDue) Sleep(b);
    }
}

void PhysicsWorld::Sleep(Rigidbody* b) {
    b->asleep_ = anyAsleep_ = true;
    b->velocity = Vec3(0);
    b->angularVelocity = Vec3(0);
    b->sleepStamp_ = b->transform().chainStamp();
    b->sleepGravity_ = gravity;
    b->sleepUseGravity_ = b->useGravity;
    b->sleepKinematic_ = b->isKinematic;
    b->sleepConstraints_ = b->constraints;
    // Its shapes stay where the body came to rest.
    auto k = static_cast<size_t>(b->index_);
    for (uint32_t m = bodyStart_[k]; m < bodyStart_[k + 1]; ++m) {
        Entry& e = entries_[bodyEntries_[m]];
        Collider* c = e.collider;
        c->kept_ = c->worldShape();
        c->keptLocal_ = c->localShape();
        c->keptStamp_ = c->transform().chainStamp();
        c->hasKept_ = true;
        e.ownShape = true;  // the entry still holds this step's pushed shape
    }
}

}  // namespace platform
