// The runtime's objects and components: making, finding and destroying objects (at once or after
// a delay, whole trees children first), building a scene's objects and running their creation
// hooks, activation and enabling, and the update list. The frame loop and its systems are in
// runtime_frame.cpp, scenes in runtime_scenes.cpp, routines and delayed calls in
// runtime_schedule.cpp.
#include "platform/runtime.h"

#include <algorithm>
#include <deque>
#include <sstream>

#include "platform/check.h"
#include "platform/log.h"
#include "platform/small_pool.h"

namespace platform {
namespace {

// Parents come before their children. The list holds handles rather than pointers because the
// walks that use it run hooks, and a hook may free an object further down the list; its handle
// then reads as null.
void Preorder(SceneObject* o, std::vector<Handle<SceneObject>>& out) {
    out.emplace_back(o);
    for (SceneObject* c : o->transform().children()) Preorder(c, out);
}

// The subtree children first (post-order), the order it is freed in.
void Postorder(SceneObject* o, std::vector<SceneObject*>& out) {
    for (SceneObject* c : o->transform().children()) Postorder(c, out);
    out.push_back(o);
}

// Lists reused by destroys, one set per nesting level (destroy hooks may destroy more), so
// destroying an object in play does not allocate once they have grown.
struct DestroyLists {
    std::vector<SceneObject*> one;     // DestroyImmediate's single top
    std::vector<SceneObject*> marked;  // tops not destroyed already
    std::vector<SceneObject*> order;   // one tree in the order it is freed
    DestroyLists() {
        one.reserve(4);
        marked.reserve(64);
        order.reserve(256);
    }
};
std::deque<DestroyLists>& DestroyScratch() {
    static auto* lists = new std::deque<DestroyLists>;  // never destroyed (used during exit)
    return *lists;
}
// The number of list sets now leased, which is also the index of the next free one. Leases must
// end in the reverse order they began, as scoped locals do.
size_t g_destroyDepth = 0;
struct DestroyLease {
    DestroyLists& lists;
    DestroyLease() : lists(Acquire()) {}
    ~DestroyLease() {
        lists.one.clear();
        lists.marked.clear();
        lists.order.clear();
        --g_destroyDepth;
    }
    DestroyLease(const DestroyLease&) = delete;
    DestroyLease& operator=(const DestroyLease&) = delete;
    // Adds a set only when the nesting goes deeper than before: with depth 0 and no sets it makes
    // one, returns set 0 and leaves the depth at 1. Growing a deque at its end leaves references
    // to its elements valid, so outer leases keep theirs.
    static DestroyLists& Acquire() {
        auto& all = DestroyScratch();
        if (g_destroyDepth == all.size()) all.emplace_back();
        return all[g_destroyDepth++];
    }
};

void FreeTree(SceneObject* o, std::vector<SceneObject*>& order) {
    // Children first; the object's components go with it.
    order.clear();
    // The whole order is collected before the first delete, because the walk reads child lists
    // that live inside the objects being freed.
    Postorder(o, order);
    for (SceneObject* x : order) delete x;
}
}  // namespace

Runtime& Runtime::Get() {
    // Never destroyed: static events and handles may outlive main's locals.
    static Runtime* rt = new Runtime;
    return *rt;
}

// Frees the trees directly, without the DisableComponent and OnDestroy pass that DestroyTrees
// makes.
Runtime::~Runtime() {
    std::vector<SceneObject*> order;
    for (SceneObject* r : std::vector<SceneObject*>(roots_)) FreeTree(r, order);
}

void Runtime::ClearAll() {
    // The build scope is closed before the destroy hooks run, so nothing they do is deferred to a
    // scope that has been abandoned. EndBuild tolerates the late call from such a scope.
    buildDepth_ = 0;
    pendingActivation_.clear();
    // The objects go before the queues below are emptied, so routines, calls and destroys that
    // their hooks still add are swept away too. The id counters are left running.
    DestroyTrees(roots_);
    // Coroutine handles do not own their frames, so each one is destroyed by hand before the
    // entries are dropped.
    for (auto& e : routines_)
        if (e.handle) e.handle.destroy();
    routines_.clear();
    calls_.clear();
    newCalls_.clear();
    destroys_.clear();
    updateList_.clear();
    updateListHoles_ = false;
    startQueue_.clear();
    scenes_.clear();
    activeSceneName_.clear();
    activeSceneId_ = 0;
    sceneAwaitsFirstFrame_ = false;
    hasPendingScene_ = false;
    pendingScene_.clear();
    physicsAccumulator_ = 0;
    scaledClock_ = unscaledClock_ = 0;
    onSceneLoaded = nullptr;
}

// ---- objects -------------------------------------------------------------------------------

SceneObject* Runtime::CreateObject(const std::string& name, SceneObject* parent) {
    auto* o = new SceneObject();
    o->name = name;
    o->sceneId_ = parent ? parent->sceneId_ : activeSceneId_;
    // Each object made in a scope is stamped and listed, children included; EndBuild uses the
    // stamp to tell the tops of new trees from the rest.
    if (building()) {
        o->buildId_ = buildId_;
        pendingActivation_.emplace_back(o);
    }
    if (parent) {
        o->transform_.parent_ = parent;
        parent->transform_.children_.push_back(o);
    } else {
        roots_.push_back(o);
    }
    return o;
}

SceneObject* Runtime::SpawnAt(const Template& tmpl, SceneObject* parent, const Vec3* position,
                              const Quat* rotation) {
    if (!tmpl) {
        Log::Error("runtime: spawn of an empty template");
        return nullptr;
    }
    // The scope stays open until parent, position and rotation are set, so the creation hooks see
    // the object in its final place. Inside an outer scope the hooks wait for that one to close.
    BeginBuild();
    SceneObject* root = tmpl.build(parent);
    if (root) {
        // A builder may have ignored the parent it was given.
        if (root->transform_.parent_ != parent) root->transform_.SetParent(parent, false);
        if (position) root->transform_.SetPosition(*position);
        if (rotation) root->transform_.SetRotation(*rotation);
    }
    EndBuild();
    return root;
}

SceneObject* Runtime::Spawn(const Template& tmpl, SceneObject* parent) {
    return SpawnAt(tmpl, parent, nullptr, nullptr);
}

SceneObject* Runtime::Spawn(const Template& tmpl, SceneObject* parent, const Vec3& position) {
    return SpawnAt(tmpl, parent, &position, nullptr);
}

SceneObject* Runtime::Spawn(const Template& tmpl, SceneObject* parent, const Vec3& position,
                            const Quat& rotation) {
    return SpawnAt(tmpl, parent, &position, &rotation);
}

// Only queues the request: destroyed_ stays false, so the object keeps running and may be queued
// twice. The second entry finds an empty handle in RunDestroys. With the clock at 10, a delay of 2
// is due at 12, and a delay of -1 is clamped to be due at 10.
void Runtime::Destroy(SceneObject* object, float delay) {
    if (!object || object->destroyed_) return;
    // NaN is the one value that differs from itself. With this argument order std::max(0.0f, NaN)
    // gives 0, so the due time remains a number.
    PLATFORM_DEBUG_CHECK(delay == delay,
                         "runtime: Destroy of \"" + object->name + "\" after NaN seconds");
    destroys_.push_back({Handle<SceneObject>(object), {}, scaledClock_ + std::max(0.0f, delay)});
}

void Runtime::Destroy(Component* component, float delay) {
    if (!component || component->destroyed_) return;
    PLATFORM_DEBUG_CHECK(delay == delay, "runtime: Destroy of a component of \"" +
                                             component->gameObject()->name +
                                             "\" after NaN seconds");
    destroys_.push_back({{}, Handle<Component>(component), scaledClock_ + std::max(0.0f, delay)});
}

void Runtime::DestroyImmediate(SceneObject* object) {
    if (!object || object->destroyed_) return;
    // This level lends the one-entry list and DestroyTrees leases the next, so a plain destroy
    // uses two levels, the number ReserveForPlay prepares.
    DestroyLease lease;
    lease.lists.one.push_back(object);
    DestroyTrees(lease.lists.one);
}

void Runtime::DestroyImmediate(Component* component) {
    if (!component || component->destroyed_) return;
    DestroyComponentNow(component);
}

void Runtime::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    // A child would be freed with its parent's tree, so the object is made a root first. The cast
    // on the null picks the Transform overload of SetParent.
    if (object->transform_.parent_)
        object->transform_.SetParent(static_cast<Transform*>(nullptr), true);
    object->surviveLoads_ = true;
}

