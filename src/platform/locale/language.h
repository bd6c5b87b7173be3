// The languages the game speaks and how one is chosen. A language has a short code (the file
// suffix of its text table: "en", "pt_BR", ...) and its own name as a player reads it in the
// settings panel ("Deutsch", "日本語"). ParseLanguage reads what systems and players write: POSIX
// locales ("de_DE.UTF-8", "pt_BR@euro"), browser tags ("pt-BR", "ja-JP") and our own codes, in
// any letter case; a bare "pt" is Brazilian Portuguese, the only Portuguese the game has.
// "C" and "POSIX" name no language.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::locale {

enum class Language { en, es, pt_BR, fr, de, it, pl, tr, ru, ja };
inline constexpr int kLanguageCount = 10;
inline constexpr std::array<Language, kLanguageCount> kLanguages{
    Language::en, Language::es, Language::pt_BR, Language::fr, Language::de,
    Language::it, Language::pl, Language::tr,    Language::ru, Language::ja};
// One of the languages above (an enum value made from a wrong number is not).
inline constexpr bool IsLanguage(Language language) {
    return static_cast<int>(language) >= 0 && static_cast<int>(language) < kLanguageCount;
}
// The entry checks' message for a value that is none: "locale: SetCurrent of language 12: no
// such language".
std::string BadLanguage(const char* entry, Language language);

// "en", "es", "pt_BR", "fr", "de", "it", "pl", "tr", "ru", "ja".
std::string_view Code(Language language);
// The language's name in itself, for the settings panel's switch.
std::string_view NativeName(Language language);

// A language read from a locale string, a browser tag or a code; none for anything else.
std::optional<Language> ParseLanguage(std::string_view text);

// The first of `candidates` (most wanted first) that the game speaks; English when none does.
Language FirstSpoken(const std::vector<std::string>& candidates);

// The system's language natively: the first of LC_ALL, LC_MESSAGES and LANG that is set and not
// empty decides (POSIX precedence); English when it names no language the game speaks.
// `getenv` is the environment to read (the process's by default; tests pass their own).
Language SystemLanguage(const char* (*getenv)(const char*) = nullptr);

}  // namespace platform::locale
