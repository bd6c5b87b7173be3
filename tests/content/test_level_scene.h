// A level scene for the tests only ("SCE_Level90", a number the game's content does not use):
// the shared level UI over a level manager, with two stand-in mini-games worked by buttons —
// `ScoreButton` scores a point; `HurtButton` loses a health point and `ShootButton` spends one
// unit of ammunition.
#pragma once
#include "content/level_ui.h"

class Timer;

namespace test_level {

inline constexpr const char* kScene = "SCE_Level90";

struct Config {
    int objectivePoints = 5;
    bool playerHasHealth = false;
    int maxPlayerHealth = 0;
    int maxAmmo = 0;
    bool hasTimer = false;
    float timerSeconds = 5;
    content::LevelUIOptions ui;
};

// Read by the scene's builder each time the scene loads.
Config& config();
// What the last load built.
content::LevelUI& ui();
Timer* timer();

// Registers the scene after whatever is registered already.
void Register();

}  // namespace test_level
