// Plays a recording (recording.h) back into the running game: the recorded raw finger events,
// screen changes, pauses and quit are fed in their recorded order and every frame runs with its
// recorded step, so the game takes the same course as when it was recorded.
#pragma once
#include <string>

#include "platform/automation/recording.h"

namespace platform::automation {

// Before the first scene loads: puts the recording's start files into the data folder, which
// must hold none of them yet (a replay never writes over a player's save), sets the screen size
// and seeds the shared random generator. False with the reason when the folder is not fit.
bool PrepareReplay(const Recording& recording, std::string& error);

struct ReplayResult {
    int frames = 0;
    double seconds = 0;  // frame time played
    bool quit = false;   // the recording's quit was played (the app has quit and saved)
};

// Plays the recording's entries in order. With `stopAt` >= 0 it stops before the first frame
// that would end past that many seconds of frame time (the screenshot tool draws that moment).
ReplayResult PlayRecording(const Recording& recording, double stopAt = -1);

// The recording as an automation script, for turning a player's run into a test: finger 0's
// down, moves and lift become `down`, `move` and `up` at fractions of the recorded screen,
// the time between them `wait`s (the script's clock runs in 1/60 s ticks, so timings are kept to
// within a tick), pauses, resumes and the quit become `pause`, `resume` and `quit`. Other
// fingers (a pinch or a twist) have no raw script command: they are left as comments.
std::string RecordingToScript(const Recording& recording);

}  // namespace platform::automation
