#include "app/window/window_app.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/headless.h"
#include "app/window/gl_context.h"
#include "platform/gl/gl_backend.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/render/renderer.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#ifdef FARMSTEAD_OPENAL
#include "platform/openal/openal_backend.h"
#endif

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace app::window {
namespace {
using platform::Vec2;

// The game is laid out for a 1080-pixel-wide phone: the screen the runtime sees is 1080 wide and
// as tall as the window's shape asks; frames are drawn at the window's own resolution.
constexpr int kPhoneWidth = 1080;
constexpr int kLogicalWidth = 540, kLogicalHeight = 960;
constexpr float kMaxFrame = 0.1f;  // seconds: a longer stall counts as this much game time
constexpr const char* kWindowUsage =
    "usage: farmstead [--script FILE | --replay FILE] [--data-dir DIR] [--seed N] [--record FILE]\n"
    "                 [--startup-report]";

struct Window {
    GLFWwindow* handle = nullptr;
    platform::gl::GlRenderBackend* gl = nullptr;  // owned by the renderer
    bool scripted = false;
    bool focused = true, iconified = false, paused = false;
    bool mouseDown = false;
    // The virtual two-finger gesture: scroll with Ctrl pinches, with Shift twists, about the
    // point under the cursor; it ends when the modifier is let go or the wheel rests.
    bool gesture = false;
    Vec2 gestureCentre{0}, gestureOffset{0};
    double gestureLast = 0;
    int64_t presented = 0;  // frames shown
    bool glErrorShown = false;
};
// --startup-report: when each step of the window's start ended, in seconds from main, printed
// with the first frame shown, the GL driver's share apart from the game's own.
struct StartupReport {
    bool wanted = false;
    double display = 0, context = 0, shaders = 0, audio = 0;  // durations, the drivers'
    std::chrono::steady_clock::time_point mark;
    void Start() { mark = std::chrono::steady_clock::now(); }
    double Lap() {
        const auto now = std::chrono::steady_clock::now();
        const double s = std::chrono::duration<double>(now - mark).count();
        mark = now;
        return s;
    }
};
const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();
StartupReport& Report() {
    static StartupReport r;
    return r;
}

Window& W() {
    static Window w;
    return w;
}

// Window coordinates (top-left origin, screen units) -> the runtime's pixels (bottom-left).
Vec2 ToScreen(double x, double y) {
    int ww = 1, wh = 1;
    glfwGetWindowSize(W().handle, &ww, &wh);
    ww = std::max(ww, 1);
    wh = std::max(wh, 1);
    return Vec2(static_cast<float>(x / ww * platform::Screen::width()),
                static_cast<float>((1.0 - y / wh) * platform::Screen::height()));
}

// Fits the runtime's screen to the window's shape; false while it has no area (minimised).
bool FitScreen() {
    int fw = 0, fh = 0;
    glfwGetFramebufferSize(W().handle, &fw, &fh);
    if (fw <= 0 || fh <= 0) return false;
    int h = std::clamp(static_cast<int>(std::lround(static_cast<double>(kPhoneWidth) * fh / fw)), 1,
                       16384);
    platform::Screen::SetSize(kPhoneWidth, h);
    W().gl->SetOutput(0, fw, fh);
    return true;
}

void EndGesture() {
    Window& w = W();
    if (!w.gesture) return;
    w.gesture = false;
    platform::Input::Up(0);
    platform::Input::Up(1);
}

void UpdatePause() {
    Window& w = W();
    bool shouldPause = !w.focused || w.iconified;
    if (shouldPause == w.paused) return;
    w.paused = shouldPause;
    if (shouldPause) {
        // The finger is lifted off the phone: touches are cancelled, not ended.
        if (w.mouseDown) platform::Input::Cancel(0);
        if (w.gesture) {
            platform::Input::Cancel(0);
            platform::Input::Cancel(1);
        }
        w.mouseDown = w.gesture = false;
    }
    platform::Runtime::Get().AppPause(shouldPause);
}

void InstallCallbacks(GLFWwindow* win) {
    glfwSetMouseButtonCallback(win, [](GLFWwindow* h, int button, int action, int) {
        Window& w = W();
        if (w.scripted || button != GLFW_MOUSE_BUTTON_LEFT || w.gesture) return;
        double x, y;
        glfwGetCursorPos(h, &x, &y);
        if (action == GLFW_PRESS && !w.mouseDown) {
            w.mouseDown = true;
            platform::Input::Down(0, ToScreen(x, y));
        } else if (action == GLFW_RELEASE && w.mouseDown) {
            w.mouseDown = false;
            platform::Input::Up(0);  // where the last move left it
        }
    });
    glfwSetCursorPosCallback(win, [](GLFWwindow*, double x, double y) {
        if (W().mouseDown && !W().scripted) platform::Input::Move(0, ToScreen(x, y));
    });
    glfwSetScrollCallback(win, [](GLFWwindow* h, double dx, double dy) {
        Window& w = W();
        bool pinch = glfwGetKey(h, GLFW_KEY_LEFT_CONTROL) == GLFW_PRESS ||
                     glfwGetKey(h, GLFW_KEY_RIGHT_CONTROL) == GLFW_PRESS;
        bool twist = glfwGetKey(h, GLFW_KEY_LEFT_SHIFT) == GLFW_PRESS ||
                     glfwGetKey(h, GLFW_KEY_RIGHT_SHIFT) == GLFW_PRESS;
        if (w.scripted || w.mouseDown || (!pinch && !twist)) return;
        float amount = static_cast<float>(dy + dx);
        if (!w.gesture) {
            double x, y;
            glfwGetCursorPos(h, &x, &y);
            w.gesture = true;
            w.gestureCentre = ToScreen(x, y);
            w.gestureOffset = Vec2(150, 0);
            platform::Input::Down(0, w.gestureCentre - w.gestureOffset);
            platform::Input::Down(1, w.gestureCentre + w.gestureOffset);
        }
        if (pinch) {
            float len =
                std::clamp(glm::length(w.gestureOffset) * (1.0f + 0.1f * amount), 20.0f, 1000.0f);
            w.gestureOffset = glm::normalize(w.gestureOffset) * len;
        } else {
            float a = 0.17f * amount;  // about 10 degrees a notch
            Vec2 o = w.gestureOffset;
            w.gestureOffset =
                Vec2(o.x * std::cos(a) - o.y * std::sin(a), o.x * std::sin(a) + o.y * std::cos(a));
        }
        platform::Input::Move(0, w.gestureCentre - w.gestureOffset);
        platform::Input::Move(1, w.gestureCentre + w.gestureOffset);
        w.gestureLast = glfwGetTime();
    });
    glfwSetKeyCallback(win, [](GLFWwindow*, int key, int, int action, int) {
        // Escape is the phone's Back: it pauses a level, or closes the farm's topmost panel.
        if (key == GLFW_KEY_ESCAPE && action == GLFW_PRESS && !W().scripted)
            platform::Input::Back();
        if (action == GLFW_RELEASE &&
            (key == GLFW_KEY_LEFT_CONTROL || key == GLFW_KEY_RIGHT_CONTROL ||
             key == GLFW_KEY_LEFT_SHIFT || key == GLFW_KEY_RIGHT_SHIFT))
            EndGesture();
    });
    // Noted here, applied between frames by the play loop (a scripted run pauses only when
    // its script says so, so its transcript stays the headless one).
    glfwSetWindowFocusCallback(win, [](GLFWwindow*, int focused) { W().focused = focused != 0; });
    glfwSetWindowIconifyCallback(
        win, [](GLFWwindow*, int iconified) { W().iconified = iconified != 0; });
}

// After every frame the renderer submitted: show it and take the window's events.
void PrintStartupReport(double swap) {
    const StartupReport& r = Report();
    const double total =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - kProcessStart).count();
    const platform::gl::FrameStats& f = W().gl->stats();
    const double driver = r.display + r.context + r.shaders + r.audio + f.submitSeconds + swap;
    auto ms = [](double s) { return s * 1000.0; };
    int fw = 0, fh = 0;
    glfwGetFramebufferSize(W().handle, &fw, &fh);
    std::fprintf(stderr,
                 "start-up: first frame shown %.1f ms after start: the game's own %.1f ms, the "
                 "drivers' %.1f ms\n"
                 "start-up: drivers: display %.1f, GL context %.1f, shaders %.1f, sound device "
                 "%.1f, first frame's GL calls %.1f (texture uploads %.1f of them, mipmaps %.1f of "
                 "those), buffer swap %.1f ms\n"
                 "start-up: the first frame drew %dx%d pixels: %d pictures uploaded, %d of them "
                 "drawn shrunk and given mipmaps\n",
                 ms(total), ms(total - driver), ms(driver), ms(r.display), ms(r.context),
                 ms(r.shaders), ms(r.audio), ms(f.submitSeconds), ms(f.uploadSeconds),
                 ms(f.mipmapSeconds), ms(swap), fw, fh, f.texturesUploaded, f.texturesMipmapped);
}

void Present(void*) {
    Window& w = W();
    ++w.presented;
    const auto swapStart = std::chrono::steady_clock::now();
    glfwSwapBuffers(w.handle);
    if (w.presented == 1 && Report().wanted)
        PrintStartupReport(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - swapStart).count());
    glfwPollEvents();
    if (w.gesture && glfwGetTime() - w.gestureLast > 0.4) EndGesture();
    if (w.scripted && glfwWindowShouldClose(w.handle)) {
        // Closed in the middle of a script: quit now (which saves), as a player's close would.
        std::fprintf(stderr, "farmstead: the window was closed; quitting\n");
        platform::Runtime::Get().AppQuit();
        std::fflush(stdout);
        std::_Exit(0);
    }
    if (w.scripted) FitScreen();
}

