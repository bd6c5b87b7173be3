// Entry point: the headless runner, the save tool, or the window.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/headless.h"
#include "app/save_tool.h"

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--headless") == 0)
        return app::RunHeadless(argc - 2, argv + 2);
    if (argc >= 2 && std::strcmp(argv[1], "save") == 0) return RunSaveTool(argc, argv);
    if (argc >= 2) {
        std::fprintf(stderr,
                     "usage: farmstead                      play in a window\n"
                     "       farmstead --headless [--data-dir DIR] [--script FILE] [--seed N] "
                     "[--screen WxH]\n"
                     "       farmstead save show FILE\n"
                     "       farmstead save make JSON OUT\n");
        return 2;
    }
    std::fprintf(stderr, "farmstead: this build has no window yet; starting the headless game.\n");
    return app::RunHeadless(0, argv + argc);
}