void Runtime::RemoveRoot(SceneObject* o) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
}

// The tops must not lie inside one another: each is freed as a tree of its own, and destroyed_ is
// set only after all have been collected.
void Runtime::DestroyTrees(const std::vector<SceneObject*>& tops) {
    DestroyLease lease;
    std::vector<Handle<SceneObject>>& all = AcquireWalk();
    // A copy of the tops is needed because ClearAll passes roots_ itself, which RemoveRoot shrinks
    // in the last loop.
    std::vector<SceneObject*>& marked = lease.lists.marked;
    for (SceneObject* t : tops) {
        if (t->destroyed_) continue;
        marked.push_back(t);
        Preorder(t, all);
    }
    // Flags the whole set before any hook runs. A hook that destroys one of these objects then
    // returns early instead of freeing it under this walk.
    for (auto& h : all) h->destroyed_ = true;
    // Everything is disabled before anything is destroyed.
    for (auto& h : all) {
        SceneObject* o = h.get();
        if (!o) continue;
        // Indexed, with the size read again each turn, since OnDisable may add components and move
        // the vector's storage.
        for (size_t i = 0; i < o->components_.size(); ++i)
            DisableComponent(o->components_[i].get());
    }
    for (auto& h : all) {
        SceneObject* o = h.get();
        if (!o) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->destroyed_) continue;
            // Set before OnDestroy, so a destroy of the same component from its own hook does
            // nothing. A component whose OnCreate has not run gets no OnDestroy.
            c->destroyed_ = true;
            if (c->created_) c->OnDestroy();
            c->DropAllSubscriptions();
        }
    }
    for (SceneObject* t : marked) {
        // The top is unlinked before it is freed, so neither its parent nor roots_ is left holding
        // a dangling pointer.
        if (SceneObject* p = t->transform_.parent_) {
            auto& list = p->transform_.children_;
            list.erase(std::remove(list.begin(), list.end(), t), list.end());
        } else {
            RemoveRoot(t);
        }
        FreeTree(t, lease.lists.order);
    }
    ReleaseWalk();
}