// The interactive loop: frames at the display's pace, the frame time measured and clamped.
void Play() {
    Window& w = W();
    auto last = std::chrono::steady_clock::now();
    while (!glfwWindowShouldClose(w.handle)) {
        UpdatePause();
        if (w.paused || !FitScreen()) {
            glfwWaitEventsTimeout(0.25);
            // Restored: the next frame's clock starts now; a long minimise is not game time.
            last = std::chrono::steady_clock::now();
            continue;
        }
        auto now = std::chrono::steady_clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        int64_t shown = w.presented;
        platform::Runtime::Get().Frame(std::clamp(dt, 0.0f, kMaxFrame));
        if (w.presented == shown) {
            // Nothing was shown (the device failed): say so once, keep playing and listening.
            if (!w.glErrorShown && !w.gl->ok()) {
                std::fprintf(stderr, "farmstead: %s\n", w.gl->error().c_str());
                w.glErrorShown = true;
            }
            glfwPollEvents();
        }
    }
}

// The window's own option, in the window and in its headless fallback: --startup-report.
int TakeStartupReportOption(int i, int, char** v) {
    if (std::string(v[i]) != "--startup-report") return 0;
    Report().wanted = true;
    return 1;
}

// No display or no GLES 3 context: the headless game plays the window's command line. Asked for
// the start-up report, it says the window's needs a window and reports the headless start: when
// the first frame ended, all of it the game's own.
int HeadlessFallback(const std::string& why, int argc, char** argv) {
    std::fprintf(stderr, "farmstead: %s; starting the headless game instead.\n", why.c_str());
    static const auto fallbackStart = std::chrono::steady_clock::now();  // the window given up
    GameHooks hooks;
    hooks.usage = kWindowUsage;
    hooks.option = TakeStartupReportOption;
    hooks.start = [] {
        if (!Report().wanted) return true;
        platform::Runtime::Systems report;
        report.order = platform::SystemOrder::Render;
        report.render = [] {
            static bool shown = false;
            if (shown) return;
            shown = true;
            auto ms = [](auto from, auto to) {
                return std::chrono::duration<double, std::milli>(to - from).count();
            };
            const auto now = std::chrono::steady_clock::now();
            std::fprintf(stderr,
                         "start-up: no window, so no report of its drivers; the headless game's "
                         "first frame ended %.1f ms after start: %.1f ms looking for a window, "
                         "the rest the game's own\n",
                         ms(kProcessStart, now), ms(kProcessStart, fallbackStart));
        };
        platform::Runtime::InstallSystem(std::move(report));
        return true;
    };
    return RunGame(argc, argv, hooks);
}
}  // namespace

