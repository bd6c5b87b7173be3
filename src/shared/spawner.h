// Places objects from the ObjectPooling on its own scene object at a fixed point, and keeps the
// list of what it handed out until DeSpawnAll.
#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/scene_object.h"
#include "shared/object_pooling.h"

class Spawner : public platform::Component {
  public:
    // Where spawned objects are placed (world position).
    platform::Handle<platform::SceneObject> spawnPoint;
    // The pool on this object, found at creation.
    platform::Handle<ObjectPooling> pool;
    // Every object handed out by Spawn since the last DeSpawnAll (DeSpawn leaves it listed).
    std::vector<platform::Handle<platform::SceneObject>> objectsSpawned;

    // Takes a free object from the pool, places it at the spawn point (rotation and parent
    // unchanged) and shows it. Nothing happens when the pool has no free object.
    void Spawn();
    // Gives `gobject` back to the pool.
    void DeSpawn(platform::SceneObject* gobject);
    // Gives every pooled object back and forgets the spawned list.
    void DeSpawnAll();

  protected:
    void OnCreate() override;
};
