// One hidden 64 x 64 window per process with a current GLES 3 context and the game's GL backend
// on it, for the programs that draw off screen (the renderer benchmark, the screenshot tests).
// Made on first use and kept until the process ends; without a display or a GLES 3 context the
// backend is null and `why` says what is missing.
#pragma once
#include <memory>
#include <string>

#include "app/window/gl_context.h"
#include "platform/gl/gl_backend.h"

namespace app::window {

struct HiddenGl {
    GLFWwindow* window = nullptr;
    std::unique_ptr<platform::gl::GlRenderBackend> backend;
    std::string why;
};

inline HiddenGl& SharedHiddenGl() {
    static HiddenGl* g = [] {
        auto* gl = new HiddenGl;
        if (InitGlfw(gl->why) && (gl->window = OpenGlWindow(64, 64, "hidden", false, gl->why))) {
            gl->backend = std::make_unique<platform::gl::GlRenderBackend>();
            if (!gl->backend->ok()) gl->why = gl->backend->error(), gl->backend.reset();
        }
        return gl;
    }();
    return *g;
}

}  // namespace app::window
