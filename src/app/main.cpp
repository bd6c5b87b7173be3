// Entry point: the headless runner, the save tool, the screenshot tool, or the window.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/baked_assets.h"
#include "app/headless.h"
#include "app/save_tool.h"
#include "app/version.h"
#ifdef FARMSTEAD_WINDOW
#include "app/window/window_app.h"
#endif

namespace {
// Printed to standard output with exit code 0 when asked for, and to the error stream with code 2
// when the arguments fit nothing.
constexpr const char* kUsage =
    "usage: farmstead [--script FILE] [--data-dir DIR] [--seed N]   play in a window\n"
    "       farmstead --screenshot OUT.png [--script FILE] [--screen WxH] "
    "[--data-dir DIR] [--seed N]\n"
    "       farmstead --headless [--data-dir DIR] [--script FILE] [--seed N] "
    "[--screen WxH]\n"
    "       farmstead --headless --monkey FRAMES [--seed N] [--data-dir DIR]\n"
    "       farmstead [--headless] --replay FILE [--data-dir DIR]   play a recording again\n"
    "       farmstead --screenshot OUT.png --replay FILE --at SECONDS\n"
    "       (--record FILE with any way of playing writes the run as a recording)\n"
    "       farmstead replay-to-script FILE             a recording as an automation script\n"
    "       farmstead save show FILE\n"
    "       farmstead save make JSON OUT\n"
    "       farmstead --help | --version\n";
}  // namespace

// The first argument picks the tool, and the tests run from the most specific to the window, which
// is also what no argument at all gives.
int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("farmstead %s\n", app::kVersion);
        return 0;
    }
    // Done before any tool can build a scene, but after --help and --version, which draw nothing.
    app::UseBakedAssets();
    // Skips the program's name and "--headless": "farmstead --headless --seed 7" has argc 4 and
    // passes on the 2 entries "--seed" and "7".
    if (argc >= 2 && std::strcmp(argv[1], "--headless") == 0)
        return app::RunHeadless(argc - 2, argv + 2);
    if (argc >= 2 && std::strcmp(argv[1], "save") == 0) return RunSaveTool(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "replay-to-script") == 0)
        return app::RunReplayToScript(argc - 2, argv + 2);
    // argc < 2 has to come first, because argv[1] is null without arguments and strcmp must not be
    // given it.
    bool windowOptions =
        argc < 2 || std::strcmp(argv[1], "--script") == 0 ||
        std::strcmp(argv[1], "--data-dir") == 0 || std::strcmp(argv[1], "--seed") == 0 ||
        std::strcmp(argv[1], "--record") == 0 || std::strcmp(argv[1], "--replay") == 0 ||
        std::strcmp(argv[1], "--startup-report") == 0;
    bool screenshot = false;
    // Looks through all the arguments, since --screenshot may follow others, as in "--script FILE
    // --screenshot OUT.png".
    for (int i = 1; i < argc; ++i)
        screenshot = screenshot || std::strcmp(argv[i], "--screenshot") == 0;
#ifdef FARMSTEAD_WINDOW
    // Tested before windowOptions, because such a line can begin with a window option too. Only
    // the program's name is dropped, so the tool still sees --screenshot and its file.
    if (screenshot) return app::window::RunScreenshot(argc - 1, argv + 1);
    if (windowOptions) return app::window::RunWindow(argc - 1, argv + 1);
#else
    if (screenshot) {
        std::fprintf(stderr,
                     "farmstead: this build has no renderer (GLES 3 or GLFW was missing "
                     "when it was built); no screenshot\n");
        return 2;
    }
    if (windowOptions) {
        std::fprintf(stderr, "farmstead: this build has no window; starting the headless game.\n");
        return app::RunHeadless(argc - 1, argv + 1);
    }
#endif
    std::fputs(kUsage, stderr);
    return 2;
}
