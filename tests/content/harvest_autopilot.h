// A player for the Harvest scene tests and for recording its play scripts: it reads the live
// field, and before each obstacle in the machine's lane reaches the machine it swipes into a
// neighbouring lane that stays clear for a while (or, to lose, it swipes towards the nearest
// obstacle). Every input goes through the automation runner, and each step can be written down
// as script lines that replay the same run.
#pragma once
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/level/level_manager.h"
#include "minigames/harvest/harv_line.h"
#include "minigames/harvest/harv_player.h"
#include "platform/automation/runner.h"
#include "platform/physics/collider.h"
#include "platform/runtime.h"

namespace harvest_testing {

// `frames` idle 60 Hz frames written as the script line that waits them out: their seconds,
// rounded down to 0.1 ms so that the script's 60 Hz clock runs exactly those frames, and so that
// the script keeps its timing at any frame rate (a `frames` line would not).
inline std::string WaitLine(int frames) {
    char text[32];
    std::snprintf(text, sizeof text, "wait %.4f\n", std::floor(frames / 60.0 * 1e4) / 1e4);
    return text;
}

struct Obstacle {
    int lane;
    float zMin, zMax;  // world z of its trigger
};

inline int LaneOf(float x) {
    return static_cast<int>(std::lround(x / 4.0f)) + 1;
}

inline std::vector<Obstacle> Obstacles() {
    std::vector<Obstacle> list;
    for (HARV_ObstacleLine* o : platform::Runtime::Get().FindComponents<HARV_ObstacleLine>()) {
        auto* c = o->GetComponent<platform::BoxCollider>();
        if (!c) continue;
        const platform::Bounds b = c->bounds();
        list.push_back({LaneOf(o->transform().position().x), b.min().z, b.max().z});
    }
    return list;
}

// The machine's trigger spans z -1.2 .. 1.2; "ahead" means not yet passed.
inline bool Blocks(const Obstacle& o, int lane, float untilZ) {
    return o.lane == lane && o.zMax > -1.6f && o.zMin < untilZ;
}

// "left", "right" or "" for the machine at `x`.
inline std::string NextMove(float x, bool dodge) {
    const int lane = LaneOf(x);
    const std::vector<Obstacle> obstacles = Obstacles();
    auto clear = [&](int l, float untilZ) {
        if (l < 0 || l > 2) return false;
        for (const Obstacle& o : obstacles)
            if (Blocks(o, l, untilZ)) return false;
        return true;
    };
    auto toward = [&](int l) { return l < lane ? std::string("left") : std::string("right"); };
    if (dodge) {
        if (clear(lane, 6.5f)) return "";
        for (float reach : {24.0f, 12.0f, 4.0f})
            for (int l : {lane - 1, lane + 1})
                if (clear(l, reach)) return toward(l);
        return "";
    }
    const Obstacle* nearest = nullptr;
    for (const Obstacle& o : obstacles)
        if (o.zMin > 1.5f && (!nearest || o.zMin < nearest->zMin)) nearest = &o;
    if (!nearest || nearest->lane == lane || nearest->zMin > 40) return "";
    return toward(nearest->lane);
}

// Drives for at most `seconds` or until the level ends; appends the script lines it played to
// `record` when given. Returns the runner's first error, or "".
inline std::string Drive(platform::automation::Runner& runner, float seconds, bool dodge,
                         std::string* record = nullptr) {
    auto* machine = platform::Runtime::Get().FindComponent<HARV_PlayerController>();
    if (!machine) return "no harvest machine";
    const int maxFrames = static_cast<int>(seconds * 60);
    int idle = 0;
    auto flush = [&] {
        if (record && idle > 0) *record += WaitLine(idle);
        idle = 0;
    };
    for (int frame = 0; frame < maxFrames; ++frame) {
        LevelManager* level = LevelManager::Instance.get();
        if (!level || !level->IsLevelStarted()) break;
        const std::string move =
            machine->isMoving ? "" : NextMove(machine->transform().position().x, dodge);
        if (move.empty()) {
            ++idle;
            if (std::string e = runner.Execute({0, "frames", {"1"}}); !e.empty()) return e;
            continue;
        }
        flush();
        if (record) *record += "swipe " + move + "\n";
        if (std::string e = runner.Execute({0, "swipe", {move}}); !e.empty()) return e;
        frame += 7;
    }
    flush();
    return "";
}

}  // namespace harvest_testing
