/*
 * Starts GLFW and opens windows with a current OpenGL ES 3 context. InitGlfw must succeed before
 * OpenGlWindow is called. Its callback keeps GLFW's latest error text in one shared string, which
 * both functions quote in their failure reason.
 */
#include "app/window/gl_context.h"

#include <GLFW/glfw3.h>

#include <cstdlib>

namespace app::window {
namespace {
std::string& LastGlfwError() {
    static std::string error;
    return error;
}
}  // namespace

bool InitGlfw(std::string& why) {
    // The first outcome lasts for the whole process: after a failure, later calls return false
    // without trying again.
    static int state = 0;  // 0 untried, 1 ok, -1 failed
    if (state == 0) {
        // Set before glfwInit so that a failed start leaves its message.
        glfwSetErrorCallback([](int, const char* text) { LastGlfwError() = text ? text : ""; });
        state = glfwInit() ? 1 : -1;
        if (state == 1) std::atexit(glfwTerminate);
    }
    if (state < 0) why = "no display (" + LastGlfwError() + ")";
    return state > 0;
}

GLFWwindow* OpenGlWindow(int width, int height, const char* title, bool visible, std::string& why) {
    for (int api : {GLFW_NATIVE_CONTEXT_API, GLFW_EGL_CONTEXT_API}) {
        // Hints persist between window creations, so each attempt starts from the defaults.
        glfwDefaultWindowHints();
        glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
        glfwWindowHint(GLFW_CONTEXT_CREATION_API, api);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
        glfwWindowHint(GLFW_VISIBLE, visible ? GLFW_TRUE : GLFW_FALSE);
        glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
        glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
        glfwWindowHint(GLFW_DEPTH_BITS, 0);  // frames are drawn offscreen, then copied
        if (GLFWwindow* w = glfwCreateWindow(width, height, title, nullptr, nullptr)) {
            glfwMakeContextCurrent(w);
            return w;
        }
    }
    why = "no OpenGL ES 3 context (" + LastGlfwError() + ")";
    return nullptr;
}

}  // namespace app::window
