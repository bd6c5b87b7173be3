// The game's build list: every scene in the order the build holds them (the first one is the
// scene the app opens), and the level table, one row per mini-game level with everything the
// game knows about it. The level count, the farm's level pictures and its buildings' runs, the
// levels' hints and the vehicle a level leaves with are all read from the table.
#pragma once
#include <span>
#include <string>

#include "content/badges.h"
#include "content/level_tutorials.h"

namespace content {

inline constexpr const char* kBootScene = "SCE_Boot";
inline constexpr const char* kHomeScene = "SCE_Home";

// The farm's vehicle that takes the player to the delivery: the delivery's row is played at it.
inline constexpr const char* kDeliveryTruck = "DeliveryTruck";

// One level scene of the build, "SCE_Level<number>".
struct LevelRow {
    int number;           // 1, 2, ... in table order: the scene's name and the hint it shows
    const char* name;     // the mini-game, as logs and maintainers call it
    void (*build)();      // builds the scene's objects (in its scene file)
    void (*audio)();      // adds the scene's audio director, after everything else of the scene
    LevelHint (*hint)();  // the hint that mimes the level's gesture before play
    const Badge* badge;   // the level's picture on the farm (play button, level sale panel)
    // The farm object that plays it: a building (the level is that building's own, first in its
    // run) or the vehicle whose departure opens it (the delivery, which ends the run of every
    // building that delivers its goods).
    const char* playedAt;
    const char* winScript;   // play scripts under scripts/play/ (names without ".txt") that win
    const char* loseScript;  // and lose the level
};

// Every level, in number order.
std::span<const LevelRow> Levels();
int LevelCount();
// The row of level `number`; none, with an error in the log, for a number the table lacks.
const LevelRow* FindLevel(int number);
// "SCE_Level<number>".
std::string LevelSceneName(int number);

// Registers SCE_Boot, SCE_Home and every level scene of the table with the runtime.
void RegisterScenes();

}  // namespace content
