// Delivery: a thrown item's collisions. When the item's trigger volume enters a house target, the
// item counts as delivered and the house hears of it; the item flies on and may enter more
// houses.
#pragma once
#include "platform/component.h"
#include "platform/event.h"
#include "platform/scene_object.h"

class CR_Bottle_CollisionHandler : public platform::Component {
  public:
    // A thrown bottle hit a house (the house's scene object).
    static inline platform::Event<platform::SceneObject*> OnHouseHit;

    // The item has entered at least one house (written only here).
    bool isDelivered = false;

  protected:
    void OnCreate() override { isDelivered = false; }
    void OnTriggerEnter(platform::Collider& other) override;
};
