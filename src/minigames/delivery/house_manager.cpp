/*
 * Lays a row of pooled houses along z, each on a random side of the road and turned towards it.
 * SpawnHouses can be called again: it hands the previous row back to the pool before drawing the
 * new one.
 */
#include "minigames/delivery/house_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "minigames/delivery/house_target.h"
#include "platform/log.h"
#include "platform/random.h"
#include "shared/object_pooling_random_prefab.h"

void HouseManager::OnCreate() {
    housePool = GetComponent<ObjectPoolingRandomPrefab>();
    // The clamp matters because a negative count cast to size_t would ask for an enormous reserve.
    houses.reserve(static_cast<size_t>(std::max(housesToSpawn, 0)));
}

void HouseManager::SpawnHouses() {
    ObjectPoolingRandomPrefab* pool = housePool.get();
    if (!houses.empty()) {
        if (pool) pool->ReturnAllObjects();
        houses.clear();
    }
    const float y = transform().position().y;
    const float startZ =
        StartSpawnPos ? StartSpawnPos->transform().position().z : transform().position().z;
    for (int32_t i = 0; i < housesToSpawn; ++i) {
        platform::SceneObject* house = pool ? pool->GetObject() : nullptr;
        // A missing pool ends here as well as an exhausted one. Houses already placed stay, and
        // the flag keeps later shortfalls from logging again.
        if (!house) {
            if (!warnedEmpty_)
                platform::Log::Warning("HouseManager: the house pool is empty; the tile has " +
                                       std::to_string(i) + " of " + std::to_string(housesToSpawn) +
                                       " houses");
            warnedEmpty_ = true;
            return;
        }
        house->SetActive(true);
        // r exactly 0.5 stands on the -x side.
        const float x = platform::Random::Value() > 0.5f ? distanceToRoad : -distanceToRoad;
        // With startZ 5 and a spacing of 10, houses stand at z 5, 15 and 25, whichever side each
        // one drew.
        const platform::Vec3 at(x, y, startZ + distanceBetweenHouses * static_cast<float>(i));
        house->transform().SetPosition(at);
        // Facing the road: a house at +x looks along -x and one at -x along +x.
        if (x != 0) house->transform().LookAt(at + platform::Vec3(x > 0 ? -1.0f : 1.0f, 0, 0));
        if (CR_HouseTarget* target = house->GetComponentInChildren<CR_HouseTarget>(true))
            target->ResetHouseTarget();
        houses.emplace_back(house);
    }
}
