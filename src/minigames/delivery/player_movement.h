// Delivery: the truck drives itself down the road (its own +z) while the level runs, faster the
// more often the objective has been completed: speed + speedByLevel * completed runs * speed,
// capped at maxSpeed. Its presence marks an object as the Delivery player for the road tiles.
#pragma once
#include "platform/component.h"
#include "platform/handle.h"

namespace platform {
class Rigidbody;
}

class CR_PlayerMovement : public platform::Component {
  public:
    // Tunables.
    float speed = 10;           // world units per second; the level's speed from the first frame
    float speedByLevel = 0.1f;  // fraction of the base speed added per completed run
    float maxSpeed = 15;        // world units per second

    platform::Handle<platform::Rigidbody> rb;  // found at creation; the truck is moved, not pushed

    // One frame of motion.
    void MovePlayer();
    // Back to the start of the road, at the height its look stands at.
    void ResetPlayer();

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};
