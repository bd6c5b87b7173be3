#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/runtime.h"

namespace platform {
namespace {
const Vec3 kDefaultGravity(0, -9.81f, 0);
// Overlaps shallower than this are contact, not penetration: a resting body is left alone.
constexpr float kSkin = 1e-5f;
// Passes over the contacts: a body pushed out of one shape into another is settled in the second.
constexpr int kResolvePasses = 2;

bool PairLess(const auto& x, const auto& y) {
    return x.a != y.a ? x.a < y.a : x.b < y.b;
}
}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed, like the runtime it hooks into.
    static PhysicsWorld* world = new PhysicsWorld;
    return *world;
}

PhysicsWorld::PhysicsWorld() {
    Runtime::Systems sys;
    sys.physicsStep = [](float dt) { PhysicsWorld::Get().Step(dt); };
    sys.reset = [] { PhysicsWorld::Get().Clear(); };
    Runtime::systems().push_back(std::move(sys));
}

void PhysicsWorld::Clear() {
    colliders_.clear();
    bodies_.clear();
    bodyLinks_.clear();
    pairs_.clear();
    entries_.clear();
    began_.clear();
    merged_.clear();
    gravity = kDefaultGravity;
}

// ---- registry ------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider* c) {
    colliders_.push_back(c);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
    // End its pairs now, while both colliders still exist. Pairs are only flagged here (reports
    // may run while the step walks the list); the step drops them.
    for (size_t i = 0; i < pairs_.size(); ++i) {
        Pair& p = pairs_[i];
        if (p.ended || (p.a != c->serial() && p.b != c->serial())) continue;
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
    bodies_.push_back(b);
    // After the links of the same object: the first body enabled on an object is its body.
    BodyLink link{b->gameObject(), b};
    auto at = std::upper_bound(
        bodyLinks_.begin(), bodyLinks_.end(), link,
        [](const BodyLink& x, const BodyLink& y) { return LinkBefore(x.object, y.object); });
    bodyLinks_.insert(at, link);
}

void PhysicsWorld::RemoveBody(Rigidbody* b) {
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
    Integrate(dt);
    Gather();
    Resolve();
    FindOverlaps();
    Report();
}

void PhysicsWorld::Integrate(float dt) {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        bodies_[i]->index_ = static_cast<int>(i);
        bodies_[i]->Integrate(dt, gravity);
    }
}

void PhysicsWorld::Gather() {
    entries_.clear();
    for (Collider* c : colliders_) {
        Entry e;
        e.collider = c;
        e.body = BodyOf(c->gameObject());
        e.shape = c->worldShape();
        e.lo = e.shape.bounds.min();
        e.hi = e.shape.bounds.max();
        e.trigger = c->isTrigger;
        e.moving = e.body && !e.body->isKinematic;
        entries_.push_back(e);
    }
    // The entries of each body, grouped: bodyEntries_[bodyStart_[k] .. bodyStart_[k + 1]).
    bodyStart_.assign(bodies_.size() + 1, 0);
    for (const Entry& e : entries_)
        if (e.body) ++bodyStart_[static_cast<size_t>(e.body->index_) + 1];
    for (size_t k = 1; k < bodyStart_.size(); ++k) bodyStart_[k] += bodyStart_[k - 1];
    bodyEntries_.resize(entries_.size());
    bodyFill_.assign(bodyStart_.begin(), bodyStart_.end() - 1);
    for (uint32_t i = 0; i < entries_.size(); ++i)
        if (Rigidbody* b = entries_[i].body)
            bodyEntries_[bodyFill_[static_cast<size_t>(b->index_)]++] = i;
}

void PhysicsWorld::SortSweep() {
    std::sort(sweep_.begin(), sweep_.end(),
              [](const SweepItem& x, const SweepItem& y) { return x.lo < y.lo; });
}

bool PhysicsWorld::BoundsMeet(const Entry& x, const Entry& y) {
    return y.lo.y <= x.hi.y && x.lo.y <= y.hi.y && y.lo.z <= x.hi.z && x.lo.z <= y.hi.z;
}

void PhysicsWorld::Resolve() {
    // Candidates: solid shapes whose bounds overlap, at least one of them on a moving body.
    sweep_.clear();
    bool anyMoving = false;
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].trigger) continue;
        sweep_.push_back({entries_[i].lo.x, entries_[i].hi.x, i});
        anyMoving = anyMoving || entries_[i].moving;
    }
    if (!anyMoving) return;
    SortSweep();
    contacts_.clear();
    for (size_t i = 0; i < sweep_.size(); ++i) {
        const Entry& x = entries_[sweep_[i].index];
        for (size_t j = i + 1; j < sweep_.size() && sweep_[j].lo <= sweep_[i].hi; ++j) {
            const Entry& y = entries_[sweep_[j].index];
            if (!x.moving && !y.moving) continue;
            if (x.body && x.body == y.body) continue;
            if (!BoundsMeet(x, y)) continue;
            contacts_.push_back({sweep_[i].index, sweep_[j].index});
        }
    }
    if (contacts_.empty()) return;
    moved_.assign(bodies_.size(), Vec3(0));
    for (int pass = 0; pass < kResolvePasses; ++pass) {
        bool pushed = false;
        for (const auto& [i, j] : contacts_)
            pushed = (entries_[i].moving ? PushOut(i, j) : PushOut(j, i)) || pushed;
        if (!pushed) break;
    }
    for (size_t k = 0; k < bodies_.size(); ++k)
        if (moved_[k] != Vec3(0))
            bodies_[k]->transform().SetPosition(bodies_[k]->transform().position() + moved_[k]);
}

