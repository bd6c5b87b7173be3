/*
 * Ties scene names to the functions that build them. The level table is checked against the
 * declared level count at compile time, and registration then reads the same table, so a new level
 * needs both a row and a higher count.
 */
#include "content/build_list.h"

#include <iterator>
#include <string>

#include "content/scenes.h"
#include "platform/runtime.h"

namespace content {
namespace {

// Level scene number -> its builder, one row per mini-game, in build-list order (SCE_Level1 first).
struct LevelRow {
    int number;
    void (*build)();
};
constexpr LevelRow kLevelTable[] = {
    {1, BuildDeliveryScene},
    {2, BuildFillTheMilkScene},
    {3, BuildMixTheCheeseScene},
    {4, BuildHarvestScene},
    {5, BuildPlantScene},
    {6, BuildScarecrowScene},
};

// n is the number the next row must carry: rows 1, 2, 4 fail at the third, where n is 3.
constexpr bool RowsNumberedInOrder() {
    int n = 1;
    for (const LevelRow& row : kLevelTable)
        if (row.number != n++) return false;
    return true;
}
static_assert(std::size(kLevelTable) == kLevelScenes && RowsNumberedInOrder(),
              "every level scene 1..kLevelScenes has exactly one row, in order");

}  // namespace

void RegisterScenes() {
    platform::Runtime& rt = platform::Runtime::Get();
    rt.RegisterScene(kBootScene, BuildBootScene);
    rt.RegisterScene(kHomeScene, BuildHomeScene);
    for (const LevelRow& row : kLevelTable)
        rt.RegisterScene("SCE_Level" + std::to_string(row.number), row.build);
}

}  // namespace content
