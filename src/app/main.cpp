// Entry point: dispatches to the window, the headless runner or the save tool.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::puts("farmstead");
    return 0;
}
