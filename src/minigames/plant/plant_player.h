// Plant: the planting tractor, standing at the origin while the ground scrolls under it.
// - PLANT_PlayerPlant drops one vegetable at most every plantRate seconds while a finger is held
//   and the level runs; each costs a seed of ammunition; one dropped over a strip grows back to
//   full size, raises dust and scores a point, one over grass stays squashed. It tracks the
//   strips and the tile under the tractor through the tractor's trigger volume.
// - PLANT_PlayerVisuals picks the level's vegetable by the objective's completed runs.
// - PLANT_PlayerVFXController runs the tractor's planting effects while a finger is held.
// - PLANT_PlayerController brings the tractor back to the origin on a level reset.
#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/media/particle_system.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

class ObjectPooling;

class PLANT_PlayerVisuals : public platform::Component {
  public:
    // The vegetable template of this level, chosen on the first frame.
    platform::Template objectToPlant;
    // Tunable: three vegetable templates, used in turn as the objective is completed.
    std::vector<platform::Template> vegetablesPrefabs;

    // Element (timesLevelCompleted mod 3) of vegetablesPrefabs, or an empty template when there
    // is no such element.
    platform::Template SelectVegetablePrefab() const;

  protected:
    void OnStart() override { objectToPlant = SelectVegetablePrefab(); }
};

class PLANT_PlayerPlant : public platform::Component {
  public:
    static constexpr int kVegetablesInPool = 40;
    static constexpr int kMostVegetablesInPool = 400;
    // A seed dropped off the field strips (wasted), at the world point it fell.
    static inline platform::Event<platform::Vec3> OnSeedWasted;

    // The vegetables to drop: a pool on the tractor made at the first level start (see
    // SetUpPlants). Read by PLANT_Flowers to give vegetables back.
    platform::Handle<ObjectPooling> plantPool;
    platform::Handle<platform::ParticleSystem> dustVFX;  // tunable: the puff over a strip
    // Tunable: seconds between drops while holding. The time a frame runs past a drop counts
    // towards the next one, so a hold drops 1 / plantRate vegetables a second at any frame rate
    // (a drop that waited for whole frames and started again from 0 dropped 10 a second at
    // 30 Hz, 8.6 at 60 and 9.2 at 120 with the default).
    float plantRate = 0.1f;
    platform::Handle<PLANT_PlayerVisuals> visuals;
    bool playerOverField = false;         // the tractor is over a strip
    bool playerAlreadyOverField = false;  // it entered a second strip before leaving the first
    bool holding = false;                 // the finger is down
    // Seconds towards the next drop: since the last drop attempt less what that drop used. While
    // no finger is held it stops at plantRate (a new hold drops at once, and only once).
    float lastPlant = 0;
    platform::Handle<platform::SceneObject> tileRef;  // the tile under the tractor

    // At a level start: the pool of kVegetablesInPool copies of the level's vegetable.
    void SetUpPlants();
    void ResetPlanting();
    void PlayerHolding() { holding = true; }
    void PlayerRelease() { holding = false; }
    // One drop attempt.
    void Plant();

  protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
};

class PLANT_PlayerVFXController : public platform::Component {
  public:
    // Every particle system on the tractor and below, found at creation.
    std::vector<platform::Handle<platform::ParticleSystem>> vfxs;

    void PlayPlantingVFX();
    void StopPlantingVFX();
    void ResetVFX() { StopPlantingVFX(); }

  protected:
    void OnCreate() override;
};

class PLANT_PlayerController : public platform::Component {
  public:
    // Back to the origin.
    void ResetPlayer();

  protected:
    void OnCreate() override;
};
