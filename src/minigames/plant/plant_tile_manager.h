// Plant: streams the ground tiles under the tractor while the level runs, at a speed that grows
// with the objective's completed runs, and lays the ground afresh on a level reset. The tiles are
// drawn at random from the ObjectPoolingRandomPrefab on the manager's own object; each carries a
// PLANT_LineManager. The pool must hold at least initialTiles tiles. One per Plant level scene.
#pragma once
#include "minigames/field/tile_streamer.h"
#include "minigames/plant/plant_field.h"
#include "shared/object_pooling_random_prefab.h"

class PLANT_TileManager : public FieldTileStreamer<PLANT_LineManager, ObjectPoolingRandomPrefab> {
  public:
    PLANT_TileManager() { initialTiles = 4; }

    // Tunable: fraction of the base speed added per completed run of the objective, up to maxSpeed.
    float difficultByLevel = 0.1f;
    // The level's speed never goes above this (units per second): uncapped, a hundred runs made
    // the ground pass at 55 units a second, faster than a drop every 7/60 s can follow a strip.
    float maxSpeed = 1e9f;
    // The level's speed after `completedRuns` runs (negative counts read as none).
    static float LevelSpeed(float base, float perRun, int completedRuns, float maxSpeed);

  protected:
    using Streamer = FieldTileStreamer<PLANT_LineManager, ObjectPoolingRandomPrefab>;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    // A tile's old strips and vegetables go back and new strips are placed.
    void FillNewTile(PLANT_LineManager& tile) override { tile.ResetTile(); }
    void RefillReturningTile(PLANT_LineManager& tile) override { tile.ResetTile(); }
    platform::Vec3 FieldOrigin() const override;
};
