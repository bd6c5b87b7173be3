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
// Overlaps shallower than this are contact, not penetration: a resting body is left alone.
constexpr float kSkin = 1e-5f;
// Solid shapes this close are in contact: what approaches is stopped where the gap closes.
constexpr float kMargin = 0.02f;
// Passes over the contacts in each sub-step: enough for a stack of six or so bodies to settle.
constexpr int kResolvePasses = 10;
constexpr int kVelocityPasses = 30;
// A body moves at most this share of its own smallest size per sub-step; at most this many
// sub-steps per step (a 0.1-unit body stays safe up to about 40 units/s).
constexpr float kTravelShare = 0.5f;
constexpr int kMaxSubSteps = 16;
// Below this move per step (units) no body needs sub-steps, whatever its size.
constexpr float kSlowTravel = 0.02f;
// Spin lost per second while touching something.
constexpr float kContactSpinDamping = 10;
// A collider that moved further than this since the last step was put there, not moved there:
// no trigger sweep along the jump (units per step; levels move things at 30 units/s at most).
constexpr float kMaxSweep = 1.5f;
constexpr int kMaxSweepSamples = 32;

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
    // And for the per-step lists, sized for more colliders and bodies than a scene has.
    colliders_.reserve(1024);
    bodies_.reserve(512);
    bodyLinks_.reserve(512);
    entries_.reserve(1024);
    sweep_.reserve(1024);
    contacts_.reserve(512);
    bodyStart_.reserve(512);
    bodyFill_.reserve(512);
    bodyEntries_.reserve(1024);
    moved_.reserve(512);
    spinDamped_.reserve(512);
}

void PhysicsWorld::Clear() {
    layoutChanged_ = true;
    colliders_.clear();
    bodies_.clear();
    bodyLinks_.clear();
    pairs_.clear();
    entries_.clear();
    began_.clear();
    merged_.clear();
    gravity = kDefaultGravity;
    sinceStep_ = 0;
}

// ---- registry ------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider* c) {
    layoutChanged_ = true;
    colliders_.push_back(c);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    layoutChanged_ = true;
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
    layoutChanged_ = true;
    bodies_.push_back(b);
    // After the links of the same object: the first body enabled on an object is its body.
    BodyLink link{b->gameObject(), b};
    auto at = std::upper_bound(
        bodyLinks_.begin(), bodyLinks_.end(), link,
        [](const BodyLink& x, const BodyLink& y) { return LinkBefore(x.object, y.object); });
    bodyLinks_.insert(at, link);
}

void PhysicsWorld::RemoveBody(Rigidbody* b) {
    layoutChanged_ = true;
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
        for (Rigidbody* b : bodies_) b->Advance(h, gravity);
        Gather();
        Resolve(h);
    }
    layoutChanged_ = false;
    for (Rigidbody* b : bodies_) {
        if (!b->interpolate) continue;
        b->stepPosition_ = b->transform().position();
        b->stepRotation_ = b->transform().rotation();
        b->stepped_ = true;
    }
    // Where each shape stands now, for the next step's trigger sweep; noted before the reports,
    // which may destroy colliders.
    for (const Entry& e : entries_) {
        e.collider->lastCenter_ = e.shape.center;
        e.collider->hasLast_ = true;
    }
    FindOverlaps();
    Report();
}

