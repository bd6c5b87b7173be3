/*
 * Holds the code and native name of each language and turns locale text into a Language.
 * SystemLanguage picks one environment value and passes it through FirstSpoken to ParseLanguage,
 * which cuts the text down to its primary subtag and compares that with the codes in the table.
 */
#include "platform/locale/language.h"

#include <cctype>
#include <cstdlib>

#include "platform/check.h"

namespace platform::locale {
namespace {

struct LanguageInfo {
    Language language;
    std::string_view code;
    std::string_view name;
};
// Rows must stay in the order of the enum, since Code and NativeName index the table by the
// language's value.
constexpr LanguageInfo kInfo[kLanguageCount] = {
    {Language::en, "en", "English"},         {Language::es, "es", "Español"},
    {Language::pt_BR, "pt_BR", "Português"}, {Language::fr, "fr", "Français"},
    {Language::de, "de", "Deutsch"},         {Language::it, "it", "Italiano"},
    {Language::pl, "pl", "Polski"},          {Language::tr, "tr", "Türkçe"},
    {Language::ru, "ru", "Русский"},         {Language::ja, "ja", "日本語"},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: tolower is undefined for negative values, which bytes
    // outside ASCII can have as plain char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string BadLanguage(const char* entry, Language language) {
    return std::string("locale: ") + entry + " of language " +
           std::to_string(static_cast<int>(language)) + ": no such language";
}

std::string_view Code(Language language) {
    PLATFORM_DEBUG_CHECK(IsLanguage(language), BadLanguage("Code", language), std::string_view());
    return kInfo[static_cast<int>(language)].code;
}

std::string_view NativeName(Language language) {
    PLATFORM_DEBUG_CHECK(IsLanguage(language), BadLanguage("NativeName", language),
                         std::string_view());
    return kInfo[static_cast<int>(language)].name;
}

std::optional<Language> ParseLanguage(std::string_view text) {
    // Drop the codeset and modifier ("de_DE.UTF-8@euro" -> "de_DE").
    const size_t cut = text.find_first_of(".@");
    if (cut != std::string_view::npos) text = text.substr(0, cut);
    const std::string tag = Lower(text);
    if (tag.empty() || tag == "c" || tag == "posix") return std::nullopt;
    // The primary subtag: letters up to '_' or '-'.
    const size_t sep = tag.find_first_of("_-");
    // Without a separator sep is npos and the whole tag is the primary subtag.
    const std::string primary = tag.substr(0, sep);
    for (const LanguageInfo& info : kInfo) {
        const std::string code = Lower(info.code);
        const std::string codePrimary = code.substr(0, code.find('_'));
        // Regions are ignored on both sides, so "pt-PT" becomes "pt" and matches pt_BR, while a
        // full word such as "english" matches nothing.
        if (primary == codePrimary) return info.language;
    }
    return std::nullopt;
}

Language FirstSpoken(const std::vector<std::string>& candidates) {
    for (const std::string& c : candidates)
        if (std::optional<Language> l = ParseLanguage(c)) return *l;
    return Language::en;
}

Language SystemLanguage(const char* (*getenv)(const char*)) {
    auto read = [getenv](const char* name) -> const char* {
        return getenv ? getenv(name) : std::getenv(name);
    };
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = read(name);
        // The first non-empty variable ends the search even if its language is not spoken: LC_ALL
        // "C" with LANG "de_DE" gives English.
        if (value && *value) return FirstSpoken({value});
    }
    return Language::en;
}

}  // namespace platform::locale
