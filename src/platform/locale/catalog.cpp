/*
 * Keeps one id-to-text index per language in a single process-wide state and answers lookups from
 * it. Register fills an index and SetCurrent picks the language, while the fallback lookups try
 * that language, then English, then hand back the id. Returned views borrow characters from the
 * registered entries or from the caller's id, so they last only as long as those do.
 */
#include "platform/locale/catalog.h"

#include <array>
#include <unordered_map>

#include "platform/check.h"

namespace platform::locale {
namespace {

struct Index {
    const TextTable* table = nullptr;
    std::unordered_map<std::string_view, std::string_view> byId;
};

struct State {
    std::array<Index, kLanguageCount> tables;
    Language current = Language::en;
    // Raised by Register as well as by SetCurrent, so kept texts are also taken again after a
    // table is replaced.
    uint32_t version = 0;
};

// Built on first use and never deleted, so it stays usable while other statics are being
// destroyed.
State& TheState() {
    static auto* state = new State();
    return *state;
}

const Index& IndexOf(Language language) {
    return TheState().tables[static_cast<size_t>(language)];
}

// Gives an empty view both for a missing id and for an entry whose text is empty, so an entry left
// blank falls back to English like an absent one.
std::string_view Lookup(Language language, std::string_view id) {
    const Index& index = IndexOf(language);
    auto it = index.byId.find(id);
    return it == index.byId.end() ? std::string_view() : it->second;
}

std::string CountedKey(std::string_view id, PluralForm form) {
    std::string key(id);
    key += '#';
    key += PluralSuffix(form);
    return key;
}

}  // namespace

void Catalog::Register(const TextTable& table) {
    PLATFORM_DEBUG_CHECK(IsLanguage(table.language), BadLanguage("Register", table.language));
    Index& index = TheState().tables[static_cast<size_t>(table.language)];
    index.table = &table;
    index.byId.clear();
    for (const TextEntry& e : table.entries) index.byId.emplace(e.id, e.text);  // first one wins
    ++TheState().version;
}

const TextTable* Catalog::TableOf(Language language) {
    PLATFORM_DEBUG_CHECK(IsLanguage(language), BadLanguage("TableOf", language), nullptr);
    return IndexOf(language).table;
}

Language Catalog::current() {
    return TheState().current;
}

void Catalog::SetCurrent(Language language) {
    PLATFORM_DEBUG_CHECK(IsLanguage(language), BadLanguage("SetCurrent", language));
    State& s = TheState();
    if (s.current == language) return;
    s.current = language;
    ++s.version;
}

uint32_t Catalog::version() {
    return TheState().version;
}

std::string_view Catalog::Find(std::string_view id) {
    if (std::string_view t = Lookup(current(), id); !t.empty()) return t;
    if (std::string_view t = Lookup(Language::en, id); !t.empty()) return t;
    return id;
}

std::string_view Catalog::FindIn(Language language, std::string_view id) {
    PLATFORM_DEBUG_CHECK(IsLanguage(language), BadLanguage("FindIn", language), std::string_view());
    return Lookup(language, id);
}

bool Catalog::Known(std::string_view id) {
    if (!Lookup(Language::en, id).empty()) return true;
    // These two are the only plural forms English has.
    for (PluralForm form : {PluralForm::one, PluralForm::other})
        if (!Lookup(Language::en, CountedKey(id, form)).empty()) return true;
    return false;
}

// The form is worked out again for the fallback, because languages split counts differently: 21
// looks for "#one" in Russian but "#other" in English.
std::string_view Catalog::FindCounted(std::string_view id, long long count) {
    const Language language = current();
    if (std::string_view t = Lookup(language, CountedKey(id, PluralFormOf(language, count)));
        !t.empty())
        return t;
    if (std::string_view t =
            Lookup(Language::en, CountedKey(id, PluralFormOf(Language::en, count)));
        !t.empty())
        return t;
    return id;
}

std::string Fill(std::string_view pattern, std::span<const TextArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t i = 0;
    while (i < pattern.size()) {
        const size_t open = pattern.find('{', i);
        if (open == std::string_view::npos) break;
        const size_t close = pattern.find('}', open + 1);
        if (close == std::string_view::npos) break;
        out.append(pattern.substr(i, open - i));
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        const TextArg* found = nullptr;
        // There is no early exit, so the last argument of a repeated name wins.
        for (const TextArg& a : args)
            if (a.name == name) found = &a;
        if (found)
            out += found->value;
        else
            out.append(pattern.substr(open, close - open + 1));
        // Continues behind the placeholder in the pattern, so braces inside an inserted value are
        // not expanded again.
        i = close + 1;
    }
    out.append(pattern.substr(i));
    return out;
}

}  // namespace platform::locale
