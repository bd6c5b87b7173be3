/*
 * Fills a tile's grid by random draws, taking wheat and obstacle lines from two pools and giving
 * old ones back according to the component they carry. GenerateNewLines replaces the cells one by
 * one; then, if the rule is on, EveryLaneMeetsAnObstacle adds obstacles to lanes that drew none.
 * All of them share `lines`, which OnCreate must size before the first generation.
 */
#include "minigames/harvest/harv_line_manager.h"

#include <algorithm>
#include <cmath>

#include "core/level/level_manager.h"
#include "minigames/harvest/harv_line.h"
#include "platform/random.h"
#include "shared/object_pooling.h"

void HARV_LineManager::OnCreate() {
    // 140 / 10 gives 14 rows. Rounding instead of truncating keeps the last row if other lengths
    // give a quotient just under a whole number.
    lines.assign(static_cast<size_t>(std::lround(maxLinesPerTile)), Row{});
    // Room for a full tile of lines (three a row), so laying them does not allocate.
    transform().ReserveChildren(transform().childCount() + 3 * static_cast<int>(lines.size()));
}

void HARV_LineManager::GenerateNewLines() {
    // The raised chance is stored back, so it builds up over this tile's generations, including
    // those of a reset. From 0 with two completed runs it goes 0.16, 0.32, then stops at 0.35, the
    // share that wheat at 0.65 leaves.
    obstacleProbability =
        std::clamp(obstacleProbability +
                       difficultyByLevel * static_cast<float>(LevelManager::timesLevelCompleted),
                   0.0f, 1.0f - wheatProbability);
    int32_t barred = -1;  // the lane kept free of obstacles in this row
    for (size_t i = 0; i < lines.size(); ++i) {
        Row& row = lines[i];
        int obstacles = 0;
        for (int c = 0; c < 3; ++c) {
            // The old line goes back before the draw, so its pool has it free again for the new
            // one.
            if (platform::SceneObject* old = row[c].get()) {
                ReturnLineToCorrectPool(old);
                row[c].reset();
            }
            const float r = platform::Random::Value();
            platform::SceneObject* line = nullptr;
            // One draw decides the cell: with wheat at 0.65 and obstacles at 0.16, 0.5 gives
            // wheat, 0.7 an obstacle and 0.9 nothing. An obstacle that the row may not take leaves
            // the cell empty, not wheat.
            if (r <= wheatProbability) {
                line = wheatLinePool ? wheatLinePool->GetObject() : nullptr;
            } else if (obstacles <= 1 && i >= 3 && c != barred &&
                       r <= wheatProbability + obstacleProbability) {
                if (++obstacles == 2) barred = GetLastColWIthNoObstacle(row);
                line = obstacleLinePool ? obstacleLinePool->GetObject() : nullptr;
            } else {
                continue;
            }
            if (line) SpawnLine(line, static_cast<int>(i), c);
        }
        if (obstacles <= 1) barred = -1;
    }
    // Runs after the whole grid is drawn because it also looks at neighbouring rows. Values below
    // 3 switch it off, as rows 0 to 2 take no obstacles.
    if (everyLaneObstacleBy >= 3) EveryLaneMeetsAnObstacle();
}

bool HARV_LineManager::IsObstacle(size_t row, int lane) const {
    // Rows past the end count as free, which lets callers ask about the row after the last.
    if (row >= lines.size()) return false;
    platform::SceneObject* line = lines[row][static_cast<size_t>(lane)].get();
    return line && line->GetComponent<HARV_ObstacleLine>();
}

int HARV_LineManager::Obstacles(size_t row) const {
    int n = 0;
    for (int c = 0; c < 3; ++c) n += IsObstacle(row, c) ? 1 : 0;
    return n;
}

int HARV_LineManager::FreeLane(size_t row) const {
    if (Obstacles(row) != 2) return -1;
    for (int c = 0; c < 3; ++c)
        if (!IsObstacle(row, c)) return c;
    return -1;
}

// Lanes are served in turn on the live grid, so an obstacle added for lane 0 already counts in the
// checks for lane 1. A lane with no suitable row, or an empty obstacle pool, stays as drawn.
void HARV_LineManager::EveryLaneMeetsAnObstacle() {
    const size_t first = 3;
    const size_t last = std::min(static_cast<size_t>(everyLaneObstacleBy), lines.size() - 1);
    for (int c = 0; c < 3; ++c) {
        bool met = false;
        for (size_t i = first; i <= last; ++i) met = met || IsObstacle(i, c);
        if (met) continue;
        // Rows where an obstacle in lane c keeps the field passable.
        size_t candidates[16];
        // Rows 3 to 13 give at most 11 candidates, so the 16 slots are enough for a 14-row tile.
        int n = 0;
        for (size_t i = first; i <= last && n < 16; ++i) {
            if (Obstacles(i) >= 2) continue;
            if (i > 0 && FreeLane(i - 1) == c) continue;  // the lane kept free after a row of two
            if (Obstacles(i) == 1) {
                // The row becomes a row of two: its free lane must stay free in the next row.
                int free = -1;
                for (int k = 0; k < 3; ++k)
                    if (k != c && !IsObstacle(i, k)) free = k;
                // With an obstacle in lane 0 and c = 1, lane 2 would be the only way through, so
                // the row is refused if the next row blocks lane 2.
                if (IsObstacle(i + 1, free)) continue;
            }
            candidates[n++] = i;
        }
        if (n == 0) continue;
        const size_t row = candidates[platform::Random::Range(0, n)];
        platform::SceneObject* obstacle =
            obstacleLinePool ? obstacleLinePool->GetObject() : nullptr;
        // The obstacle is fetched before the cell is cleared, so an empty pool leaves the wheat
        // there standing.
        if (!obstacle) continue;
        if (platform::SceneObject* old = lines[row][static_cast<size_t>(c)].get()) {
            ReturnLineToCorrectPool(old);
            lines[row][static_cast<size_t>(c)].reset();
        }
        SpawnLine(obstacle, static_cast<int>(row), c);
    }
}

// Overwrites the slot, so a line already in the cell must have been returned first.
void HARV_LineManager::SpawnLine(platform::SceneObject* newLine, int i, int j) {
    if (!newLine || i < 0 || static_cast<size_t>(i) >= lines.size() || j < 0 || j > 2) return;
    newLine->SetActive(true);
    newLine->transform().SetParent(gameObject(), true);
    newLine->transform().SetLocalPosition(GetWorldPosFromIndex(i, j));
    lines[static_cast<size_t>(i)][static_cast<size_t>(j)] = newLine;
}

void HARV_LineManager::ReturnLineToCorrectPool(platform::SceneObject* line) {
    if (!line) return;
    ObjectPooling* pool =
        line->GetComponent<HARV_WheatLine>() ? wheatLinePool.get() : obstacleLinePool.get();
    if (pool) pool->ReturnObject(line);
}

platform::Vec3 HARV_LineManager::GetWorldPosFromIndex(int i, int j) const {
    const float x = j == 0 ? -linesLateralOffset : j == 1 ? 0.0f : linesLateralOffset;
    return {x, transform().position().y, lineLenght * static_cast<float>(i)};
}

int32_t HARV_LineManager::GetLastColWIthNoObstacle(const Row& lastLine) const {
    for (int32_t c = 0; c < 3; ++c) {
        platform::SceneObject* line = lastLine[static_cast<size_t>(c)].get();
        if (!line || line->GetComponentInChildren<HARV_WheatLine>(true)) return c;
    }
    return -1;
}
