// Random play: `farmstead --headless --monkey FRAMES [--seed N]`. A cat on the phone: random
// touches (taps, holds, swipes, drags, circles, pinches) a few times a second, now and then a pause
// and resume, and now and then a quit followed by a fresh start from the save, for FRAMES frames
// over as many app lives as that takes. Frames last 1/60 s, or 1/hz (with jitter, from each life's
// seed); the cat plans its gestures in seconds, so it plays the same way at any rate.
//
// Each life is a child process forked from the untouched runner, so every start is a real cold
// start (no static state carries over). After each life the runner checks the child ended on its
// own and that the save it left reads back the way `farmstead save show` reads it. At the end it
// prints the scenes and levels visited; exit 1 when a life crashed or a save was unreadable.
#pragma once
#include <cstdint>
#include <string>

namespace app {

struct MonkeyOptions {
    long long frames = 0;
    uint32_t seed = 0;
    std::string dataDir;  // empty: a fresh temporary folder, removed at the end
    float hz = 60;        // frames a second
    float jitter = 0;     // seconds of random variation of each frame (0: fixed frames)
};

// Runs the lives. The caller has set up the log sink and the data folder; each life registers the
// scenes and opens the first one. Returns the process exit code.
int RunMonkey(const MonkeyOptions& options);

}  // namespace app
