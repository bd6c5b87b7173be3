/*
 * Draws a template separately for each copy while filling the pool, then passes HierarchyFree to
 * the shared pool_ops walks that hand out objects or give them all back.
 */
#include "shared/object_pooling_random_prefab.h"

#include "platform/random.h"
#include "shared/pool_ops.h"

void ObjectPoolingRandomPrefab::OnCreate() {
    objects_ = {};
    for (int32_t i = 0; i < amountToPool; ++i) {
        if (platform::SceneObject* copy = pool_ops::MakeCopy(GetRandomPrefab(), gameObject()))
            objects_.emplace_back(copy);
    }
}

const platform::Template& ObjectPoolingRandomPrefab::GetRandomPrefab() const {
    // The function returns a reference, so the empty template has to outlive the call. MakeCopy
    // yields nothing for it, and OnCreate then adds no entry.
    static const platform::Template kNone;
    if (ObjectPrefabs.empty()) return kNone;
    const int index = platform::Random::Range(0, static_cast<int>(ObjectPrefabs.size()));
    return ObjectPrefabs[static_cast<size_t>(index)];
}

platform::SceneObject* ObjectPoolingRandomPrefab::GetObject() const {
    return pool_ops::PickFree(objects_, &pool_ops::HierarchyFree);
}

std::vector<platform::SceneObject*> ObjectPoolingRandomPrefab::GetSomeObjects(
    int32_t numObjects) const {
    return pool_ops::FirstFree(objects_, numObjects, &pool_ops::HierarchyFree);
}

void ObjectPoolingRandomPrefab::ReturnObject(platform::SceneObject* g) {
    // ReturnOne tests the object's own flag, so a shown copy under a hidden parent can be given
    // back here, although ReturnAllObjects passes over it as already free.
    pool_ops::ReturnOne(objects_, g, gameObject());
}

void ObjectPoolingRandomPrefab::ReturnAllObjects() {
    pool_ops::ReturnInUse(objects_, &pool_ops::HierarchyFree, gameObject());
}
