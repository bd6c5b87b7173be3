// The delivery truck: its look per upgrade level (mesh, height, dust position) and its departure
// into the delivery level: a spin with a hop (1 s), a nudge forward (0.15 s), then the drive
// along its route (1 s), 2.15 s in all, with dust behind it.
#pragma once
#include <vector>

#include "farm/home_vehicle.h"
#include "platform/media/particle_system.h"
#include "platform/tween/tween.h"

class DeliveryTruck : public HomeVehicle {
  public:
    float jumpAmount = 2;                                    // hop height, world units
    platform::Handle<platform::SceneObject> animTransforms;  // its children: the route points
    std::vector<platform::MeshHandle> Upgrades;  // the model's mesh per level (its length: levels)
    platform::Handle<platform::ParticleSystem> dustParticles;               // started at departure
    std::vector<platform::Handle<platform::SceneObject>> dustParticlesPos;  // dust at levels 0-2
    std::vector<platform::Vec3> animPath;  // the route, built when the departure starts

    void DoGoToNextLevelAnim(const std::string& name) override;
    // The departure's tween sequence (inactive before the departure).
    platform::tween::Sequence departure() const { return departure_; }

  protected:
    void RepresentData() override;
    void SetPos() override;
    int GetMaxLevelUpgrade() override { return static_cast<int>(Upgrades.size()); }

  private:
    platform::tween::Sequence departure_;
};