bool PhysicsWorld::PushOut(uint32_t mine, uint32_t other) {
    using C = RigidbodyConstraints;
    static constexpr C kFrozen[3] = {C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ};
    const Entry& a = entries_[mine];
    const Entry& b = entries_[other];
    Rigidbody* body = a.body;
    // Along the free axis that needs the shortest move.
    int axis = -1;
    float push = 0;
    for (int k = 0; k < 3; ++k) {
        float down = a.hi[k] - b.lo[k];  // move towards -k by this much
        float up = b.hi[k] - a.lo[k];    // or towards +k by this much
        if (down <= kSkin || up <= kSkin) return false;
        if (Has(body->constraints, kFrozen[k])) continue;
        float move = down < up ? -down : up;
        if (axis < 0 || std::abs(move) < std::abs(push)) {
            axis = k;
            push = move;
        }
    }
    if (axis < 0) return false;
    Vec3 delta(0);
    delta[axis] = push;
    size_t k = static_cast<size_t>(body->index_);
    for (uint32_t n = bodyStart_[k]; n < bodyStart_[k + 1]; ++n)
        entries_[bodyEntries_[n]].Translate(delta);
    moved_[k] += delta;
    float& v = body->velocity[axis];
    if ((push > 0 && v < 0) || (push < 0 && v > 0)) v = 0;
    return true;
}

void PhysicsWorld::FindOverlaps() {
    // Pairs ended since the last step (a collider switched off) make room for new ones.
    pairs_.erase(
        std::remove_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.ended; }),
        pairs_.end());
    for (Pair& p : pairs_) p.touching = false;
    began_.clear();
    // Sweep along x over the world bounds, then test the candidates exactly.
    sweep_.clear();
    for (uint32_t i = 0; i < entries_.size(); ++i)
        sweep_.push_back({entries_[i].lo.x, entries_[i].hi.x, i});
    SortSweep();
    for (size_t i = 0; i < sweep_.size(); ++i) {
        const Entry& x = entries_[sweep_[i].index];
        for (size_t j = i + 1; j < sweep_.size() && sweep_[j].lo <= sweep_[i].hi; ++j) {
            const Entry& y = entries_[sweep_[j].index];
            if (!x.trigger && !y.trigger) continue;
            if (!BoundsMeet(x, y)) continue;
            if (x.collider->gameObject() == y.collider->gameObject()) continue;
            if (x.body && x.body == y.body) continue;
            if (!ShapesOverlap(x.shape, y.shape)) continue;
            const Entry& lo = x.collider->serial() < y.collider->serial() ? x : y;
            const Entry& hi = &lo == &x ? y : x;
            Pair key{
                lo.collider->serial(), hi.collider->serial(), {}, {}, false, false, true, false};
            auto at = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                                       [](const Pair& p, const Pair& q) { return PairLess(p, q); });
            if (at != pairs_.end() && at->a == key.a && at->b == key.b) {
                at->touching = true;
                continue;
            }
            key.first = lo.collider;
            key.second = hi.collider;
            began_.push_back(key);
        }
    }
    if (began_.empty()) return;
    std::sort(began_.begin(), began_.end(),
              [](const Pair& p, const Pair& q) { return PairLess(p, q); });
    merged_.clear();
    std::merge(pairs_.begin(), pairs_.end(), began_.begin(), began_.end(),
               std::back_inserter(merged_),
               [](const Pair& p, const Pair& q) { return PairLess(p, q); });
    pairs_.swap(merged_);
}

void PhysicsWorld::Report() {
    // Ends first, then beginnings, each in pair order. Reports may disable or destroy colliders:
    // those flag their pairs (never resize the list), and every report re-checks its handles.
    for (size_t i = 0; i < pairs_.size(); ++i) {
        Pair& p = pairs_[i];
        if (p.ended || p.touching) continue;
        p.ended = true;
        Exit(p);
    }
    for (size_t i = 0; i < pairs_.size(); ++i) {
        Pair& p = pairs_[i];
        if (p.ended || p.firstIn) continue;
        p.firstIn = true;
        if (Collider* first = p.first.get(); first && p.second) Deliver(*first, *p.second, true);
        if (p.ended) continue;  // a report above already ended it
        p.secondIn = true;
        if (Collider* second = p.second.get(); second && p.first) Deliver(*second, *p.first, true);
    }
    pairs_.erase(
        std::remove_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.ended; }),
        pairs_.end());
}

void PhysicsWorld::Exit(Pair& p) {
    // Only the sides that were told of the beginning hear of the end.
    if (p.firstIn)
        if (Collider* first = p.first.get(); first && p.second) Deliver(*first, *p.second, false);
    if (p.secondIn)
        if (Collider* second = p.second.get(); second && p.first) Deliver(*second, *p.first, false);
}

void PhysicsWorld::Deliver(Collider& self, Collider& other, bool enter) {
    SceneObject* object = self.gameObject();
    Handle<SceneObject> keepObject(object);
    Handle<Collider> keepOther(&other);
    for (size_t i = 0; i < object->components().size(); ++i) {
        if (!keepObject || !keepOther) return;
        if (object->destroyed() || !object->activeInHierarchy()) return;
        Component* c = object->components()[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (enter)
            c->OnTriggerEnter(other);
        else
            c->OnTriggerExit(other);
    }
}

}  // namespace platform
