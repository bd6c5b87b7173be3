// SCE_Level5, Plant: the steady frame while the ground streams under the tractor and the player
// plants: a hold at the screen centre for 1 s, then a lift for 1 s, over and over. Tiles, strips
// and vegetables are recycled. The objective is raised out of reach so the ground streams until
// the seeds run out; the level is then reopened outside the timing.
#include "core/level/level_manager.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "scene_bench_support.h"

namespace {

void BM_PlantStreaming(benchmark::State& state) {
    using platform::Input;
    const platform::Vec2 centre(platform::Screen::width() / 2.0f,
                                platform::Screen::height() / 2.0f);
    bench::TimeLevelFrames(state, {"SCE_Level5", "Vegetables", 0, 1}, [centre](int64_t frame) {
        if (frame == 0 && LevelManager::Instance) LevelManager::Instance->ObjectivePoints = 1 << 30;
        const int64_t t = frame % 120;
        if (t == 0) Input::Down(0, centre);
        if (t == 60) Input::Up(0);
    });
}
BENCHMARK(BM_PlantStreaming);

// The ground alone: no finger on the screen, so no seeds are spent and the level never ends.
void BM_PlantGroundOnly(benchmark::State& state) {
    bench::TimeLevelFrames(state, {"SCE_Level5", "Vegetables", 0, 1}, [](int64_t) {});
}
BENCHMARK(BM_PlantGroundOnly);

}  // namespace
