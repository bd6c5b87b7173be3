// The renderer's cost per frame on the fresh farm at 1080 x 1920: building the draw list from the
// scene, and (in the window build, with a display) submitting it through the GLES 3 backend. The
// same for the harvest level before its play button (its wheat field: many renderers of a few
// meshes, drawn as instances).
// The backend's mipmap question (texels per pixel of every textured command) on the same frame.
// Counters: draw calls, triangles, heap allocations per frame (goal 0), and for the GL rows the
// frame including the driver's own work (glFinish) as a second figure.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "content/build_list.h"
#include "core/coins/coin_balance.h"
#include "core/save/game_progress.h"
#include "core/save/persistent_data.h"
#include "platform/data_folder.h"
#include "platform/random.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture_footprint.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "platform/services/fake_ads.h"
#include "support/alloc_counter.h"
#ifdef FARMSTEAD_GL
#include <GLES3/gl3.h>
#include <GLFW/glfw3.h>

#include "app/window/hidden_gl.h"
#endif

using namespace platform;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

void OpenScene(const char* scene) {
    Runtime::Reset();
    Random::Seed(1);
    auto dir = std::filesystem::temp_directory_path() / "farmstead-bench-render";
    std::filesystem::remove_all(dir);
    DataFolder::SetPath(dir.string());
    AdNetwork::Use(std::make_shared<FakeAdNetwork>());
    Screen::SetSize(1080, 1920);
    content::RegisterScenes();
    Runtime::Get().LoadSceneNow(scene);
    for (int i = 0; i < 120; ++i) Runtime::Get().Frame(kFrame);
}
void OpenFarm() {
    OpenScene("SCE_Home");
}

void DrawList(benchmark::State& state, const char* scene) {
    OpenScene(scene);
    render::DrawList list;
    render::BuildDrawList(list);  // warm the scratch storage
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        render::BuildDrawList(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) /
                                         static_cast<double>(state.iterations());
    state.counters["commands"] = static_cast<double>(list.commands.size());
    state.counters["triangles"] = list.triangleCount();
}
void BM_FarmDrawList(benchmark::State& state) {
    DrawList(state, "SCE_Home");
}
void BM_HarvestDrawList(benchmark::State& state) {
    DrawList(state, "SCE_Level4");
}
BENCHMARK(BM_FarmDrawList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HarvestDrawList)->Unit(benchmark::kMicrosecond);

// The backend's mipmap question for every textured command of the frame at 1:1: what a frame
// pays at most while none of its pictures has been drawn shrunk yet (once one has, its chain is
// built and it is asked no more).
void BM_FarmTextureFootprint(benchmark::State& state) {
    OpenFarm();
    render::DrawList list;
    render::BuildDrawList(list);
    int asked = 0, triangles = 0;
    for (auto _ : state) {
        asked = triangles = 0;
        float most = 0;
        for (const render::DrawCommand& c : list.commands) {
            if (c.kind != render::DrawCommand::Kind::Triangles || c.picture == 0) continue;
            most = std::max(most, render::MaxTexelsPerPixel(list, c, 1080, 1920, 128, 128));
            ++asked;
            triangles += static_cast<int>(c.vertexCount / 3);
        }
        benchmark::DoNotOptimize(most);
    }
    state.counters["commands_asked"] = asked;
    state.counters["triangles_asked"] = triangles;
}
BENCHMARK(BM_FarmTextureFootprint)->Unit(benchmark::kMicrosecond);

#ifdef FARMSTEAD_GL
app::window::HiddenGl& Context() {
    return app::window::SharedHiddenGl();
}

// Draw list plus submission; `finish` waits for the device too (on a software rasteriser that
// is the whole frame's CPU work, ours and the driver's).
void SceneGl(benchmark::State& state, const char* scene, bool finish) {
    if (!Context().backend) {
        state.SkipWithError(("no GL: " + Context().why).c_str());
        return;
    }
    OpenScene(scene);
    gl::GlRenderBackend& backend = *Context().backend;
    render::DrawList list;
    for (int i = 0; i < 3; ++i) {  // uploads and targets made before timing
        render::BuildDrawList(list);
        backend.Submit(list);
        glFinish();
    }
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        render::BuildDrawList(list);
        backend.Submit(list);
        if (finish) glFinish();
    }
    if (!finish) glFinish();
    state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) /
                                         static_cast<double>(state.iterations());
    state.counters["draw_calls"] = backend.stats().drawCalls;
    state.counters["triangles"] = backend.stats().triangles;
    state.counters["samples"] = backend.samples();
}
void BM_FarmGlSubmit(benchmark::State& state) {
    SceneGl(state, "SCE_Home", false);
}
void BM_FarmGlFrameFinished(benchmark::State& state) {
    SceneGl(state, "SCE_Home", true);
}
void BM_HarvestGlSubmit(benchmark::State& state) {
    SceneGl(state, "SCE_Level4", false);
}
void BM_HarvestGlFrameFinished(benchmark::State& state) {
    SceneGl(state, "SCE_Level4", true);
}
BENCHMARK(BM_FarmGlSubmit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FarmGlFrameFinished)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HarvestGlSubmit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HarvestGlFrameFinished)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
