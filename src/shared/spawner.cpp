/*
 * Hands out objects from the pool found at creation and notes each one in a list. Spawn takes,
 * places and then shows an object; the two despawn calls pass the giving back to the pool, and
 * without a pool nothing is spawned or returned.
 */
#include "shared/spawner.h"

void Spawner::OnCreate() {
    objectsSpawned.reserve(16);
    pool = GetComponent<ObjectPooling>();
}

void Spawner::Spawn() {
    ObjectPooling* p = pool.get();
    platform::SceneObject* o = p ? p->GetObject() : nullptr;
    if (!o) return;  // an exhausted pool: nothing to place
    // Listed even when there is no spawn point, in which case the object is shown where it was
    // left.
    objectsSpawned.emplace_back(o);
    if (platform::SceneObject* point = spawnPoint.get())
        o->transform().SetPosition(point->transform().position());
    // Showing is what marks the object as in use: left hidden, it could be handed out again by the
    // next GetObject. It comes after the move so that the object never shows at its old place.
    o->SetActive(true);
}

void Spawner::DeSpawn(platform::SceneObject* gobject) {
    if (ObjectPooling* p = pool.get()) p->ReturnObject(gobject);
}

void Spawner::DeSpawnAll() {
    // This covers everything in use in the pool, including objects taken from it other than
    // through Spawn.
    if (ObjectPooling* p = pool.get()) p->ReturnAllObjects();
    objectsSpawned.clear();
}
