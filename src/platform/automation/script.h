// Automation scripts: one command per line, `#` starts a comment. Parsing checks every command
// and its arguments up front, so a script with a typo fails before anything runs.
//
//   wait SECONDS | frames N
//   tap NAME | tap-at FX FY
//   hold SECONDS [NAME | FX FY]
//   swipe left|right|up|down
//   drag NAME (to NAME | to FX FY) [SECONDS]
//   circle SECONDS [FX FY RADIUS]
//   pinch FACTOR [SECONDS] [on NAME | on FX FY] | twist DEGREES [SECONDS] [on NAME | on FX FY]
//   down FX FY | move FX FY | up
//   pause | resume | quit
//   expect-scene NAME | expect-log TEXT | expect-active NAME | expect-inactive NAME
//
// NAME is an object name or `A/B` (B somewhere below an A); FX FY are fractions of the screen
// (0..1, origin bottom-left); RADIUS is a fraction of the screen width. `pinch` and `twist` use
// two fingers about the screen centre: pinch changes their distance by FACTOR (above 1 spreads
// them), twist turns them DEGREES about the centre (positive: counter-clockwise on screen); both
// take 0.5 s unless SECONDS is given. With `on`, the first finger goes down on that object or
// point and the second the same distance away towards the middle of the screen, and the two move
// about the point between them.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace platform::automation {

struct Step {
    int line = 0;
    std::string command;
    std::vector<std::string> args;  // raw words after the command (expect-log keeps one: the text)
};

struct ParseResult {
    std::vector<Step> steps;
    std::string error;  // "line N: reason" when the script is not valid
    bool ok() const { return error.empty(); }
};

ParseResult ParseScript(const std::string& text);

// The bounds the parser holds numbers to: SECONDS at most a day of game time, N frames at most a
// day at 60 Hz, screen fractions (FX, FY, RADIUS) and a pinch FACTOR within +-100, twist DEGREES
// within +-36000.
inline constexpr float kMaxScriptSeconds = 86400;
inline constexpr float kMaxScriptFrames = 86400 * 60;
inline constexpr float kMaxScriptFraction = 100;
inline constexpr float kMaxScriptDegrees = 36000;

// Numbers as the scripts write them; nullopt when the word is not a finite number.
std::optional<float> ParseNumber(const std::string& word);

}  // namespace platform::automation
