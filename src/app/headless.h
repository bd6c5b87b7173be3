// The headless game: the same scenes and frame function as the window build, at a fixed 1/60 s
// frame, driven by an automation script. Prints every log line as "info: ...", "warning: ...",
// "error: ..." and every scene change as "scene: NAME" on standard output.
#pragma once

namespace app {

// argv holds the options after "--headless". Returns the process exit code: 0, 1 when a script
// step fails, 2 for bad options or an unreadable script.
int RunHeadless(int argc, char** argv);

}  // namespace app
