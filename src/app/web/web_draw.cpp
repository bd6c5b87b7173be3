#include "app/web/web_draw.h"

#include <emscripten/html5.h>

#include <memory>

#include "platform/gl/gl_backend.h"
#include "platform/log.h"
#include "platform/render/renderer.h"

namespace webapp {
namespace {
struct Drawing {
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    platform::gl::GlRenderBackend* backend = nullptr;  // owned by the renderer
    bool drawn = false;
};
Drawing& D() {
    static Drawing d;
    return d;
}
void Presented(void*) {
    D().drawn = true;
}
int SamplesFor(int width, int height) {
    // Multisampling multiplies the fill work of every pixel: phones with big screens get fewer
    // samples (their pixels are small enough that edges stay smooth).
    const long long pixels = static_cast<long long>(width) * height;
    if (pixels <= 1200000) return 4;
    if (pixels <= 2200000) return 2;
    return 0;
}
}  // namespace

bool StartDrawing(int width, int height) {
    Drawing& d = D();
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;  // WebGL2 = GLES 3
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.depth = true;
    attributes.antialias = false;  // the backend draws into its own multisampled target
    d.context = emscripten_webgl_create_context("#canvas", &attributes);
    if (d.context <= 0) {
        platform::Log::Warning("Render: this browser gives no WebGL2 context; nothing is drawn");
        return false;
    }
    emscripten_webgl_make_context_current(d.context);
    auto gl = std::make_unique<platform::gl::GlRenderBackend>();
    if (!gl->ok()) {
        platform::Log::Error("Render: WebGL2 cannot run the game's drawing (" + gl->error() + ")");
        return false;
    }
    gl->SetOutput(0, width, height);
    gl->LimitSamples(SamplesFor(width, height));
    gl->SetPresent(Presented, nullptr);
    d.backend = gl.get();
    platform::render::Renderer::SetBackend(std::move(gl));
    return true;
}

void Resize(int width, int height) {
    if (!D().backend) return;
    D().backend->SetOutput(0, width, height);
    D().backend->LimitSamples(SamplesFor(width, height));
}

bool FrameDrawn() {
    return D().drawn;
}

int Samples() {
    return D().backend ? D().backend->samples() : 0;
}

}  // namespace webapp