void Runtime::DestroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    DisableComponent(c);
    c->destroyed_ = true;
    if (c->created_) c->OnDestroy();
    c->DropAllSubscriptions();
    SceneObject* o = c->object_;
    auto& list = o->components_;
    // Looked up by pointer only now, because the hooks above may have changed the list and any
    // position found earlier.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            list.erase(it);
            break;
        }
    }
}

SceneObject* Runtime::Find(const std::string& path, bool includeInactive) const {
    std::vector<std::string> parts;
    std::stringstream ss(path);
    std::string part;
    // Empty parts are dropped, so "/A//B" searches like "A/B".
    while (std::getline(ss, part, '/'))
        if (!part.empty()) parts.push_back(part);
    if (parts.empty()) return nullptr;
    // Each part must match a strict descendant of the previous match; pre-order, first wins.
    std::function<SceneObject*(SceneObject*, size_t)> match = [&](SceneObject* o,
                                                                  size_t k) -> SceneObject* {
        // An inactive object ends the search of its whole subtree, as nothing below it can be
        // active in the hierarchy.
        if (!includeInactive && !o->activeInHierarchy()) return nullptr;
        // For "A/C" in a tree A > B > C, A matches part 0 and the search moves to part 1. B does
        // not match it, so B's children are tried with the same part, and C is returned as the
        // last one.
        if (o->name == parts[k]) {
            if (k + 1 == parts.size()) return o;
            for (SceneObject* c : o->transform_.children_)
                if (SceneObject* r = match(c, k + 1)) return r;
        }
        for (SceneObject* c : o->transform_.children_)
            if (SceneObject* r = match(c, k)) return r;
        return nullptr;
    };
    for (SceneObject* r : roots_)
        if (SceneObject* found = match(r, 0)) return found;
    return nullptr;
}

