// Delivery: one house as a target. It remembers whether the truck has passed it (visited) and
// whether goods have landed on it (delivered); once visited, its marker follows it on screen,
// green once delivered. The first delivery scores the level's point and shows the delivered goods
// at the house; later ones score nothing until the house is reset (a level reset, or its tile
// laid again).
#pragma once
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"
#include "platform/ui/picture.h"

namespace platform {
class Image;
}
class Spawner;

class CR_HouseTarget : public platform::Component {
  public:
    // Tunables: the marker's template (a UI image) and the world point above the house that the
    // marker follows.
    platform::Template TargetImagePrefab;
    platform::Handle<platform::SceneObject> TargetImagePos;
    // The marker's picture once delivered with colour-safe judgement on (none: it only turns
    // green), so a delivered house reads by shape too.
    platform::Picture deliveredSprite;

    // Found / made at creation.
    platform::Handle<Spawner> spawner;
    platform::Handle<platform::Image> targetImage;

    platform::Picture markerSprite;  // the marker's own picture, noted when it is made

    bool isVisited = false;
    bool isdelivered = false;

    // Goods entered the house `house`: scores when it is this house and not yet delivered.
    void BottleDelivered(platform::SceneObject* house);
    // Not visited, not delivered, the marker white and hidden, the delivered goods taken back.
    void ResetHouseTarget();

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(platform::Collider& other) override;
};
