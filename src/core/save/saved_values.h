// The ranges of the values a save file holds, and their correction when a save is read. The
// reader accepts any well-formed file, so a damaged or hand-made one can carry counters no game
// ever writes (negative levels, a negative balance, a countdown of years). Each is brought into
// its range once, at the read, and each correction is logged: the rest of the game then only
// meets values it could have made itself.
#pragma once
#include <string>
#include <vector>

#include "core/save/save_records.h"

namespace savefile {

// The longest daily countdown a save may hold: one day.
inline constexpr int kMaxCountdownHours = 24;

// Corrects `data` in place: negative counters (coins, the countdown's parts, the tutorial step,
// an objective's progress, unlocked level, completed runs and delivery level, a vehicle's
// upgrade level) become 0; an objective's level count below 1 becomes 1; progress at or past the
// level count starts a new run as the save's normalisation does; the countdown is held to one
// day with minutes and seconds below 60. Returns one line per corrected value ("coins -5 -> 0",
// "WheatField/Wheat progress -1 -> 0").
std::vector<std::string> CorrectSavedValues(GameData& data);

}  // namespace savefile
