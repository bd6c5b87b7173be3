// Delivery: the road. `CR_Tile` is one stretch of road, laid end to end with the others; its
// trigger volume in the middle tells the tile manager that the truck is half-way along, so the
// next tile is laid while the truck still drives on this one. `Level1_TileManager` lays tiles
// from its pool ahead of the truck and, once every pooled tile is on the road, moves the one
// farthest behind to the front, so the road never ends and never grows in memory.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/scene_object.h"

class ObjectPooling;

class CR_Tile : public platform::Component {
  public:
    // The truck reached a tile's trigger volume.
    static inline platform::Event<> OnPlayerOnMiddleTile;

    // Marks the far end of the tile: the next tile starts at its world z (tunable).
    platform::Handle<platform::SceneObject> endTilePos;

    // World z of endTilePos (the tile's own z when it has none).
    float GetEndTileZ() const;

  protected:
    void OnTriggerEnter(platform::Collider& other) override;
};

class Level1_TileManager : public platform::Component {
  public:
    int32_t initialTiles = 3;  // tiles laid when the level opens and after each reset (tunable)

    // The road's tiles, oldest (farthest behind) first: a first-in-first-out queue kept in a
    // vector, so laying and recycling tiles never allocates once it has held the whole pool.
    std::vector<platform::Handle<CR_Tile>> tiles;
    // Where the next tile goes (world position).
    platform::Vec3 currentTileEndPos{0};
    // The first ObjectPooling on the manager's object or below it, found at creation.
    platform::Handle<ObjectPooling> tilePool;

    // Lays one more tile at the end of the road, recycling the oldest tile when the pool has none
    // free.
    void SpawnNewTile();
    // Lays a tile from the pool; false when none is free.
    bool SpawnTileFromPool();
    // The road from scratch: `initialTiles` tiles from z = 0.
    void ResetMap();
    void ResetCurrentTileEndPos();
    void GenerateInitialMap();

  protected:
    void OnCreate() override;
    void OnStart() override;

  private:
    bool warnedEmpty_ = false;  // an unusable pool is reported once
};
