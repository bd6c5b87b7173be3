#include "platform/render/renderer.h"

#include "platform/runtime.h"

namespace platform::render {
namespace {
struct State {
    std::unique_ptr<RenderBackend> backend = std::make_unique<HeadlessRenderBackend>();
    DrawList list;
    bool installed = false;
};
State& S() {
    static auto* s = new State;  // never destroyed, like the runtime
    return *s;
}
}  // namespace

RenderBackend& Renderer::backend() {
    return *S().backend;
}

void Renderer::SetBackend(std::unique_ptr<RenderBackend> backend) {
    Install();
    S().backend = backend ? std::move(backend) : std::make_unique<HeadlessRenderBackend>();
}

HeadlessRenderBackend* Renderer::headless() {
    return dynamic_cast<HeadlessRenderBackend*>(S().backend.get());
}

void Renderer::RenderFrame() {
    State& s = S();
    if (!s.backend->wantsFrames()) {
        s.backend->Submit(s.list);
        return;
    }
    // A scene loaded at the end of this frame is drawn from its first frame on, once its
    // components have set it up (hidden panels hidden): the screen keeps the frame before.
    if (Runtime::Get().sceneAwaitsFirstFrame()) return;
    BuildDrawList(s.list);
    s.backend->Submit(s.list);
}

const DrawList& Renderer::lastList() {
    return S().list;
}

void Renderer::Install() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    Runtime::Systems sys;
    sys.order = SystemOrder::Render;
    sys.render = [] { Renderer::RenderFrame(); };
    sys.reset = [] {
        State& st = S();
        st.backend = std::make_unique<HeadlessRenderBackend>();
        st.list.Clear();
    };
    Runtime::InstallSystem(std::move(sys));
}

}  // namespace platform::render
