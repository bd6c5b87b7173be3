// SCE_Level1, Delivery: the steady frame while the road streams and goods fly. The objective has
// 20 completed runs behind it, so the truck drives at its top speed and needs 25 deliveries: a
// level lasts long enough for the road to recycle its tiles many times. The driver plays like a
// player who aims at every house as the truck comes level with it: finger down, a full push of
// the joystick to the house's side, a lift four frames later; each item flies for a second.
#include <cmath>
#include <vector>

#include "minigames/delivery/house_target.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "scene_bench_support.h"
#include "shared/object_pooling.h"
#include "shared/object_pooling_random_prefab.h"

namespace {
using platform::Handle;

// 30 s of driving before the timing starts: every pooled tile has been laid once and the first
// one recycled (the physics and render lists have grown to the whole road).
constexpr int kWarmup = 1800;
using platform::SceneObject;

struct Player {
    Handle<SceneObject> truck;
    std::vector<Handle<CR_HouseTarget>> houses;  // every pooled house, found when a level opens
    Handle<CR_HouseTarget> aimedAt;
    int64_t throwStart = -1;
    float side = 1;

    // Walks the road's pools once per level (no allocation: the list keeps its room).
    void Find() {
        houses.clear();
        truck = platform::Runtime::Get().Find("Player");
        SceneObject* road = platform::Runtime::Get().Find("Road");
        auto* tiles = road ? road->GetComponent<ObjectPooling>() : nullptr;
        if (!tiles) return;
        for (const auto& tile : tiles->Objects())
            if (auto* pool = tile ? tile->GetComponent<ObjectPoolingRandomPrefab>() : nullptr)
                for (const auto& house : pool->Objects())
                    if (auto* target = house ? house->GetComponent<CR_HouseTarget>() : nullptr)
                        houses.emplace_back(target);
    }

    void Drive(int64_t frame) {
        using platform::Input;
        if (frame == 0) {
            Find();
            throwStart = -1;
        }
        const platform::Vec2 start(platform::Screen::width() * 0.5f,
                                   platform::Screen::height() * 0.2f);
        if (throwStart >= 0) {
            const int64_t t = frame - throwStart;
            if (t == 1) Input::Move(0, start + platform::Vec2(side * 300.0f, 0));
            if (t == 4) {
                Input::Up(0);
                throwStart = -1;
            }
            return;
        }
        SceneObject* player = truck.get();
        if (!player) return;
        const float z = player->transform().position().z;
        for (const auto& h : houses) {
            CR_HouseTarget* target = h.get();
            if (!target || target == aimedAt.get() || target->isdelivered ||
                !target->gameObject()->activeInHierarchy())
                continue;
            const platform::Vec3 at = target->transform().position();
            if (at.z - z < -1.5f || at.z - z > 0.5f) continue;
            aimedAt = target;
            side = at.x > 0 ? 1.0f : -1.0f;
            throwStart = frame;
            Input::Down(0, start);
            return;
        }
    }
};

void BM_DeliveryDriveAndThrow(benchmark::State& state) {
    static Player player;
    player.houses.reserve(64);
    bench::TimeLevelFrames(
        state, {"SCE_Level1", "Wheat", 20, 1}, [](int64_t frame) { player.Drive(frame); }, kWarmup);
}
BENCHMARK(BM_DeliveryDriveAndThrow);

// The road alone while the player aims: one finger held down from the start, circling the stick
// slowly, so the aiming line is redrawn every physics step and nothing is thrown.
void BM_DeliveryDriveAndAim(benchmark::State& state) {
    bench::TimeLevelFrames(
        state, {"SCE_Level1", "Wheat", 20, 1},
        [](int64_t frame) {
            using platform::Input;
            const platform::Vec2 start(platform::Screen::width() * 0.5f,
                                       platform::Screen::height() * 0.2f);
            if (frame == 0) Input::Down(0, start);
            const float a = static_cast<float>(frame) * 0.05f;
            Input::Move(0, start + platform::Vec2(std::cos(a), std::sin(a)) * 120.0f);
        },
        kWarmup);
}
BENCHMARK(BM_DeliveryDriveAndAim);

}  // namespace
