/*
 * Saves the language choice as a number one above its enum value and reads it back through
 * kLanguages, so both orders must agree: German is 4, stored as 5.
 */
#include "platform/locale/language_choice.h"

#include "platform/prefs.h"

namespace platform::locale {

std::optional<Language> StoredLanguage() {
    if (!Prefs::HasKey(kLanguagePrefKey)) return std::nullopt;
    const int place = Prefs::GetInt(kLanguagePrefKey) - 1;
    // A stored 0 becomes -1 here and counts as no choice.
    if (place < 0 || place >= kLanguageCount) return std::nullopt;
    return kLanguages[static_cast<size_t>(place)];
}

void StoreLanguage(std::optional<Language> language) {
    if (!language) {
        Prefs::DeleteKey(kLanguagePrefKey);
        return;
    }
    Prefs::SetInt(kLanguagePrefKey, static_cast<int>(*language) + 1);
}

Language ChosenLanguage(Language system) {
    return StoredLanguage().value_or(system);
}

}  // namespace platform::locale
