/*
 * Marks a thrown item delivered and raises OnHouseHit whenever it enters a collider whose own
 * object carries a CR_HouseTarget.
 */
#include "minigames/delivery/bottle_collision_handler.h"

#include "minigames/delivery/house_target.h"
#include "platform/physics/collider.h"

void CR_Bottle_CollisionHandler::OnTriggerEnter(platform::Collider& other) {
    platform::SceneObject* house = other.gameObject();
    if (!house->GetComponent<CR_HouseTarget>()) return;
    isDelivered = true;
    OnHouseHit.Raise(house);
}
