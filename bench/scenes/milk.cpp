// SCE_Level2, Fill the Milk: the steady frame while the player pours (a hold at the screen centre
// for 2 s, then a lift for 1 s while the next bottle rides in, over and over).
#include "platform/input.h"
#include "platform/screen.h"
#include "scene_bench_support.h"

namespace {

void BM_FillTheMilkPouring(benchmark::State& state) {
    using platform::Input;
    const platform::Vec2 centre(platform::Screen::width() / 2.0f,
                                platform::Screen::height() / 2.0f);
    bench::TimeLevelFrames(state, {"SCE_Level2", "Milk", 0, 2}, [centre](int64_t frame) {
        const int64_t t = frame % 180;
        if (t == 0) Input::Down(0, centre);
        if (t == 120) Input::Up(0);
    });
}
BENCHMARK(BM_FillTheMilkPouring);

}  // namespace
