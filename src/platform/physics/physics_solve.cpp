// The solid part of the physics step: sub-steps, the shapes of the step, the broad phase over
// the solid shapes and the contact solve (see physics_world.h for what the step does).
#include <algorithm>
#include <cmath>

#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene_object.h"

namespace platform {
namespace {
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
// The sweep axis changes only to one whose spread is this much larger (no flapping between two
// axes of about the same spread, each change costing a full sort).
constexpr float kAxisHysteresis = 1.5f;

bool Near(const Vec3& alo, const Vec3& ahi, const Vec3& blo, const Vec3& bhi, float margin) {
    for (int k = 0; k < 3; ++k)
        if (blo[k] > ahi[k] + margin || alo[k] > bhi[k] + margin) return false;
    return true;
}
}  // namespace

int PhysicsWorld::SubSteps(float dt) {
    // A bound on each body's move this step; sizes are looked up only when one is fast.
    bool fast = false;
    for (Rigidbody* b : bodies_) {
        if (b->isKinematic || b->asleep_) continue;
        Vec3 a = b->stepAcceleration_ + (b->useGravity ? gravity : Vec3(0));
        fast = fast || (glm::length(b->velocity) + glm::length(a) * dt) * dt > kSlowTravel;
    }
    if (!fast) return 1;
    // Sizes from the last step's shapes while the world's make-up is unchanged since then.
    if (rebuild_) Gather();
    int n = 1;
    for (size_t k = 0; k < bodies_.size(); ++k) {
        Rigidbody* b = bodies_[k];
        if (b->isKinematic || b->asleep_) continue;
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

void PhysicsWorld::Rebuild() {
    rebuild_ = false;
    solidDirty_ = overlapDirty_ = true;
    entries_.resize(colliders_.size());
    for (size_t k = 0; k < colliders_.size(); ++k) {
        Entry& e = entries_[k];
        e.collider = colliders_[k];
        e.body = BodyOf(e.collider->gameObject());
        e.trigger = e.collider->isTrigger;
        e.ownShape = true;  // take the collider's kept shape (or make one)
    }
    hierarchy_ = SceneObject::hierarchyVersion();
    Regroup();
}

void PhysicsWorld::Regroup() {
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

void PhysicsWorld::Gather() {
    if (rebuild_) Rebuild();
    // Objects moved to other parents may belong to other bodies now.
    if (hierarchy_ != SceneObject::hierarchyVersion()) {
        hierarchy_ = SceneObject::hierarchyVersion();
        bool regroup = false;
        for (Entry& e : entries_) {
            Rigidbody* body = BodyOf(e.collider->gameObject());
            regroup = regroup || body != e.body;
            e.body = body;
        }
        if (regroup) Regroup();
    }
    for (Entry& e : entries_) {
        Collider* c = e.collider;
        if (c->isTrigger != e.trigger) {
            // A solid shape that turns into a trigger no longer holds up what sleeps on it.
            if (c->isTrigger) Vanish(e.shape.bounds);
            e.trigger = c->isTrigger;
            solidDirty_ = true;
            c->hasKept_ = false;
        }
        e.dynamic = e.body && !e.body->isKinematic;
        e.moving = e.dynamic && !e.body->asleep_;
        e.fresh = false;
        bool made = false;
        if (e.moving) {
            // An awake body's shapes are made again at every sub-step (it moved).
            e.shape = c->worldShape();
            e.ownShape = made = true;
            c->hasKept_ = false;
        } else {
            // Anything else keeps its shape until its transforms or its size change.
            uint64_t stamp = c->transform().chainStamp();
            Collider::LocalShape local = c->localShape();
            if (!c->hasKept_ || stamp != c->keptStamp_ || !(local == c->keptLocal_)) {
                // What slept against it where it stood may lose its hold.
                if (c->hasKept_ && !e.trigger) Vanish(c->kept_.bounds);
                c->kept_ = c->worldShape();
                c->keptLocal_ = local;
                c->keptStamp_ = stamp;
                c->hasKept_ = true;
                e.fresh = true;
                if (e.dynamic) Wake(e.body);  // a sleeping body moved or changed: awake again
            }
            if (e.fresh || e.ownShape) {
                e.shape = c->kept_;
                e.ownShape = e.moving;
                made = true;
            }
        }
        if (made) {
            e.lo = e.shape.bounds.min();
            e.hi = e.shape.bounds.max();
        }
        e.from = c->hasLast_ ? e.shape.center - c->lastCenter_ : Vec3(0);
        if (glm::length(e.from) > kMaxSweep) e.from = Vec3(0);
    }
}

void PhysicsWorld::ChooseAxis() {
    // The axis along which the shapes' centres spread the most: the sweep along it meets the
    // fewest pairs that are apart on the other two.
    if (entries_.empty()) return;
    Vec3 sum(0), squares(0);
    for (const Entry& e : entries_) {
        Vec3 c = (e.lo + e.hi) * 0.5f;
        sum += c;
        squares += c * c;
    }
    float n = static_cast<float>(entries_.size());
    Vec3 spread = squares / n - (sum / n) * (sum / n);
    int best = axis_;
    for (int k = 0; k < 3; ++k)
        if (spread[k] > spread[best]) best = k;
    if (best != axis_ && spread[best] > kAxisHysteresis * spread[axis_]) {
        axis_ = best;
        solidDirty_ = overlapDirty_ = true;
    }
}

void PhysicsWorld::SortSweep(std::vector<SweepItem>& list, bool full) const {
    auto before = [](const SweepItem& x, const SweepItem& y) { return x.lo < y.lo; };
    if (full) {
        std::sort(list.begin(), list.end(), before);
        return;
    }
    // Insertion sort on the last step's order: shapes move little between steps, so this is
    // about one pass over the list.
    for (size_t i = 1; i < list.size(); ++i) {
        SweepItem item = list[i];
        size_t j = i;
        for (; j > 0 && before(item, list[j - 1]); --j) list[j] = list[j - 1];
        list[j] = item;
    }
}

void PhysicsWorld::Resolve(float dt) {
    contacts_.clear();
    // Only shapes on awake bodies, and moved shapes that may wake sleeping ones, need contacts.
    bool active = false;
    for (const Entry& e : entries_) active = active || (!e.trigger && (e.moving || e.fresh));
    if (!active) return;
    if (solidDirty_) {
        solidSweep_.clear();
        for (uint32_t i = 0; i < entries_.size(); ++i)
            if (!entries_[i].trigger) solidSweep_.push_back({0, 0, i});
    }
    for (SweepItem& item : solidSweep_) {
        item.lo = entries_[item.index].lo[axis_];
        item.hi = entries_[item.index].hi[axis_];
    }
    SortSweep(solidSweep_, solidDirty_);
    solidDirty_ = false;
    // A body woken by a contact makes contacts of its own: look again until none wakes.
    while (FindContacts()) {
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

bool PhysicsWorld::FindContacts() {
    // Candidates: solid shapes whose bounds come within the margin, at least one of them on an
    // awake body. A sleeping body met by an awake one, or by a shape that moved, wakes.
    contacts_.clear();
    bool woke = false;
    auto asleep = [](const Entry& e) { return e.dynamic && !e.moving; };
    for (size_t i = 0; i < solidSweep_.size(); ++i) {
        const SweepItem& si = solidSweep_[i];
        for (size_t j = i + 1; j < solidSweep_.size() && solidSweep_[j].lo <= si.hi + kMargin;
             ++j) {
            Entry& x = entries_[si.index];
            Entry& y = entries_[solidSweep_[j].index];
            if (!x.moving && !y.moving) {
                bool wakes = (asleep(x) && y.fresh) || (asleep(y) && x.fresh);
                if (!wakes || (x.body && x.body == y.body)) continue;
                if (!Near(x.lo, x.hi, y.lo, y.hi, kMargin)) continue;
                Wake(asleep(x) ? x.body : y.body);
                woke = true;
                continue;
            }
            if (x.body && x.body == y.body) continue;
            if (!Near(x.lo, x.hi, y.lo, y.hi, kMargin)) continue;
            if (asleep(x) || asleep(y)) {
                Wake(asleep(x) ? x.body : y.body);
                woke = true;
            }
            uint32_t a = si.index, b = solidSweep_[j].index;
            if (!x.moving) std::swap(a, b);
            contacts_.push_back({a, b, -1, 0, 0, 0, 0, 0});
        }
    }
    return woke;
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

}  // namespace platform
