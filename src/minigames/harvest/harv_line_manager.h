// Harvest: one field tile's grid of 14 rows by 3 lanes. Each generation gives the tile's lines
// back to their pools and fills every cell anew with a wheat line, an obstacle or nothing; the
// first three rows never hold an obstacle, a row holds at most two, and after a row with two the
// lane left open is kept free of obstacles in the next row, so the machine can always pass.
// The chance of an obstacle grows with every generation by the objective's completed runs.
//
// Positions of the cells are local to the tile: lanes at x = -4, 0, +4, row i at z = 10 i.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/scene_object.h"

class ObjectPooling;

class HARV_LineManager : public platform::Component {
  public:
    // Shared by every tile.
    static constexpr float linesLateralOffset = 4;  // x distance between neighbouring lanes
    static constexpr float tileLenght = 140;        // length of a tile along z
    static constexpr float lineLenght = 10;         // length of a row along z
    static constexpr float maxLinesPerTile = tileLenght / lineLenght;  // rows per tile (14)

    using Row = std::array<platform::Handle<platform::SceneObject>, 3>;

    // Tunables.
    platform::Handle<platform::SceneObject> endTilePos;  // the far end of the tile
    float wheatProbability = 0.65f;                      // chance that a cell holds wheat
    // Chance that a cell holds an obstacle (the start value); raised by every generation.
    float obstacleProbability = 0;
    // Raise of obstacleProbability per completed run of the objective, per generation.
    float difficultyByLevel = 0.08f;
    platform::Handle<ObjectPooling> wheatLinePool;
    platform::Handle<ObjectPooling> obstacleLinePool;
    // Every lane holds an obstacle somewhere in rows 3 to everyLaneObstacleBy of each tile (-1:
    // no such rule). After the random rows are drawn, a lane without one gets one in a row of
    // that stretch where it keeps the field passable (at most two obstacles in a row, the lane
    // kept free after a row of two stays free). So a player who never steers meets an obstacle in
    // every tile, whatever the draws, while one who steers sees each coming 12 s ahead.
    int32_t everyLaneObstacleBy = -1;

    // The grid, made at creation; an empty slot holds none.
    std::vector<Row> lines;

    // Empties the grid and fills it anew.
    void GenerateNewLines();
    // The same as GenerateNewLines.
    void ResetTile() { GenerateNewLines(); }

    // Shows `newLine`, makes it a child of the tile at cell (i, j) and stores it there.
    void SpawnLine(platform::SceneObject* newLine, int i, int j);
    // Gives a line back to the wheat pool when it carries HARV_WheatLine, else to the obstacles.
    void ReturnLineToCorrectPool(platform::SceneObject* line);
    // The tile-local position of cell (i, j).
    platform::Vec3 GetWorldPosFromIndex(int i, int j) const;
    // The first lane of `lastLine` that is empty or holds wheat (on the line or below it); -1
    // when every lane holds something else.
    int32_t GetLastColWIthNoObstacle(const Row& lastLine) const;

  protected:
    bool IsObstacle(size_t row, int lane) const;
    int Obstacles(size_t row) const;
    // The lane left free in a row of two obstacles (-1 otherwise).
    int FreeLane(size_t row) const;
    void EveryLaneMeetsAnObstacle();

    void OnCreate() override;
};
