// Cost of one physics step in a busy level: 300 colliders (200 solid boxes on a grid, 50 trigger
// boxes among them, 50 bodies with box colliders resting on a ground box, of which 10 keep sliding
// through the triggers), and the heap allocations made per step.
#include <benchmark/benchmark.h>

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

BENCHMARK_MAIN();
