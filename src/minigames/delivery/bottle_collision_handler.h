// Delivery: a thrown bottle's collisions. For now it carries its events.
#pragma once
#include "platform/component.h"
#include "platform/event.h"
#include "platform/scene_object.h"

class CR_Bottle_CollisionHandler : public platform::Component {
  public:
    // A thrown bottle hit a house (the house's scene object).
    static inline platform::Event<platform::SceneObject*> OnHouseHit;
};