// ---- building and lifecycle ----------------------------------------------------------------

void Runtime::BeginBuild() {
    // Only the outermost scope takes a new id; nested scopes share it, so their objects activate
    // together.
    if (buildDepth_++ == 0) ++buildId_;
}

void Runtime::EndBuild() {
    // An end without an open scope is ignored, which happens when ClearAll has zeroed the depth in
    // between.
    if (buildDepth_ == 0) return;
    if (--buildDepth_ > 0) return;
    // Creation and enable hooks for what the scope built, tree by tree in the order the trees were
    // made (each in hierarchy order), then for older objects that changed during the scope. The
    // list is taken first: hooks may open builds of their own, which only activate their own.
    const uint64_t id = buildId_;
    std::vector<Handle<SceneObject>> pending;
    pending.swap(pendingActivation_);
    for (auto& h : pending) {
        SceneObject* o = h.get();
        if (!o || o->destroyed_) continue;
        SceneObject* parent = o->transform_.parent_;
        // If a scope makes A with child B, both are listed; B is skipped and activated by A's
        // walk. A new object under an older parent is a top itself. An older object listed twice
        // does no harm, since hooks already run are not repeated.
        if (o->buildId_ == id && parent && parent->buildId_ == id) continue;  // reached via its top
        if (o->activeInHierarchy()) ActivateSubtree(o);
    }
}

std::vector<Handle<SceneObject>>& Runtime::AcquireWalk() {
    // Each nested walk gets its own list, and the deque keeps outer references valid as it grows.
    // Every acquire needs its release in reverse order, or later walks would use the wrong level.
    if (walkDepth_ == walkScratch_.size()) {
        walkScratch_.emplace_back();
        walkScratch_.back().reserve(256);
    }
    auto& list = walkScratch_[walkDepth_++];
    list.clear();
    return list;
}

void Runtime::ReleaseWalk() {
    --walkDepth_;
}

void Runtime::ActivateObject(SceneObject* o) {
    // Turns null if a hook destroys the object, which ends the loop before its freed component
    // list is read.
    Handle<SceneObject> keep(o);
    for (size_t i = 0; keep && i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (c->destroyed_) continue;
        if (!c->created_) {
            // Set before the call, so a hook that leads back here does not create the component
            // twice.
            c->created_ = true;
            c->OnCreate();
            if (!keep) return;
        }
        // Read after OnCreate, which may have hidden the object, switched the component off or
        // already enabled it.
        if (c->enabled_ && !c->hookEnabled_ && !c->destroyed_ && o->activeInHierarchy())
            EnableComponent(c);
    }
}

void Runtime::ActivateSubtree(SceneObject* root) {
    // The walk list is reused (hooks may walk again, one list per nesting level): showing and
    // hiding objects allocates nothing in steady state.
    std::vector<Handle<SceneObject>>& all = AcquireWalk();
    Preorder(root, all);
    for (size_t i = 0; i < all.size(); ++i) {
        SceneObject* o = all[i].get();
        // Checked for each object when its turn comes, because the hooks of earlier ones may have
        // hidden or destroyed it.
        if (o && !o->destroyed_ && o->activeInHierarchy()) ActivateObject(o);
    }
    ReleaseWalk();
}

void Runtime::DeactivateSubtree(SceneObject* root) {
    std::vector<Handle<SceneObject>>& all = AcquireWalk();
    Preorder(root, all);
    for (size_t i = 0; i < all.size(); ++i) {
        SceneObject* o = all[i].get();
        if (!o) continue;
        // No check for being active is needed: DisableComponent returns at once for a component
        // whose enable hook has not run.
        for (size_t k = 0; k < o->components_.size(); ++k)
            DisableComponent(o->components_[k].get());
    }
    ReleaseWalk();
}

void Runtime::EnableComponent(Component* c) {
    if (c->hookEnabled_) return;
    c->hookEnabled_ = true;
    // The component remembers its slot so that disabling finds it without a search. Being added at
    // the end, it is past the count an update loop already under way has taken.
    c->updateIndex_ = static_cast<int>(updateList_.size());
    updateList_.push_back(c);
    // Switching off and on again before the queue is run must not queue a second start; RunStarts
    // clears startQueued_.
    if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        startQueue_.emplace_back(c);
    }
    c->OnEnable();
}

