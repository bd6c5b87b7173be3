// Cost of one physics step, and the heap allocations made per step: a busy level of 300 colliders
// (200 solid boxes on a grid, 50 trigger boxes among them, 50 bodies with box colliders resting on
// a ground box, of which 10 keep sliding through the triggers), and a level-like mix at 5, 50 and
// 200 bodies.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/runtime.h"
#include "support/frame_loop.h"

using namespace platform;

namespace {
// Keeps its body sliding to and fro along x.
class Shuttle : public Component {
  public:
    Rigidbody* body = nullptr;

  protected:
    void OnFixedUpdate() override {
        // Pushed on every step: friction would stop it otherwise.
        Vec3 p = transform().position();
        if (p.x > 40) heading_ = -4;
        if (p.x < 0) heading_ = 4;
        body->velocity.x = heading_;
    }

  private:
    float heading_ = 4;
};

void BuildScene() {
    Runtime::Reset();
    Runtime& rt = Runtime::Get();
    BuildScope scope;
    SceneObject* ground = rt.CreateObject("Ground");
    ground->transform().SetPosition({20, -0.5f, 20});
    ground->AddComponent<BoxCollider>(Vec3(0), Vec3(60, 1, 60));
    for (int i = 0; i < 199; ++i) {
        SceneObject* o = rt.CreateObject("Block");
        o->transform().SetPosition(
            {static_cast<float>(i % 20) * 2, 5, static_cast<float>(i / 20) * 4});
        o->AddComponent<BoxCollider>();
    }
    for (int i = 0; i < 50; ++i) {
        SceneObject* o = rt.CreateObject("Zone");
        o->transform().SetPosition(
            {static_cast<float>(i % 10) * 4, 0.5f, static_cast<float>(i / 10) * 8 + 2});
        o->AddComponent<BoxCollider>(Vec3(0), Vec3(1.5f))->isTrigger = true;
    }
    for (int i = 0; i < 50; ++i) {
        SceneObject* o = rt.CreateObject("Crate");
        o->transform().SetPosition(
            {static_cast<float>(i % 10) * 4 + 1, 0.4f, static_cast<float>(i / 10) * 8 + 2});
        o->AddComponent<BoxCollider>(Vec3(0), Vec3(0.8f));
        auto* body = o->AddComponent<Rigidbody>();
        if (i < 10) {
            body->velocity.x = 4;
            o->AddComponent<Shuttle>()->body = body;
        }
    }
}
}  // namespace

static void BM_PhysicsStep(benchmark::State& state) {
    BuildScene();
    // Frames of 0.02 s: exactly one physics step each, with the shuttles' step hooks.
    bench::TimeFrames(state, 0.02f, 500, "allocs_per_step");  // warm up to steady state first
    state.counters["colliders"] = static_cast<double>(PhysicsWorld::Get().colliders().size());
    state.counters["overlaps"] = PhysicsWorld::Get().overlapCount();
    Runtime::Reset();
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

namespace {
// A level-like scene around `bodies` dynamic bodies: a floor, four walls and a static pillar per
// five bodies, stacks of up to five crates dropped from a little height (at rest once warmed
// up), one body in ten shuttling along its own lane through triggers (two, and one more per
// twenty bodies), and nothing else awake.
void BuildMix(int bodies) {
    Runtime::Reset();
    Runtime& rt = Runtime::Get();
    BuildScope scope;
    const int shuttles = std::max(1, bodies / 10);
    const int stacked = bodies - shuttles;
    const int columns = (stacked + 4) / 5;
    const int perRow = 6;
    const float depth = 4.0f * static_cast<float>((columns + perRow - 1) / perRow) + 8;
    const float width = 44;
    SceneObject* floor = rt.CreateObject("Floor");
    floor->transform().SetPosition({width / 2 - 2, -0.5f, depth / 2 - 2 * shuttles - 2});
    floor->AddComponent<BoxCollider>(Vec3(0), Vec3(width + 4, 1, depth + 4 * shuttles + 8));
    const Vec3 centre = floor->transform().position();
    for (int w = 0; w < 4; ++w) {
        SceneObject* o = rt.CreateObject("Wall");
        bool alongX = w < 2;
        float side = w % 2 ? 1.0f : -1.0f;
        Vec3 half = Vec3(width + 4, 0, depth + 4 * shuttles + 8) * 0.5f;
        o->transform().SetPosition(
            centre + (alongX ? Vec3(0, 1.5f, side * half.z) : Vec3(side * half.x, 1.5f, 0)));
        o->AddComponent<BoxCollider>(
            Vec3(0), alongX ? Vec3(2 * half.x, 3, 0.5f) : Vec3(0.5f, 3, 2 * half.z));
    }
    for (int c = 0; c < columns; ++c) {
        float x = 3.0f + 6.0f * static_cast<float>(c % perRow);
        float z = 4.0f + 4.0f * static_cast<float>(c / perRow);
        for (int k = 0; k < 5 && c * 5 + k < stacked; ++k) {
            SceneObject* o = rt.CreateObject("Crate");
            o->transform().SetPosition({x, 0.6f + 1.1f * static_cast<float>(k), z});
            o->AddComponent<BoxCollider>();
            o->AddComponent<Rigidbody>();
        }
        if (c % 5 == 0) {
            SceneObject* p = rt.CreateObject("Pillar");
            p->transform().SetPosition({x + 3, 1, z});
            p->AddComponent<BoxCollider>(Vec3(0), Vec3(0.8f, 2, 0.8f));
        }
    }
    for (int s = 0; s < shuttles; ++s) {
        float z = -2.0f - 2.0f * static_cast<float>(s);
        SceneObject* o = rt.CreateObject("Cart");
        o->transform().SetPosition({1 + static_cast<float>(s % 7) * 5, 0.4f, z});
        o->AddComponent<BoxCollider>(Vec3(0), Vec3(0.8f));
        auto* body = o->AddComponent<Rigidbody>();
        body->velocity.x = 4;
        o->AddComponent<Shuttle>()->body = body;
    }
    const int triggers = 2 + bodies / 20;
    for (int t = 0; t < triggers; ++t) {
        SceneObject* o = rt.CreateObject("Zone");
        float z = -2.0f - 2.0f * static_cast<float>(t % shuttles);
        o->transform().SetPosition({5 + static_cast<float>(t * 13 % 35), 0.5f, z});
        o->AddComponent<BoxCollider>(Vec3(0), Vec3(1.5f))->isTrigger = true;
    }
}
}  // namespace

// Steady steps of the mixed scene for 5, 50 and 200 bodies (10 s of warm-up: the stacks rest).
static void BM_PhysicsMix(benchmark::State& state) {
    BuildMix(static_cast<int>(state.range(0)));
    bench::TimeFrames(state, 0.02f, 500, "allocs_per_step");
    state.counters["colliders"] = static_cast<double>(PhysicsWorld::Get().colliders().size());
    state.counters["overlaps"] = PhysicsWorld::Get().overlapCount();
    int moving = 0;
    for (const Rigidbody* b : PhysicsWorld::Get().bodies()) moving += b->speed() > 0.01f;
    state.counters["moving"] = moving;
    Runtime::Reset();
}
BENCHMARK(BM_PhysicsMix)->Arg(5)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
