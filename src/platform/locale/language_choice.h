// The player's language choice, kept in the preference store beside the settings switches
// ("settings.Language": the language's place in kLanguages plus one; no key means "follow the
// system"). Written at once, like every setting.
#pragma once
#include <optional>

#include "platform/locale/language.h"

namespace platform::locale {

inline constexpr const char* kLanguagePrefKey = "settings.Language";

// The stored choice; none when the player never chose or the stored value names no language.
std::optional<Language> StoredLanguage();
// Stores `language` as the player's choice (none: forget it and follow the system again).
void StoreLanguage(std::optional<Language> language);

// What the game is shown in: the stored choice, else `system`.
Language ChosenLanguage(Language system);

}  // namespace platform::locale
