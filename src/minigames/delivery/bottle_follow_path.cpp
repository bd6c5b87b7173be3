/*
 * Plays a throw by turning elapsed time into an index on a copied list of points. FollowThePath
 * takes the first step itself, OnUpdate takes the later ones, and Step ends the flight and raises
 * OnPathCompleted.
 */
#include "minigames/delivery/bottle_follow_path.h"

#include <algorithm>
#include <cmath>

#include "minigames/delivery/bottle_collision_handler.h"
#include "platform/time.h"

void CR_Bottle_FollowPath::OnCreate() {
    path_.reserve(32);  // an aiming line's points: a throw copies them without allocating
    colhandler = GetComponent<CR_Bottle_CollisionHandler>();
}

void CR_Bottle_FollowPath::FollowThePath(const std::vector<platform::Vec3>& positions,
                                         float shotTime) {
    if (!isActiveAndEnabled() || positions.empty()) return;
    path_.assign(positions.begin(), positions.end());
    shotTime_ = shotTime;
    flying_ = true;
    // Marks this frame as stepped, so an OnUpdate later in the same frame does not add its delta
    // time twice.
    lastStepFrame_ = platform::Time::frameCount();
    if (!Step()) flying_ = false;
}

void CR_Bottle_FollowPath::OnUpdate() {
    if (!flying_ || lastStepFrame_ == platform::Time::frameCount()) return;
    lastStepFrame_ = platform::Time::frameCount();
    if (!Step()) flying_ = false;
}

bool CR_Bottle_FollowPath::Step() {
    // Tested before time is added, so the step that reaches shotTime_ still shows the last point
    // and the next one ends the flight. With 11 points and a 1 s shot, 0.26 s gives 2.6, hence
    // index 3.
    if (currentTime < shotTime_) {
        currentTime += platform::Time::deltaTime();
        const float s = shotTime_ > 0 ? std::clamp(currentTime / shotTime_, 0.0f, 1.0f) : 1.0f;
        // Nearest point index, a half going to the even neighbour (the default rounding mode).
        const float at = static_cast<float>(path_.size() - 1) * s;
        const size_t index = std::min(static_cast<size_t>(std::nearbyint(at)), path_.size() - 1);
        transform().SetPosition(path_[index]);
        return true;
    }
    currentTime = 0;
    flying_ = false;
    const bool delivered = colhandler && colhandler->isDelivered;
    OnPathCompleted.Raise(gameObject(), delivered);
    return false;
}
