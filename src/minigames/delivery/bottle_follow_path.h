// Delivery: a thrown item's flight. The item jumps from point to point of the aiming line it was
// thrown along (it is not interpolated between them): point index round((m - 1) * t / shotTime)
// in the frame at flight time t. The first step runs when the flight starts, then one per frame;
// when the flight time is up the item has rested one frame on the last point and the flight
// ends with OnPathCompleted. Stepped by the item's own frame hook rather than a coroutine, so a
// throw allocates nothing; disabling the item stops it, like a routine.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/scene_object.h"

class CR_Bottle_CollisionHandler;

class CR_Bottle_FollowPath : public platform::Component {
  public:
    // A flight ended: the item and whether it entered a house.
    static inline platform::Event<platform::SceneObject*, bool> OnPathCompleted;

    float currentTime = 0;                                    // seconds flown so far
    platform::Handle<CR_Bottle_CollisionHandler> colhandler;  // found at creation

    // Starts the flight along `positions` (world points) lasting `shotTime` seconds.
    void FollowThePath(const std::vector<platform::Vec3>& positions, float shotTime);
    bool flying() const { return flying_; }

  protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { flying_ = false; }

  private:
    // One step of the flight; false once it has ended.
    bool Step();

    std::vector<platform::Vec3> path_;
    float shotTime_ = 1;
    bool flying_ = false;
    int64_t lastStepFrame_ = -1;
};
