/*
 * Fills a list of handles with hidden copies and leaves searching and returning to pool_ops,
 * passing OwnFree so that a copy's own flag decides whether it is free.
 */
#include "shared/object_pooling.h"

#include "shared/pool_ops.h"

void ObjectPooling::OnCreate() {
    Spawn();
}

void ObjectPooling::Spawn() {
    objects_ = {};
    for (int32_t i = 0; i < amountToPool; ++i) {
        // A copy that could not be made is skipped, so the pool can hold fewer than amountToPool
        // objects.
        if (platform::SceneObject* copy = pool_ops::MakeCopy(ObjectPrefab, gameObject()))
            objects_.emplace_back(copy);
    }
}

platform::SceneObject* ObjectPooling::GetObject() const {
    // The object still counts as free until the caller shows it, so a second call before that can
    // return the same one.
    return pool_ops::PickFree(objects_, &pool_ops::OwnFree);
}

std::vector<platform::SceneObject*> ObjectPooling::GetSomeObjects(int32_t numObjects) const {
    return pool_ops::FirstFree(objects_, numObjects, &pool_ops::OwnFree);
}

void ObjectPooling::ReturnObject(platform::SceneObject* g) {
    pool_ops::ReturnOne(objects_, g, gameObject());
}

void ObjectPooling::ReturnAllObjects() {
    pool_ops::ReturnInUse(objects_, &pool_ops::OwnFree, gameObject());
}
