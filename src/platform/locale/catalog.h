// The language the game is shown in and the text tables it reads. A table is one language's list
// of (id, text) entries; the game registers one per language it has (an empty or partial table is
// fine). Lookups go to the current language's table and, for an entry it lacks, to English's;
// an id no table knows comes back as it is, so a missing text shows rather than vanishes.
//
// Texts may hold placeholders {name}, filled by Fill from named arguments; a counted text has one
// entry per plural form, with the form's suffix after '#' ("coins.count#one").
//
// Changing the language bumps version(): whatever keeps a laid-out or looked-up text compares it
// and takes the text again.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/locale/language.h"
#include "platform/locale/plural.h"

namespace platform::locale {

struct TextEntry {
    std::string_view id;
    std::string_view text;
};

struct TextTable {
    Language language = Language::en;
    std::vector<TextEntry> entries;
};

// A named value for a placeholder.
struct TextArg {
    std::string_view name;
    std::string value;
};

class Catalog {
  public:
    // Registers (or replaces) the table of its language. Tables must outlive their use.
    static void Register(const TextTable& table);
    static const TextTable* TableOf(Language language);

    static Language current();
    // Shows the game in `language` from now on (bumps version() when it changes).
    static void SetCurrent(Language language);
    static uint32_t version();

    // The text of `id` in the current language, else English, else `id` itself.
    static std::string_view Find(std::string_view id);
    // The text of `id` in exactly `language`; empty when that table lacks it.
    static std::string_view FindIn(Language language, std::string_view id);
    // Whether English has `id` (as a plain text or any plural form).
    static bool Known(std::string_view id);
    // The form of counted text `id` for `count` in the current language, else English's form
    // for `count` in English, else `id`.
    static std::string_view FindCounted(std::string_view id, long long count);
};

// `pattern` with every {name} replaced by the argument of that name; unknown placeholders stay as
// they are, and a '{' without a closing '}' is kept as written.
std::string Fill(std::string_view pattern, std::span<const TextArg> args);
inline std::string Fill(std::string_view pattern, std::initializer_list<TextArg> args) {
    return Fill(pattern, std::span<const TextArg>(args.begin(), args.size()));
}

}  // namespace platform::locale
