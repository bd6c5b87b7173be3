// Trigger pairs: found at the end of each step, then their events delivered in a fixed order
// once the step's own work is done (see physics_world.h).
#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/scene_object.h"

namespace platform {
namespace {
constexpr int kMaxSweepSamples = 32;

bool PairLess(const auto& x, const auto& y) {
    return x.a != y.a ? x.a < y.a : x.b < y.b;
}
}  // namespace

void PhysicsWorld::FindOverlaps() {
    // Pairs ended since the last step (a collider switched off) make room for new ones.
    pairs_.erase(
        std::remove_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.ended; }),
        pairs_.end());
    for (Pair& p : pairs_) p.touching = false;
    began_.clear();
    // Sweep over the world bounds, widened back to where each shape stood at the end of the
    // last step, then test the candidates exactly.
    const size_t n = entries_.size();
    wideLo_.resize(n);
    wideHi_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Entry& e = entries_[i];
        wideLo_[i] = glm::min(e.lo, e.lo - e.from);
        wideHi_[i] = glm::max(e.hi, e.hi - e.from);
    }
    if (overlapDirty_ || overlapSweep_.size() != n) {
        overlapSweep_.clear();
        for (uint32_t i = 0; i < n; ++i) overlapSweep_.push_back({0, 0, i});
        overlapDirty_ = true;
    }
    for (SweepItem& item : overlapSweep_) {
        item.lo = wideLo_[item.index][axis_];
        item.hi = wideHi_[item.index][axis_];
    }
    SortSweep(overlapSweep_, overlapDirty_);
    overlapDirty_ = false;
    for (size_t i = 0; i < n; ++i) {
        const SweepItem& si = overlapSweep_[i];
        const Entry& x = entries_[si.index];
        for (size_t j = i + 1; j < n && overlapSweep_[j].lo <= si.hi; ++j) {
            uint32_t yi = overlapSweep_[j].index;
            const Entry& y = entries_[yi];
            if (!x.trigger && !y.trigger) continue;
            const Vec3 &xlo = wideLo_[si.index], &xhi = wideHi_[si.index];
            const Vec3 &ylo = wideLo_[yi], &yhi = wideHi_[yi];
            if (ylo.x > xhi.x || xlo.x > yhi.x || ylo.y > xhi.y || xlo.y > yhi.y || ylo.z > xhi.z ||
                xlo.z > yhi.z)
                continue;
            if (x.collider->gameObject() == y.collider->gameObject()) continue;
            if (x.body && x.body == y.body) continue;
            if (!ShapesOverlap(x.shape, y.shape) && !SweptOverlap(x, y)) continue;
            const Entry& lo = x.collider->serial() < y.collider->serial() ? x : y;
            const Entry& hi = &lo == &x ? y : x;
            Pair key{lo.collider->serial(),
                     hi.collider->serial(),
                     {},
                     {},
                     false,
                     false,
                     true,
                     true,
                     false};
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

void PhysicsWorld::CollectEvents() {
    // Ends first, then beginnings, each in pair order; within a pair the first side first.
    events_.clear();
    for (Pair& p : pairs_) {
        if (p.ended || p.touching) continue;
        p.ended = true;
        if (p.firstIn) events_.push_back({p.a, p.b, false, false});
        if (p.secondIn) events_.push_back({p.a, p.b, false, true});
    }
    for (Pair& p : pairs_) {
        if (!p.began) continue;
        p.began = false;
        events_.push_back({p.a, p.b, true, false});
        events_.push_back({p.a, p.b, true, true});
    }
}

PhysicsWorld::Pair* PhysicsWorld::FindPair(uint64_t a, uint64_t b) {
    Event key{a, b, false, false};
    auto at = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                               [](const Pair& p, const Event& q) { return PairLess(p, q); });
    return at != pairs_.end() && at->a == a && at->b == b ? &*at : nullptr;
}

void PhysicsWorld::DeliverEvents() {
    // Callbacks may disable, destroy or create colliders: those only flag pairs (the list keeps
    // its size until the loop is done), and each event looks its pair up again. A pair that ended
    // meanwhile has told its sides of the end already; what it still had queued is dropped.
    for (size_t i = 0; i < events_.size(); ++i) {
        const Event e = events_[i];
        Pair* p = FindPair(e.a, e.b);
        if (!p) continue;  // the world was cleared by a callback
        bool& told = e.second ? p->secondIn : p->firstIn;
        if (e.enter ? p->ended || told : !told) continue;
        told = e.enter;
        Collider* self = (e.second ? p->second : p->first).get();
        Collider* other = (e.second ? p->first : p->second).get();
        if (self && other) Deliver(*self, *other, e.enter);
    }
    events_.clear();
    pairs_.erase(
        std::remove_if(pairs_.begin(), pairs_.end(), [](const Pair& p) { return p.ended; }),
        pairs_.end());
}

void PhysicsWorld::Exit(Pair& p) {
    // Only the sides that were told of the beginning hear of the end, once.
    if (p.firstIn) {
        p.firstIn = false;
        if (Collider* first = p.first.get(); first && p.second) Deliver(*first, *p.second, false);
    }
    if (p.secondIn) {
        p.secondIn = false;
        if (Collider* second = p.second.get(); second && p.first) Deliver(*second, *p.first, false);
    }
}

void PhysicsWorld::Deliver(Collider& self, Collider& other, bool enter) {
    SceneObject* object = self.gameObject();
    Handle<SceneObject> keepObject(object);
    Handle<Collider> keepOther(&other);
    // Each call may destroy the object or the other collider: checked before every look at them.
    for (size_t i = 0;; ++i) {
        if (!keepObject || !keepOther) return;
        if (object->destroyed() || !object->activeInHierarchy()) return;
        if (i >= object->components().size()) return;
        Component* c = object->components()[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (enter)
            c->OnTriggerEnter(other);
        else
            c->OnTriggerExit(other);
    }
}

}  // namespace platform