void PhysicsWorld::ShowDrawnPoses() {
    // Scaled time since the last step, as the runtime's step clock counts it (kept in step here:
    // the frame's steps have already been taken off).
    sinceStep_ += Time::deltaTime();
    constexpr float kStep = Time::kFixedDeltaTime;
    if (sinceStep_ < 0 || sinceStep_ > kStep) sinceStep_ = std::clamp(sinceStep_, 0.0f, kStep);
    float t = sinceStep_ / kStep;
    for (Rigidbody* b : bodies_) {
        if (!b->interpolate || !b->stepped_) continue;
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

int PhysicsWorld::SubSteps(float dt) {
    // A bound on each body's move this step; sizes are looked up only when one is fast.
    bool fast = false;
    for (Rigidbody* b : bodies_) {
        if (b->isKinematic) continue;
        Vec3 a = b->stepAcceleration_ + (b->useGravity ? gravity : Vec3(0));
        fast = fast || (glm::length(b->velocity) + glm::length(a) * dt) * dt > kSlowTravel;
    }
    if (!fast) return 1;
    // Sizes from the last step's shapes while the world's make-up is unchanged since then.
    if (layoutChanged_) Gather();
    int n = 1;
    for (size_t k = 0; k < bodies_.size(); ++k) {
        Rigidbody* b = bodies_[k];
        if (b->isKinematic) continue;
        Vec3 a = b->stepAcceleration_ + (b->useGravity ? gravity : Vec3(0));
        float travel = (glm::length(b->velocity) + glm::length(a) * dt) * dt;
        float size = -1;
        for (uint32_t m = bodyStart_[k]; m < bodyStart_[k + 1]; ++m) {
            const Entry& e = entries_[bodyEntries_[m]];
            if (e.trigger) continue;
            Vec3 extent = e.hi - e.lo;
            float smallest = std::min(extent.x, std::min(extent.y, extent.z));
            size = size < 0 ? smallest : std::min(size, smallest);
        }
        if (size <= 0) continue;  // nothing solid to tunnel with
        float steps = std::ceil(travel / (kTravelShare * size));
        n = std::max(n, static_cast<int>(std::min(steps, static_cast<float>(kMaxSubSteps))));
    }
    return n;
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
        e.from = c->hasLast_ ? e.shape.center - c->lastCenter_ : Vec3(0);
        if (glm::length(e.from) > kMaxSweep) e.from = Vec3(0);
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

namespace {
bool BoundsNear(const auto& x, const auto& y, float margin) {
    return y.lo.y <= x.hi.y + margin && x.lo.y <= y.hi.y + margin && y.lo.z <= x.hi.z + margin &&
           x.lo.z <= y.hi.z + margin;
}
}  // namespace

void PhysicsWorld::Resolve(float dt) {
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
        for (size_t j = i + 1; j < sweep_.size() && sweep_[j].lo <= sweep_[i].hi + kMargin; ++j) {
            const Entry& y = entries_[sweep_[j].index];
            if (!x.moving && !y.moving) continue;
            if (x.body && x.body == y.body) continue;
            if (!BoundsNear(x, y, kMargin)) continue;
            uint32_t a = sweep_[i].index, b = sweep_[j].index;
            if (!x.moving) std::swap(a, b);
            contacts_.push_back({a, b, -1, 0, 0, 0, 0, 0});
        }
    }
    if (contacts_.empty()) return;
    moved_.assign(bodies_.size(), Vec3(0));
    for (int pass = 0; pass < kResolvePasses; ++pass) {
        bool pushed = false;
        for (uint32_t c = 0; c < contacts_.size(); ++c) pushed = PushOut(c) || pushed;
        if (!pushed) break;
    }
    for (int pass = 0; pass < kVelocityPasses; ++pass) {
        bool stopped = false;
        for (uint32_t c = 0; c < contacts_.size(); ++c) stopped = StopApproach(c, dt) || stopped;
        if (!stopped) break;
    }
    spinDamped_.assign(bodies_.size(), 0);
    for (uint32_t c = 0; c < contacts_.size(); ++c) Friction(c, dt);
    for (size_t k = 0; k < bodies_.size(); ++k)
        if (moved_[k] != Vec3(0))
            bodies_[k]->transform().SetPosition(bodies_[k]->transform().position() + moved_[k]);
}

namespace {
using C = RigidbodyConstraints;
constexpr C kFrozen[3] = {C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ};

// Inverse mass of a contact side along `axis`: 0 for what does not move there.
float InverseMass(const Rigidbody* body, bool moving, int axis) {
    if (!moving || Has(body->constraints, kFrozen[axis])) return 0;
    return 1 / std::max(body->mass, 1e-6f);
}
}  // namespace

bool PhysicsWorld::PushOut(uint32_t index) {
    Contact& c = contacts_[index];
    Entry& a = entries_[c.i];
    Entry& b = entries_[c.j];
    // Shapes a little apart (within the margin) are not moved, but their approach is held to
    // what closes the gap in this sub-step, so that a resting stack does not fall a step before
    // it is caught again. Overlapping shapes are pushed apart along the axis that needs the
    // shortest move and that one of the two may move along.
    int axis = -1;
    float push = 0, sign = 0, wa = 0, wb = 0, gap = 0;
    for (int k = 0; k < 3; ++k) {
        float down = a.hi[k] - b.lo[k];  // move a towards -k by this much
        float up = b.hi[k] - a.lo[k];    // or towards +k by this much
        if (down < -kMargin || up < -kMargin) return false;
        float ia = InverseMass(a.body, true, k);
        float ib = b.body ? InverseMass(b.body, b.moving, k) : 0;
        if (ia + ib <= 0) continue;
        float move = down < up ? -down : up;
        float apart = std::max(0.0f, -std::min(down, up));
        // Apart along some axis: that axis (the widest gap) decides; else the shortest push.
        bool better =
            axis < 0 || (apart > 0 ? apart > gap : gap == 0 && std::abs(move) < std::abs(push));
        if (better) {
            axis = k;
            push = apart > 0 ? 0 : move;
            gap = apart;
            sign = down < up ? -1.0f : 1.0f;  // by the comparison: a move of 0 still has a side
            wa = ia;
            wb = ib;
        }
    }
    if (axis < 0) return false;
    float total = wa + wb;
    c.axis = axis;
    c.sign = sign;
    c.wa = wa;
    c.wb = wb;
    c.gap = gap;
    if (std::abs(push) <= kSkin) return false;
    auto shift = [this](const Entry& e, int axis, float by) {
        if (by == 0) return;
        Vec3 delta(0);
        delta[axis] = by;
        size_t k = static_cast<size_t>(e.body->index_);
        for (uint32_t n = bodyStart_[k]; n < bodyStart_[k + 1]; ++n)
            entries_[bodyEntries_[n]].Translate(delta);
        moved_[k] += delta;
    };
    shift(a, axis, push * wa / total);
    if (wb > 0) shift(b, axis, -push * wb / total);
    return true;
}

bool PhysicsWorld::StopApproach(uint32_t index, float dt) {
    // Cancels a's velocity towards b along the last push, relative to b.
    Contact& c = contacts_[index];
    if (c.axis < 0) return false;
    const Entry& a = entries_[c.i];
    const Entry& b = entries_[c.j];
    float vb = c.wb > 0 ? b.body->velocity[c.axis] : 0;
    // Approach that closes the gap within the sub-step is allowed.
    float approach = (a.body->velocity[c.axis] - vb) * c.sign + c.gap / dt;
    if (approach >= -1e-6f) return false;
    float j = -approach / (c.wa + c.wb);
    a.body->velocity[c.axis] += c.sign * j * c.wa;
    if (c.wb > 0) b.body->velocity[c.axis] -= c.sign * j * c.wb;
    c.impulse += j;
    return true;
}

void PhysicsWorld::Friction(uint32_t index, float dt) {
    const Contact& c = contacts_[index];
    if (c.axis < 0) return;
    const Entry& a = entries_[c.i];
    const Entry& b = entries_[c.j];
    bool bMoves = b.moving && b.body;
    for (const Entry* e : {&a, bMoves ? &b : nullptr}) {
        if (!e) continue;
        auto k = static_cast<size_t>(e->body->index_);
        if (spinDamped_[k]) continue;
        spinDamped_[k] = 1;
        e->body->angularVelocity *= std::max(0.0f, 1.0f - kContactSpinDamping * dt);
    }
    if (c.impulse <= 0) return;
    // Sliding velocity of a over b, across the contact axis.
    Vec3 slide = a.body->velocity - (bMoves ? b.body->velocity : Vec3(0));
    slide[c.axis] = 0;
    float mu = bMoves ? 0.5f * (a.body->friction + b.body->friction) : a.body->friction;
    float speed = glm::length(slide);
    if (speed <= 0 || mu <= 0) return;
    Vec3 dir = slide / speed;
    for (int k = 0; k < 3; ++k) {
        if (k == c.axis) continue;
        float ia = InverseMass(a.body, true, k);
        float ib = bMoves ? InverseMass(b.body, true, k) : 0;
        float total = ia + ib;
        if (total <= 0) continue;
        // The impulse that stops the sliding along k, held to mu times the normal impulse.
        float stop = dir[k] * speed / total;
        float limit = mu * c.impulse * std::abs(dir[k]);
        float j = std::clamp(stop, -limit, limit);
        a.body->velocity[k] -= j * ia;
        if (bMoves) b.body->velocity[k] += j * ib;
    }
}

void PhysicsWorld::FindOverlaps() {
    // Pairs ended since the last step (a collider switched off) make room for new ones.
    pairs_.erase(
        std::remove_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.ended; }),
        pairs_.end());
    for (Pair& p : pairs_) p.touching = false;
    began_.clear();
    // Sweep along x over the world bounds, then test the candidates exactly.
    // The bounds are widened back to where each shape stood at the end of the last step.
    sweep_.clear();
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        e.lo = glm::min(e.lo, e.lo - e.from);
        e.hi = glm::max(e.hi, e.hi - e.from);
        sweep_.push_back({e.lo.x, e.hi.x, i});
    }
    SortSweep();
    for (size_t i = 0; i < sweep_.size(); ++i) {
        const Entry& x = entries_[sweep_[i].index];
        for (size_t j = i + 1; j < sweep_.size() && sweep_[j].lo <= sweep_[i].hi; ++j) {
            const Entry& y = entries_[sweep_[j].index];
            if (!x.trigger && !y.trigger) continue;
            if (!BoundsMeet(x, y)) continue;
            if (x.collider->gameObject() == y.collider->gameObject()) continue;
            if (x.body && x.body == y.body) continue;
            if (!ShapesOverlap(x.shape, y.shape) && !SweptOverlap(x, y)) continue;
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
    merged_.reserve(pairs_.capacity());  // the lists trade places: both keep the larger room
    std::merge(pairs_.begin(), pairs_.end(), began_.begin(), began_.end(),
               std::back_inserter(merged_),
               [](const Pair& p, const Pair& q) { return PairLess(p, q); });
    pairs_.swap(merged_);
}

bool PhysicsWorld::SweptOverlap(const Entry& x, const Entry& y) const {
    // Samples along both straight paths, closer together than half the smaller shape.
    Vec3 relative = x.from - y.from;
    float distance = glm::length(relative);
    if (distance <= 0) return false;
    auto smallest = [](const Entry& e) {
        Vec3 extent = e.shape.bounds.max() - e.shape.bounds.min();
        return std::min(extent.x, std::min(extent.y, extent.z));
    };
    float spacing = 0.5f * std::min(smallest(x), smallest(y));
    int samples = spacing > 0 ? static_cast<int>(std::ceil(distance / spacing)) : kMaxSweepSamples;
    samples = std::clamp(samples, 1, kMaxSweepSamples);
    for (int s = 1; s <= samples; ++s) {
        float back = 1 - static_cast<float>(s) / static_cast<float>(samples + 1);
        ColliderShape a = x.shape, b = y.shape;
        a.Translate(-x.from * back);
        b.Translate(-y.from * back);
        if (ShapesOverlap(a, b)) return true;
    }
    return false;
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
