/*
 * Extends the road through one cursor, currentTileEndPos, which holds where the next tile begins.
 * A truck entering a tile's trigger raises an event that does not say which tile it was, and the
 * manager answers by laying one more tile at the cursor. `tiles` keeps the laying order, so its
 * front is the tile to recycle.
 */
#include "minigames/delivery/tile.h"

#include "core/level/ui_manager.h"
#include "minigames/delivery/house_manager.h"
#include "minigames/delivery/player_movement.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "shared/object_pooling.h"

float CR_Tile::GetEndTileZ() const {
    const platform::SceneObject* end = endTilePos.get();
    return end ? end->transform().position().z : transform().position().z;
}

void CR_Tile::OnTriggerEnter(platform::Collider& other) {
    if (other.gameObject()->GetComponent<CR_PlayerMovement>()) OnPlayerOnMiddleTile.Raise();
}

void Level1_TileManager::OnCreate() {
    tiles.reserve(32);  // more than the road's pool: laying a tile never allocates
    tilePool = GetComponentInChildren<ObjectPooling>();
    ResetCurrentTileEndPos();
    SubscribeUntilDisable(CR_Tile::OnPlayerOnMiddleTile, &Level1_TileManager::SpawnNewTile);
    SubscribeUntilDisable(UIManager::OnLevelReset, &Level1_TileManager::ResetMap);
}

void Level1_TileManager::OnStart() {
    GenerateInitialMap();
}

void Level1_TileManager::ResetCurrentTileEndPos() {
    currentTileEndPos = platform::Vec3(0, transform().position().y, 0);
}

void Level1_TileManager::GenerateInitialMap() {
    for (int32_t i = 0; i < initialTiles; ++i) SpawnNewTile();
}

bool Level1_TileManager::SpawnTileFromPool() {
    ObjectPooling* pool = tilePool.get();
    platform::SceneObject* tileObject = pool ? pool->GetObject() : nullptr;
    if (!tileObject) return false;
    CR_Tile* tile = tileObject->GetComponent<CR_Tile>();
    if (!tile) {
        // A pool of something else than road tiles: give it back so it is not lost, lay nothing.
        if (!warnedEmpty_)
            platform::Log::Warning("Level1_TileManager: a pooled tile has no CR_Tile");
        warnedEmpty_ = true;
        return false;
    }
    tileObject->SetActive(true);
    tileObject->transform().SetPosition(currentTileEndPos);
    // Read after the tile is placed, as the end marker's z is a world position. A tile laid at z =
    // 0 whose marker sits 50 ahead moves the cursor to 50, and the next one moves it to 100. The
    // houses come after the placing too, since their row starts from a world z.
    currentTileEndPos.z = tile->GetEndTileZ();
    if (HouseManager* houses = tileObject->GetComponent<HouseManager>()) houses->SpawnHouses();
    tiles.emplace_back(tile);
    return true;
}

void Level1_TileManager::SpawnNewTile() {
    if (SpawnTileFromPool()) return;
    // Every pooled tile is on the road: the one farthest behind moves to the front.
    while (!tiles.empty() && !tiles.front())
        tiles.erase(tiles.begin());  // destroyed behind our back
    if (tiles.empty()) {
        if (!warnedEmpty_)
            platform::Log::Warning("Level1_TileManager: the tile pool is empty; no road is laid");
        warnedEmpty_ = true;
        return;
    }
    CR_Tile* oldest = tiles.front().get();
    tiles.erase(tiles.begin());
    // The return has to come first: the pool had no tile to give, and this frees one for the retry
    // below.
    if (ObjectPooling* pool = tilePool.get()) pool->ReturnObject(oldest->gameObject());
    SpawnTileFromPool();
}

void Level1_TileManager::ResetMap() {
    tiles.clear();
    if (ObjectPooling* pool = tilePool.get()) pool->ReturnAllObjects();
    // The cursor goes back before a tile is laid, or the new road would begin where the old one
    // ended.
    ResetCurrentTileEndPos();
    for (int32_t i = 0; i < initialTiles; ++i) SpawnNewTile();
}
