// The headless game: the same scenes and frame function as the window build, at a fixed 1/60 s
// frame (or `--hz N`, `--frame-jitter SECONDS`: see platform/automation/frame_steps.h), driven by
// an automation script. Prints every log line as "info: ...", "warning: ...",
// "error: ..." and every scene change as "scene: NAME" on standard output.
#pragma once
#include <functional>
#include <string>

namespace platform::automation {
class Runner;
}

namespace app {

// argv holds the options after "--headless". Returns the process exit code: 0, 1 when a script
// step fails, 2 for bad options or an unreadable script.
int RunHeadless(int argc, char** argv);

// What a front end (the window, the screenshot tool) adds to the scripted game. The options,
// the log and scene lines, the script and the quit at its end are the headless game's.
struct GameHooks {
    std::string usage;  // the usage line printed with an option error
    // An option the front end knows: returns how many entries of argv from i it took (0: not
    // one of its options, -1: a bad value, already reported).
    std::function<int(int i, int argc, char** argv)> option;
    // After the options are read, before the first scene loads; false stops with exit code 2.
    std::function<bool()> start;
    // With no script: plays until the player is done (the window), instead of the short wait.
    std::function<void()> play;
    // At the end of the script, just before the app quits (see Runner::onEnd).
    std::function<void()> end;
    float noScriptSeconds = 5.0f;
};
int RunGame(int argc, char** argv, const GameHooks& hooks);

// `farmstead replay-to-script FILE`: prints the recording as an automation script. 0, or 2 when
// the recording cannot be read.
int RunReplayToScript(int argc, char** argv);

}  // namespace app
