#include "content/build_list.h"

#include <string>

#include "content/scenes.h"
#include "platform/runtime.h"

namespace content {
namespace {

// Level scene number -> its builder. A level without a row here is built as a stand-in; each
// mini-game adds its own row when its scene lands.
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

}  // namespace

void RegisterScenes() {
    platform::Runtime& rt = platform::Runtime::Get();
    rt.RegisterScene(kBootScene, BuildBootScene);
    rt.RegisterScene(kHomeScene, BuildHomeScene);
    for (int n = 1; n <= kLevelScenes; ++n) {
        const std::string name = "SCE_Level" + std::to_string(n);
        void (*build)() = nullptr;
        for (const LevelRow& row : kLevelTable)
            if (row.number == n) build = row.build;
        if (build)
            rt.RegisterScene(name, build);
        else
            rt.RegisterScene(name, [n] { BuildStandInLevelScene(n); });
    }
}

}  // namespace content