void Runtime::DisableComponent(Component* c) {
    if (!c->hookEnabled_) return;
    c->hookEnabled_ = false;
    if (c->updateIndex_ >= 0 && static_cast<size_t>(c->updateIndex_) < updateList_.size() &&
        updateList_[static_cast<size_t>(c->updateIndex_)] == c) {
        // The slot is emptied, not erased, so other components' indices and any running update
        // loop stay valid. CompactUpdateList closes the gaps at the end of the frame.
        updateList_[static_cast<size_t>(c->updateIndex_)] = nullptr;
        updateListHoles_ = true;
    }
    c->updateIndex_ = -1;
    c->OnDisable();
    c->DropDisableSubscriptions();
    // Comes after OnDisable, so routines and calls started by that hook are stopped as well.
    StopRoutines(c);
    CancelCalls(c, nullptr, 0);
}

void Runtime::OnComponentAttached(Component* c) {
    SceneObject* o = c->object_;
    PLATFORM_DEBUG_CHECK(!o->destroyed_,
                         "runtime: component added to a destroyed object \"" + o->name + "\"");
    if (building()) {
        // An object made in this scope is already on the list; an older one must be added for
        // EndBuild to reach its new component.
        if (o->buildId_ != buildId_) pendingActivation_.emplace_back(o);  // an older object
        return;
    }
    if (!o->activeInHierarchy() || o->destroyed_) return;
    Handle<Component> keep(c);
    if (!c->created_) {
        c->created_ = true;
        c->OnCreate();
    }
    if (keep && c->enabled_ && !c->destroyed_ && o->activeInHierarchy()) EnableComponent(c);
}

// Showing is put off while a scope is open, but hiding runs its hooks at once, even during a
// build.
void Runtime::OnActiveChanged(SceneObject* object) {
    if (object->destroyed_) return;
    if (object->activeInHierarchy()) {
        if (!building())
            ActivateSubtree(object);
        else if (object->buildId_ != buildId_)
            pendingActivation_.emplace_back(object);
    } else {
        DeactivateSubtree(object);
    }
}

void Runtime::OnEnabledChanged(Component* c) {
    if (c->destroyed_) return;
    if (!c->enabled_) {
        DisableComponent(c);
        return;
    }
    // Nothing to do while the object is hidden: ActivateObject reads enabled_ when it is shown.
    if (!c->object_->activeInHierarchy()) return;
    if (building()) {
        if (c->object_->buildId_ != buildId_) pendingActivation_.emplace_back(c->object_);
        return;
    }
    if (!c->created_) {
        // Goes through the whole object, so its other components that were not yet created get
        // their hooks too, in component order.
        ActivateObject(c->object_);
    } else {
        EnableComponent(c);
    }
}

void Runtime::CompactUpdateList() {
    if (!updateListHoles_) return;
    size_t w = 0;
    for (size_t r = 0; r < updateList_.size(); ++r) {
        // Packs in place and keeps the order: [A, null, C] becomes [A, C], with C's index changed
        // from 2 to 1. Moving entries would upset a running update loop, so Frame calls this after
        // those are done.
        if (Component* c = updateList_[r]) {
            c->updateIndex_ = static_cast<int>(w);
            updateList_[w++] = c;
        }
    }
    updateList_.resize(w);
    updateListHoles_ = false;
}

// Blocks for the tweens and routines of play (and room for objects destroyed in play), made with
// each scene rather than in its first busy frames.
void Runtime::ReserveForPlay() {
    PoolReserve(48, 1024);
    destroys_.reserve(256);
    DueDestroys().reserve(256);
    while (DestroyScratch().size() < 2) DestroyScratch().emplace_back();
    // Room on top of the present size, as components that outlive a scene load still hold their
    // slots.
    updateList_.reserve(updateList_.size() + 512);
    routines_.reserve(256);
    startQueue_.reserve(256);
    // RunStarts swaps this list with startQueue_, so both need the room.
    startScratch_.reserve(256);
}

}  // namespace platform
