// A GLFW window with a current GLES 3 context, made the same way for the visible window and the
// screenshot tool's hidden one. Tries the native context API, then EGL.
#pragma once
#include <string>

struct GLFWwindow;

namespace app::window {

// Initialises GLFW once; false with a one-line reason when there is no display.
bool InitGlfw(std::string& why);
// Null with a one-line reason when no GLES 3 context can be made.
GLFWwindow* OpenGlWindow(int width, int height, const char* title, bool visible, std::string& why);

}  // namespace app::window
