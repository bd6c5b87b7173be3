// SCE_Level6, Scarecrow: the steady frame while a part is dragged and others fall. The finger
// picks up each new part in turn, carries it a unit above the ground to one side, away from the
// scarecrow, and lets go there after a second; the next part is picked up while the last one
// falls, over and over, so the level never ends (no part ever comes within reach of its place).
#include <array>

#include "platform/automation/runner.h"
#include "platform/handle.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "scene_bench_support.h"

namespace {

void BM_ScarecrowDragWhileOthersFall(benchmark::State& state) {
    using platform::Input;
    constexpr int64_t kCycle = 66;  // frames per part: 60 dragged, 6 until the next pick-up
    constexpr std::array<const char*, 5> kParts = {"NewHat", "NewHead", "NewShirt", "NewSkirt",
                                                   "NewArms"};
    std::array<platform::Handle<platform::SceneObject>, kParts.size()> parts;
    platform::Vec2 from(0);
    bench::TimeLevelFrames(state, {"SCE_Level6", "Apples", 0, 0}, [&](int64_t frame) {
        if (frame == 0)  // the level was (re)opened
            for (size_t i = 0; i < kParts.size(); ++i)
                parts[i] = platform::Runtime::Get().Find(kParts[i]);
        const int64_t t = frame % kCycle;
        const int64_t n = frame / kCycle;
        if (t == 0) {
            // Where the next part lies now (looked at when it is picked up, as a player does).
            platform::SceneObject* part = parts[static_cast<size_t>(n) % kParts.size()].get();
            auto at = part ? platform::automation::ScreenPointOf(*part) : std::nullopt;
            from = at ? *at : platform::Vec2(0);
            if (at) Input::Down(0, from);
        } else if (t <= 60 && Input::touchCount() > 0) {
            // To a quarter of the way in from one side or the other, a third of the way up: a
            // unit above the ground and well away from the scarecrow.
            const platform::Vec2 to(
                static_cast<float>(platform::Screen::width()) * (n % 2 ? 0.25f : 0.75f),
                static_cast<float>(platform::Screen::height()) * 0.35f);
            if (t < 60)
                Input::Move(0, from + (to - from) * (static_cast<float>(t) / 59.0f));
            else
                Input::Up(0);
        }
    });
}
BENCHMARK(BM_ScarecrowDragWhileOthersFall);

}  // namespace
