// A player for the Plant scene tests and for recording its play scripts: a finger goes down as
// soon as the tractor is over a strip and comes up over the grass (or, to lose, the other way
// round). Every input goes through the automation runner, and each step can be written down as
// script lines that replay the same run.
#pragma once
#include <cmath>
#include <cstdio>
#include <string>

#include "core/level/level_manager.h"
#include "minigames/plant/plant_player.h"
#include "platform/automation/runner.h"
#include "platform/runtime.h"

namespace plant_testing {

// `frames` idle 60 Hz frames written as the script line that waits them out: their seconds,
// rounded down to 0.1 ms so that the script's 60 Hz clock runs exactly those frames, and so that
// the script keeps its timing at any frame rate (a `frames` line would not).
inline std::string WaitLine(int frames) {
    char text[32];
    std::snprintf(text, sizeof text, "wait %.4f\n", std::floor(frames / 60.0 * 1e4) / 1e4);
    return text;
}

// Plays for at most `seconds` or until the level ends, with the finger down over strips when
// `overStrips`, over grass otherwise; the finger is up at the end. Appends the script lines it
// played to `record` when given. Returns the runner's first error, or "".
inline std::string Drive(platform::automation::Runner& runner, float seconds, bool overStrips,
                         std::string* record = nullptr) {
    auto* tractor = platform::Runtime::Get().FindComponent<PLANT_PlayerPlant>();
    if (!tractor) return "no tractor";
    const int maxFrames = static_cast<int>(seconds * 60);
    int idle = 0;
    bool down = false;
    auto step = [&](const std::string& command, std::vector<std::string> args) {
        if (record && idle > 0) *record += WaitLine(idle);
        idle = 0;
        if (record) {
            *record += command;
            for (const std::string& a : args) *record += " " + a;
            *record += "\n";
        }
        return runner.Execute({0, command, std::move(args)});
    };
    for (int frame = 0; frame < maxFrames; ++frame) {
        LevelManager* level = LevelManager::Instance.get();
        if (!level || !level->IsLevelStarted()) break;
        const bool want = tractor->playerOverField == overStrips;
        if (want != down) {
            down = want;
            if (std::string e = down ? step("down", {"0.5", "0.5"}) : step("up", {}); !e.empty())
                return e;
        }
        ++idle;
        if (std::string e = runner.Execute({0, "frames", {"1"}}); !e.empty()) return e;
    }
    if (down)
        if (std::string e = step("up", {}); !e.empty()) return e;
    if (record && idle > 0) *record += WaitLine(idle);
    return "";
}

}  // namespace plant_testing
