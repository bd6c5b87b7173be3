// The save records as JSON, for inspecting and repairing saves: member names as keys in member
// order, lists as arrays of their entries, null as null. Reading JSON back builds the lists as
// the game does (entry by entry) and refuses anything a save could not hold or the game could
// not load, naming the member at fault.
#pragma once
#include <memory>
#include <string>

#include "core/save/save_records.h"
#include "platform/json.h"

namespace savefile {

platform::json::Value ToJson(const GameData& data);

// Null and a message such as "gameProgressData.buildings[2].name: expected a string" on failure.
std::shared_ptr<GameData> FromJson(const platform::json::Value& json, std::string* error);

}  // namespace savefile
