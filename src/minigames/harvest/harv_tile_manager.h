// Harvest: streams the field tiles towards the harvest machine while the level runs and lays the
// field afresh on a level reset. The tiles come from the ObjectPooling on the manager's own object
// and each carries a HARV_LineManager; the pool must hold at least initialTiles tiles. One per
// Harvest level scene.
#pragma once
#include "minigames/field/tile_streamer.h"
#include "minigames/harvest/harv_line_manager.h"
#include "shared/object_pooling.h"

class HARV_TileManager : public FieldTileStreamer<HARV_LineManager, ObjectPooling> {
  protected:
    using Streamer = FieldTileStreamer<HARV_LineManager, ObjectPooling>;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void FillNewTile(HARV_LineManager& tile) override { tile.GenerateNewLines(); }
    // A tile going back keeps its new lines, hidden, until it is laid again.
    void RefillReturningTile(HARV_LineManager& tile) override { tile.GenerateNewLines(); }
    platform::Vec3 FieldOrigin() const override { return platform::Vec3(0); }
};
