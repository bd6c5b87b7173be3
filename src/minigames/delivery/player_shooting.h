// Delivery: the truck's load and its throws. At the play button the truck is loaded with the
// level's objective plus `packagesCanMiss` items, scattered in the cargo area of the truck's
// upgrade level; a touch picks one at random, the lift throws it along the aiming line. When a
// flight ends, an item that entered no house costs one health; when the last item's flight ends
// and the objective is not reached, the level is lost.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/scene_object.h"

class CR_PlayerVisuals;
class CrossRoad_PlayerAim;

class CrossRoad_PlayerShooting : public platform::Component {
  public:
    // The item picked at the last touch.
    platform::Handle<platform::SceneObject> bottleToShot;

    // Tunables.
    // Child k carries a collider whose world bounds are the cargo area at upgrade level k.
    platform::Handle<platform::SceneObject> SpawnsByUpgradeLevel;
    float shotTime = 1;           // seconds of flight
    int32_t packagesCanMiss = 3;  // spare items beyond the objective

    int32_t packagesToDeliver = 0;  // items loaded at the play button, set on the first frame

    platform::Handle<CR_PlayerVisuals> visuals;
    platform::Handle<CrossRoad_PlayerAim> playerAim;
    // Items still carried.
    std::vector<platform::Handle<platform::SceneObject>> packages;
    int shownLeft_ = -1;  // the count the counter shows (-1: not yet shown)

    // Shows the goods still carried on the level's counter when their number changes.
    void OnUpdate() override;

    // A carried item at random (none when nothing is left), now `bottleToShot`.
    platform::SceneObject* SelectBottleToShot();
    // Throws `bottleToShot` along `linePositions`.
    void Shoot(const std::vector<platform::Vec3>& linePositions);
    // Settles a finished flight.
    void RemoveBottle(platform::SceneObject* bottle, bool isDelivered);
    // Loads the items (the play button).
    void SpawnBottles();
    // Destroys every item, carried or in flight (a level reset).
    void ResetBottles();
    // Items thrown whose flight has not ended yet.
    int inFlight() const { return static_cast<int>(thrown_.size()); }

  protected:
    void OnCreate() override;
    void OnStart() override;

  private:
    platform::Vec3 SpawnPoint() const;

    std::vector<platform::Handle<platform::SceneObject>> thrown_;
};
