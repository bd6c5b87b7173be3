// The scrolling field under Harvest and Plant: tiles taken from a pool are laid end to end along
// world z, move towards -z at `speed` while the level runs, and the oldest is given back and a
// fresh one laid at the far end once its far end has passed `tileRemovePos`. A level reset gives
// every tile back and lays `initialTiles` fresh ones from the field's origin again.
//
// Each mini-game derives its tile manager from this and says how a tile is filled: `LineManager`
// is the per-tile component that owns the tile's lines and its `endTilePos`; `Pool` is the tile
// pool (ObjectPooling or ObjectPoolingRandomPrefab, both with GetObject and ReturnObject).
// Nothing here allocates while the level runs: `tiles` keeps its capacity from the first lay.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/level/level_manager.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/scene_object.h"
#include "platform/time.h"

template <class LineManager, class Pool>
class FieldTileStreamer : public platform::Component {
  public:
    // Tunables.
    // A tile whose far end has passed this world z is recycled.
    platform::Handle<platform::SceneObject> tileRemovePos;
    int32_t initialTiles = 2;  // tiles laid at start and after a reset
    float speed = 5;           // world units per second

    // The pool of field tiles, on the manager's own object.
    platform::Handle<Pool> tilePool;
    // Tiles on the field, oldest (nearest the player) first.
    std::vector<platform::Handle<LineManager>> tiles;
    // Where the next tile is laid (the far end of the newest tile), and the far end of the oldest.
    platform::Vec3 lastTileEndPos{0};
    platform::Vec3 currentTileEndPos{0};

    // Lays `initialTiles` tiles from lastTileEndPos on.
    void SpawnTiles() {
        for (int32_t n = 0; n < initialTiles; ++n) CreateNewTile();
        if (!tiles.empty() && tiles.front()) currentTileEndPos = EndOf(*tiles.front());
    }

    // One frame of scrolling: every tile moves towards the player, the oldest is recycled once
    // it has passed tileRemovePos.
    void MoveTiles() {
        if (tiles.empty()) return;
        platform::Vec3 forward(0, 0, 1);
        if (LevelManager* level = LevelManager::Instance.get())
            if (platform::SceneObject* player = level->playerRef())
                forward = player->transform().forward();
        const platform::Vec3 step = -(forward * speed * platform::Time::deltaTime());
        for (const auto& t : tiles) {
            if (!t) continue;
            platform::Transform& tr = t->gameObject()->transform();
            tr.SetPosition(tr.position() + tr.TransformDirection(step));
        }
        if (!tiles.front() || !tiles.back()) return;
        currentTileEndPos = EndOf(*tiles.front());
        lastTileEndPos = EndOf(*tiles.back());
        const float removeZ = tileRemovePos ? tileRemovePos->transform().position().z : 0.0f;
        if (currentTileEndPos.z <= removeZ) {
            if (tilePool) tilePool->ReturnObject(tiles.front()->gameObject());
            tiles.erase(tiles.begin());
            CreateNewTile();
        }
    }

    // Takes a tile from the pool, fills it while it is still hidden and lays it at
    // lastTileEndPos. An empty pool (or a tile without its line manager) lays nothing; the first
    // time it happens a warning says so.
    void CreateNewTile() {
        platform::SceneObject* tile = tilePool ? tilePool->GetObject() : nullptr;
        LineManager* lines = tile ? tile->GetComponent<LineManager>() : nullptr;
        if (!lines) {
            if (!warnedEmpty_) {
                warnedEmpty_ = true;
                platform::Log::Warning(gameObject()->name +
                                       (tile ? ": a field tile has no line manager; it is not laid"
                                             : ": no free field tile in the pool; the field "
                                               "goes on without it"));
            }
            return;
        }
        FillNewTile(*lines);
        tile->SetActive(true);
        tile->transform().SetParent(gameObject(), true);
        tile->transform().SetPosition(lastTileEndPos);
        lastTileEndPos = EndOf(*lines);
        tiles.emplace_back(lines);
    }

    // The level starts again: every tile is refilled and given back, and the field is laid anew
    // from its origin.
    void ResetTiles() {
        lastTileEndPos = currentTileEndPos = FieldOrigin();
        for (const auto& t : tiles) {
            if (!t) continue;
            RefillReturningTile(*t);
            if (tilePool) tilePool->ReturnObject(t->gameObject());
        }
        tiles.clear();
        SpawnTiles();
    }

  protected:
    // Fills a tile just taken from the pool (still hidden).
    virtual void FillNewTile(LineManager& tile) = 0;
    // What a reset does to each tile before it goes back to the pool.
    virtual void RefillReturningTile(LineManager& tile) = 0;
    // Where the first tile is laid after a reset.
    virtual platform::Vec3 FieldOrigin() const = 0;

    // Room for every tile the field will hold, so laying tiles never allocates.
    void ReserveTiles() {
        tiles.reserve(static_cast<size_t>(initialTiles > 0 ? initialTiles : 0) + 1);
    }

    static platform::Vec3 EndOf(const LineManager& tile) {
        return tile.endTilePos ? tile.endTilePos->transform().position()
                               : tile.gameObject()->transform().position();
    }

  private:
    bool warnedEmpty_ = false;
};
