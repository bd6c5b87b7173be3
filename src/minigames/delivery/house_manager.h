// Delivery: the row of houses on one road tile. Each time its tile is laid, the houses are taken
// from the tile's own pool of house copies (drawn from several house templates) and stood at a
// fixed spacing along the tile, each on a side of the road chosen at random and facing the road.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/scene_object.h"

class ObjectPoolingRandomPrefab;

class HouseManager : public platform::Component {
  public:
    // Tunables.
    int32_t housesToSpawn = 10;
    // Its world z is where the first house stands.
    platform::Handle<platform::SceneObject> StartSpawnPos;
    float distanceToRoad = 10;         // world x of every house from the road's centre line
    float distanceBetweenHouses = 30;  // z spacing of consecutive houses

    // The pool of houses on the same object, found at creation.
    platform::Handle<ObjectPoolingRandomPrefab> housePool;
    // The houses standing on this tile now.
    std::vector<platform::Handle<platform::SceneObject>> houses;

    // Takes the tile's houses back and stands a fresh row.
    void SpawnHouses();

  protected:
    void OnCreate() override;

  private:
    bool warnedEmpty_ = false;  // an exhausted house pool is reported once per tile
};
