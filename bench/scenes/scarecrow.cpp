// SCE_Level6, Scarecrow: the steady frame while a part is dragged and others fall. The finger
// picks up each new part in turn, carries it high over its own place on the ground (never near
// the scarecrow) and lets go there after a second; the next part is picked up while the last one
// falls back, over and over, so the level never ends.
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
    bench::TimeLevelFrames(state, {"SCE_Level6", "Apples", 0, 0}, [&](int64_t frame) {
        if (frame == 0)  // the level was (re)opened
            for (size_t i = 0; i < kParts.size(); ++i)
                parts[i] = platform::Runtime::Get().Find(kParts[i]);
        const int64_t t = frame % kCycle;
        if (t == 0) {
            // Where the next part lies now (looked at when it is picked up, as a player does).
            platform::SceneObject* part =
                parts[static_cast<size_t>(frame / kCycle) % kParts.size()].get();
            auto at = part ? platform::automation::ScreenPointOf(*part) : std::nullopt;
            if (at) Input::Down(0, *at);
        } else if (t < 60) {
            // Up to 70 % of the screen's height, straight above where it was picked up.
            const platform::Touch& touch = Input::GetTouch(0);
            const float top = 0.7f * static_cast<float>(platform::Screen::height());
            if (Input::touchCount() > 0 && touch.position.y < top)
                Input::Move(0, touch.position + platform::Vec2(0, 20));
        } else if (t == 60 && Input::touchCount() > 0) {
            Input::Up(0);
        }
    });
}
BENCHMARK(BM_ScarecrowDragWhileOthersFall);

}  // namespace
