// The window build's front ends: the game in a GLFW window (GLES 3 renderer, OpenAL sound, the
// mouse as a finger) and the screenshot tool (the frame at the end of a script, into a PNG).
// Both run the headless game's options, script runner and transcript; only the window is new.
#pragma once

namespace app::window {

// farmstead [--script FILE] [--data-dir DIR] [--seed N]: plays in a window; with a script the
// runner drives it. With no display or no GLES 3 context: one line, then the headless game.
int RunWindow(int argc, char** argv);

// farmstead --screenshot OUT.png [--script FILE] [--screen WxH] [--data-dir DIR] [--seed N]:
// renders offscreen (a hidden window's context) and writes the last frame. Exit 2 with one line
// when there is no display, no GLES 3 context or the file cannot be written.
int RunScreenshot(int argc, char** argv);

}  // namespace app::window
