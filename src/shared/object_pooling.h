// A pool of copies of one template object, made once when the pool is created and never grown.
// A pooled object is in use while its own flag is on (shown) and free while it is off (hidden);
// the pool keeps no other record. Taking an object does not show it (the caller does); giving it
// back moves it under the pool's object, keeping its world position, and hides it.
//
// The pool owns its copies for the life of its object: they stay its children except while a
// user has moved them elsewhere. Users keep plain references and give them back to the same pool.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

class ObjectPooling : public platform::Component {
  public:
    platform::Template ObjectPrefab;  // what every copy is made from
    int32_t amountToPool = 0;         // how many copies a fill makes

    // The pooled objects, in creation order (entries read as none once destroyed).
    const std::vector<platform::Handle<platform::SceneObject>>& Objects() const { return objects_; }

    // Fills the pool afresh: `amountToPool` copies of `ObjectPrefab` at the world origin, hidden,
    // under the pool's object. Runs at creation; may run again after the tunables change, in which
    // case the earlier copies stay where they are, outside the pool's control.
    void Spawn();
    // A free object, each free one with equal chance, hidden and where it was left; none when
    // every object is in use.
    platform::SceneObject* GetObject() const;
    // At most `numObjects` free objects, the first ones in pool order (a new list).
    std::vector<platform::SceneObject*> GetSomeObjects(int32_t numObjects) const;
    // Gives `g` back; nothing when it is not in this pool or already free.
    void ReturnObject(platform::SceneObject* g);
    // Gives back every object in use; free ones stay untouched wherever they are.
    void ReturnAllObjects();

  protected:
    void OnCreate() override;

  private:
    std::vector<platform::Handle<platform::SceneObject>> objects_;
};