int RunWindow(int argc, char** argv) {
    std::string why;
    Report().Start();
    if (!InitGlfw(why)) return HeadlessFallback(why, argc, argv);
    Report().display = Report().Lap();
    for (int i = 0; i < argc; ++i)
        if (std::string(argv[i]) == "--script" || std::string(argv[i]) == "--replay")
            W().scripted = true;

    GameHooks hooks;
    hooks.usage = kWindowUsage;
    hooks.option = TakeStartupReportOption;
    hooks.start = [&] {
        Window& w = W();
        Report().Lap();
        w.handle = OpenGlWindow(kLogicalWidth, kLogicalHeight, "Farmstead", true, why);
        if (!w.handle) return false;
        glfwSetWindowSizeLimits(w.handle, 90, 160, GLFW_DONT_CARE, GLFW_DONT_CARE);
        glfwSwapInterval(1);
        Report().context = Report().Lap();
        auto gl = std::make_unique<platform::gl::GlRenderBackend>();
        Report().shaders = Report().Lap();
        if (!gl->ok()) {
            why = gl->error();
            glfwDestroyWindow(w.handle);
            w.handle = nullptr;
            return false;
        }
        gl->SetPresent(Present, nullptr);
        w.gl = gl.get();
        platform::render::Renderer::SetBackend(std::move(gl));
        FitScreen();
        InstallCallbacks(w.handle);
#ifdef FARMSTEAD_OPENAL
        Report().Lap();
        platform::openal::InstallOpenAl();
        Report().audio = Report().Lap();
#endif
        return true;
    };
    hooks.play = Play;
    int code = RunGame(argc, argv, hooks);
    if (code == 2 && !W().handle && !why.empty()) return HeadlessFallback(why, argc, argv);
    platform::render::Renderer::SetBackend(nullptr);
    if (W().handle) glfwDestroyWindow(W().handle);
    return code;
}

