// SCE_Level4, Harvest: the steady frame while the field streams past the machine. The machine
// drives straight in the middle lane, harvesting the wheat it meets (a point, a burst); tiles and
// lines are recycled behind it. The objective is raised out of reach so the field streams for the
// whole run; a level lost on an obstacle is reopened outside the timing.
#include "core/level/level_manager.h"
#include "scene_bench_support.h"

namespace {

void BM_HarvestStreaming(benchmark::State& state) {
    bench::TimeLevelFrames(state, {"SCE_Level4", "Wheat", 0, 1}, [](int64_t frame) {
        if (frame == 0 && LevelManager::Instance) LevelManager::Instance->ObjectivePoints = 1 << 30;
    });
}
BENCHMARK(BM_HarvestStreaming);

}  // namespace

namespace {

// The field alone: the machine is lifted off the field at the start, so it touches nothing and
// only the streaming of tiles and lines is timed.
void BM_HarvestFieldOnly(benchmark::State& state) {
    bench::TimeLevelFrames(state, {"SCE_Level4", "Wheat", 0, 1}, [](int64_t frame) {
        if (frame != 0 || !LevelManager::Instance) return;
        if (platform::SceneObject* machine = LevelManager::Instance->playerRef())
            machine->transform().SetPosition(platform::Vec3(0, 50, 0));
    });
}
BENCHMARK(BM_HarvestFieldOnly);

}  // namespace
