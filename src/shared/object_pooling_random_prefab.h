// A pool whose copies are each drawn at random from several template objects, filled once at
// creation. Unlike ObjectPooling it counts an object as free when it is not active in the
// hierarchy (a shown copy under a hidden parent is free) when handing objects out and when giving
// them all back; giving one back still looks at the object's own flag.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

class ObjectPoolingRandomPrefab : public platform::Component {
  public:
    std::vector<platform::Template> ObjectPrefabs;  // the templates drawn from
    int32_t amountToPool = 0;                       // how many copies the pool makes

    // The pooled objects, in creation order (entries read as none once destroyed).
    const std::vector<platform::Handle<platform::SceneObject>>& Objects() const { return objects_; }

    // One template drawn uniformly from ObjectPrefabs (an empty template when there is none).
    const platform::Template& GetRandomPrefab() const;
    // A free object (not active in the hierarchy), each with equal chance; none when none is free.
    platform::SceneObject* GetObject() const;
    // At most `numObjects` free objects, the first ones in pool order (a new list).
    std::vector<platform::SceneObject*> GetSomeObjects(int32_t numObjects) const;
    // Gives `g` back when it is in this pool and its own flag is on.
    void ReturnObject(platform::SceneObject* g);
    // Gives back every object that is active in the hierarchy.
    void ReturnAllObjects();

  protected:
    void OnCreate() override;

  private:
    std::vector<platform::Handle<platform::SceneObject>> objects_;
};