int RunScreenshot(int argc, char** argv) {
    std::string out, why;
    GameHooks hooks;
    hooks.usage =
        "usage: farmstead --screenshot OUT.png [--script FILE] [--screen WxH] [--data-dir DIR] "
        "[--seed N]\n"
        "       farmstead --screenshot OUT.png --replay FILE [--at SECONDS]";
    hooks.noScriptSeconds = 1.0f;
    hooks.option = [&](int i, int n, char** v) {
        if (std::string(v[i]) != "--screenshot") return 0;
        if (i + 1 >= n || !*v[i + 1]) {
            std::fprintf(stderr, "farmstead: --screenshot needs a file\n%s\n", hooks.usage.c_str());
            return -1;
        }
        out = v[i + 1];
        return 2;
    };
    GLFWwindow* win = nullptr;
    std::unique_ptr<platform::gl::GlRenderBackend> gl;
    int status = 0;
    hooks.start = [&] {
        if (out.empty()) {
            std::fprintf(stderr, "farmstead: --screenshot needs a file\n");
            return false;
        }
        if (!InitGlfw(why) || !(win = OpenGlWindow(64, 64, "Farmstead", false, why))) {
            std::fprintf(stderr, "farmstead: cannot take a screenshot: %s\n", why.c_str());
            return false;
        }
        gl = std::make_unique<platform::gl::GlRenderBackend>();
        if (!gl->ok()) {
            std::fprintf(stderr, "farmstead: cannot take a screenshot: %s\n", gl->error().c_str());
            return false;
        }
        return true;
    };
    // Only the script's last frame is drawn: the scene as it stands when the script ends.
    hooks.end = [&] {
        platform::render::DrawList list;
        platform::render::BuildDrawList(list);
        gl->Submit(list);
        std::vector<uint8_t> pixels;
        int w = 0, h = 0;
        if (!gl->ok() || !gl->ReadPixels(pixels, w, h)) {
            std::fprintf(stderr, "farmstead: cannot take a screenshot: %s\n",
                         gl->ok() ? "the frame cannot be read back" : gl->error().c_str());
            status = 2;
            return;
        }
        stbi_flip_vertically_on_write(1);  // our rows run bottom first
        // The fast end of the deflate levels, and no per-row filter search (trying all five
        // filters on every row took half the writing time; our flat-coloured frames pack as
        // small unfiltered): a 1080x1920 still in about half the time, the same pixels.
        stbi_write_png_compression_level = 1;
        stbi_write_force_png_filter = 0;
        if (!stbi_write_png(out.c_str(), w, h, 4, pixels.data(), w * 4)) {
            std::fprintf(stderr, "farmstead: cannot write the screenshot \"%s\"\n", out.c_str());
            status = 2;
            return;
        }
        const platform::gl::FrameStats& f = gl->stats();
        std::printf(
            "screenshot: %s (%dx%d, %d draw calls, %d triangles, %d pictures, %d of them drawn "
            "shrunk and mipmapped)\n",
            out.c_str(), w, h, f.drawCalls, f.triangles, f.texturesUploaded, f.texturesMipmapped);
    };
    int code = RunGame(argc, argv, hooks);
    gl.reset();
    if (win) glfwDestroyWindow(win);
    return code != 0 ? code : status;
}

}  // namespace app::window
