/*
 * Creates pooled copies, finds free ones and puts used ones back, working on a handle list that
 * the calling pool owns. The caller supplies the test for being free, and nothing is marked as
 * taken: an object changes state only when it or, for HierarchyFree, an ancestor is shown or
 * hidden. PutBack is the common last step of both ways of returning objects.
 */
#include "shared/pool_ops.h"

#include "platform/random.h"

namespace pool_ops {

bool OwnFree(const platform::SceneObject& o) {
    return !o.activeSelf();
}

bool HierarchyFree(const platform::SceneObject& o) {
    return !o.activeInHierarchy();
}

platform::SceneObject* MakeCopy(const platform::Template& prefab, platform::SceneObject* owner) {
    platform::SceneObject* copy = platform::Runtime::Get().Spawn(prefab, nullptr, platform::Vec3(0),
                                                                 platform::QuatIdentity());
    if (!copy) return nullptr;
    copy->transform().SetParent(owner, true);
    copy->SetActive(false);
    return copy;
}

namespace {
bool IsFree(const platform::Handle<platform::SceneObject>& h, FreeTest isFree) {
    // A destroyed object's handle gives null, so it is never offered as free.
    const platform::SceneObject* o = h.get();
    return o && isFree(*o);
}
}  // namespace

platform::SceneObject* PickFree(const Objects& objects, FreeTest isFree) {
    bool anyFree = false;
    for (const auto& h : objects) {
        if (IsFree(h, isFree)) {
            anyFree = true;
            break;
        }
    }
    // Without this exit the drawing loop below would never end when every object is in use.
    if (!anyFree) return nullptr;
    // Uniform over the free objects: draw over the whole list until a free one comes up. The walk
    // above guarantees that one will.
    const int count = static_cast<int>(objects.size());
    for (;;) {
        // Fewer free objects mean more draws: with 1 free out of 4, each draw succeeds one time in
        // four, so it takes 4 draws on average.
        const auto& h = objects[static_cast<size_t>(platform::Random::Range(0, count))];
        if (IsFree(h, isFree)) return h.get();
    }
}

std::vector<platform::SceneObject*> FirstFree(const Objects& objects, int32_t numObjects,
                                              FreeTest isFree) {
    std::vector<platform::SceneObject*> out;
    for (const auto& h : objects) {
        // Testing before adding means that a numObjects of zero or less gives an empty list.
        if (static_cast<int32_t>(out.size()) >= numObjects) break;
        if (IsFree(h, isFree)) out.push_back(h.get());
    }
    return out;
}

void PutBack(platform::SceneObject& o, platform::SceneObject* owner) {
    o.transform().SetParent(owner, true);
    o.SetActive(false);
}

void ReturnOne(const Objects& objects, platform::SceneObject* g, platform::SceneObject* owner) {
    if (!g) return;
    for (const auto& h : objects) {
        platform::SceneObject* o = h.get();
        // The flag test makes a second return of the same object do nothing, so a hidden object is
        // not moved back under the owner.
        if (o == g && o->activeSelf()) {
            PutBack(*o, owner);
            return;
        }
    }
}

void ReturnInUse(const Objects& objects, FreeTest isFree, platform::SceneObject* owner) {
    // By index: hiding runs the objects' disable hooks, which may refill the pool.
    for (size_t i = 0; i < objects.size(); ++i) {
        platform::SceneObject* o = objects[i].get();
        // IsFree would not do here: it is also false for a destroyed object, which would then be
        // taken as in use and dereferenced.
        if (o && !isFree(*o)) PutBack(*o, owner);
    }
}

}  // namespace pool_ops
