/*
 * Reads and writes on/off switches as integers in the preference store and pushes two of them,
 * haptics and text scale, into state the platform holds globally. No copy of a choice is kept
 * here: a read goes to the store each time, so a value written by Set is what the next Get sees.
 * Set stores and then applies one switch, while ApplyStored applies the stored positions at launch
 * without writing anything.
 */
#include "shared/player_choices.h"

#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/services/haptics.h"
#include "platform/ui/graphic.h"

namespace {
// All and ApplyStored walk this list, in this order. A switch left out can still be read and
// stored by name, but it would be missing from both.
constexpr const char* kNames[] = {PlayerChoices::kMusic,         PlayerChoices::kSounds,
                                  PlayerChoices::kHaptics,       PlayerChoices::kLargerText,
                                  PlayerChoices::kReducedMotion, PlayerChoices::kColourSafe};

// A name that matches neither branch falls through without effect, so both callers may pass any
// switch.
void ApplyGlobal(const std::string& name, bool on) {
    if (name == PlayerChoices::kHaptics)
        platform::HapticService::SetHapticsActive(on);
    else if (name == PlayerChoices::kLargerText)
        platform::Text::SetScale(on ? PlayerChoices::kLargerTextScale : 1.0f);
}
}  // namespace

// Also runs before main to make the header's ready-made keys, so it must not depend on objects
// that are themselves set up at that stage.
std::string PlayerChoices::PrefKey(const std::string& name) {
    return "settings." + name;
}

bool PlayerChoices::Default(const std::string& name) {
    return name == kMusic || name == kSounds || name == kHaptics;
}

bool PlayerChoices::Get(const std::string& name) {
    return platform::Prefs::GetInt(PrefKey(name), Default(name) ? 1 : 0) != 0;
}

// `key` says where to look and `name` only picks the default, so both must belong to the same
// switch.
bool PlayerChoices::GetKey(const std::string& key, const char* name) {
    return platform::Prefs::GetInt(key, Default(name) ? 1 : 0) != 0;
}

void PlayerChoices::Set(const std::string& name, bool on) {
    platform::Prefs::SetInt(PrefKey(name), on ? 1 : 0);
    ApplyGlobal(name, on);
}

std::map<std::string, bool> PlayerChoices::All() {
    std::map<std::string, bool> all;
    for (const char* name : kNames) all[name] = Get(name);
    return all;
}

void PlayerChoices::ApplyStored() {
    std::string changed;
    for (const char* name : kNames) {
        const bool on = Get(name);
        ApplyGlobal(name, on);
        // With Music stored as 0, LargerText as 1 and the rest untouched, `changed` becomes "Music
        // off, LargerText on".
        if (on != Default(name))
            changed += std::string(changed.empty() ? "" : ", ") + name + (on ? " on" : " off");
    }
    // What differs from a first launch, for whoever reads the log.
    if (!changed.empty()) platform::Log::Info("settings: stored choices " + changed);
}
