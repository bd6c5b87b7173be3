// The walks shared by the two object pools. A pool keeps no list of free objects: whether a
// pooled object is free is read from its activation, in one of two senses that the pools choose
// per operation (its own flag, or its activation in the hierarchy). Objects that have been
// destroyed behind the pool's back count as neither free nor in use. None of these allocate.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/handle.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

namespace pool_ops {

using Objects = std::vector<platform::Handle<platform::SceneObject>>;
// Whether a live pooled object counts as free.
using FreeTest = bool (*)(const platform::SceneObject&);

// Free: the object's own flag is off.
bool OwnFree(const platform::SceneObject& o);
// Free: the object is not active in the hierarchy (its own flag or an ancestor's is off).
bool HierarchyFree(const platform::SceneObject& o);

// One copy of `prefab` at the world origin with no rotation, made a child of `owner` keeping its
// world position, rotation and scale, and hidden. None when the template is empty (the runtime
// logs it).
platform::SceneObject* MakeCopy(const platform::Template& prefab, platform::SceneObject* owner);

// A free object chosen uniformly among the free ones (a walk for the first free object, then
// uniform draws over the whole list until one is free), or none when no object is free.
platform::SceneObject* PickFree(const Objects& objects, FreeTest isFree);

// At most `numObjects` free objects, the first ones in list order.
std::vector<platform::SceneObject*> FirstFree(const Objects& objects, int32_t numObjects,
                                              FreeTest isFree);

// Moves `o` under `owner` keeping its world position, and hides it.
void PutBack(platform::SceneObject& o, platform::SceneObject* owner);

// Gives back the first element that is `g` and has its own flag on; nothing otherwise.
void ReturnOne(const Objects& objects, platform::SceneObject* g, platform::SceneObject* owner);

// Gives back every element that is in use (not free in the sense of `isFree`).
void ReturnInUse(const Objects& objects, FreeTest isFree, platform::SceneObject* owner);

}  // namespace pool_ops
