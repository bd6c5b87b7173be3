/*
 * Turns text ids into strings in the current language by joining a compile-time list of keys with
 * the platform's catalog. Lookups first make sure the tables are registered, then ask the catalog
 * for the id's key and fill placeholders where arguments are given. In a browser build the tables
 * other than English are parsed from JSON files into storage that lives as long as the program,
 * and a language without its file is reported through a hook. Once that file has arrived,
 * ReloadTables must run so that the catalog gets the new entries.
 */
#include "shared/texts/texts.h"

#include <array>

#include "platform/locale/number_format.h"
#ifdef __EMSCRIPTEN__
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/json.h"
#include "platform/log.h"
#endif

namespace texts {
namespace {

using platform::locale::Catalog;

struct IdInfo {
    std::string_view key;
    bool counted;
};
#define FARMSTEAD_TEXT_PLAIN(name, key) {key, false},
#define FARMSTEAD_TEXT_COUNTED(name, key) {key, true},
// One row per id in list order, since Key and IsCounted use the id's numeric value as the index
// here.
constexpr IdInfo kIds[] = {FARMSTEAD_TEXT_IDS(FARMSTEAD_TEXT_PLAIN, FARMSTEAD_TEXT_COUNTED)};
#undef FARMSTEAD_TEXT_PLAIN
#undef FARMSTEAD_TEXT_COUNTED
// Catches a differing number of ids and rows, but not a differing order.
static_assert(std::size(kIds) == static_cast<size_t>(kTextCount));

bool& Registered() {
    static bool registered = false;
    return registered;
}
void EnsureRegistered() {
    if (!Registered()) RegisterAll();
}

}  // namespace

namespace {
#ifdef __EMSCRIPTEN__
// The browser's tables of the other languages: read from /texts/<code>.json (id -> text), which the
// page fetches when the language is first shown; empty until then (English shows).
struct Loaded {
    bool read = false;
    platform::locale::TextTable table;
    // Each string has its own allocation, so it keeps its address when the vector grows; moving a
    // short std::string would move its characters too.
    std::vector<std::unique_ptr<std::string>> storage;  // the entries' strings
};
Loaded& LoadedOf(Language language) {
    // Allocated once and never freed, so references to the tables stay good even during program
    // exit.
    static auto* tables = new std::array<Loaded, platform::locale::kLanguageCount>();
    return (*tables)[static_cast<size_t>(language)];
}
std::function<void(const std::string&)>& MissingTableHook() {
    static auto* hook = new std::function<void(const std::string&)>();
    return *hook;
}
std::string TablePath(Language language) {
    return "/texts/" + std::string(platform::locale::Code(language)) + ".json";
}
const platform::locale::TextTable& ReadTable(Language language) {
    Loaded& loaded = LoadedOf(language);
    // Set before the early returns, so that even an empty table is registered under its own
    // language.
    loaded.table.language = language;
    if (loaded.read) return loaded.table;
    std::ifstream in(TablePath(language), std::ios::binary);
    // A missing file leaves `read` false, so the next call looks for it again.
    if (!in) return loaded.table;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    platform::json::Value root;
    platform::json::ParseError error;
    if (!platform::json::Parse(text, &root, &error) || !root.IsObject()) {
        platform::Log::Warning("Texts: " + TablePath(language) + " is no table (" +
                               error.Describe() + "); English shows");
        // Marks the broken file as read, so further calls don't parse it and log the warning again
        // until the flag is reset.
        loaded.read = true;
        return loaded.table;
    }
    for (const auto& [id, value] : root.Members()) {
        // An entry whose value is not a string is left out, and the others still load.
        if (!value.IsString()) continue;
        loaded.storage.push_back(std::make_unique<std::string>(id));
        const std::string& key = *loaded.storage.back();
        loaded.storage.push_back(std::make_unique<std::string>(value.AsString()));
        loaded.table.entries.push_back({key, *loaded.storage.back()});
    }
    loaded.read = true;
    return loaded.table;
}
#endif

}  // namespace

void SetMissingTableHook(std::function<void(const std::string& path)> hook) {
#ifdef __EMSCRIPTEN__
    MissingTableHook() = std::move(hook);
#else
    (void)hook;
#endif
}

void ReloadTables() {
#ifdef __EMSCRIPTEN__
    for (Language language : platform::locale::kLanguages) {
        Loaded& loaded = LoadedOf(language);
        // Filled tables are kept as they are, because texts handed out by View may point into
        // their strings.
        if (loaded.read && !loaded.table.entries.empty()) continue;
        loaded.read = false;
    }
#endif
    // Registering calls TableFor for each language, which is what reads the files again.
    RegisterAll();
}

const platform::locale::TextTable& TableFor(Language language) {
#ifdef __EMSCRIPTEN__
    if (language != Language::en) return ReadTable(language);
#endif
    switch (language) {
        case Language::es:
            return TextsEs();
        case Language::pt_BR:
            return TextsPtBr();
        case Language::fr:
            return TextsFr();
        case Language::de:
            return TextsDe();
        case Language::it:
            return TextsIt();
        case Language::pl:
            return TextsPl();
        case Language::tr:
            return TextsTr();
        case Language::ru:
            return TextsRu();
        case Language::ja:
            return TextsJa();
        default:
            return TextsEn();
    }
}

void RegisterAll() {
    for (Language language : platform::locale::kLanguages) Catalog::Register(TableFor(language));
    Registered() = true;
}

// Needs a real id: the index is unchecked, so a result of IdOf must first be compared with
// TextId::count, as TrKey does.
std::string_view Key(TextId id) {
    return kIds[static_cast<size_t>(id)].key;
}

bool IsCounted(TextId id) {
    return kIds[static_cast<size_t>(id)].counted;
}

TextId IdOf(std::string_view key) {
    for (size_t i = 0; i < std::size(kIds); ++i)
        if (kIds[i].key == key) return static_cast<TextId>(i);
    return TextId::count;
}

std::string Tr(TextId id, std::initializer_list<TextArg> args) {
    EnsureRegistered();
    const std::string_view text = Catalog::Find(Key(id));
    // Without arguments the text is returned unfilled, so "Level {n}" keeps its braces.
    if (args.size() == 0) return std::string(text);
    return platform::locale::Fill(text, args);
}

std::string_view View(TextId id) {
    EnsureRegistered();
    return Catalog::Find(Key(id));
}

std::string Count(TextId id, long long count, std::initializer_list<TextArg> args) {
    EnsureRegistered();
    // {n} comes first and the caller's arguments follow it; the raw count picks the plural form,
    // while the formatted one is only shown.
    std::vector<TextArg> all{{"n", Number(count)}};
    all.insert(all.end(), args.begin(), args.end());
    return platform::locale::Fill(Catalog::FindCounted(Key(id), count), all);
}

std::string Number(long long value) {
    return platform::locale::FormatInteger(Catalog::current(), value);
}

std::string TrKey(std::string_view key) {
    const TextId id = IdOf(key);
    if (id == TextId::count) return std::string(key);
    return Tr(id);
}

Language Current() {
    return Catalog::current();
}

void SetLanguage(Language language) {
    EnsureRegistered();
#ifdef __EMSCRIPTEN__
    if (language != Language::en && TableFor(language).entries.empty()) {
        // Clearing the flag makes the next TableFor try the file once more, even if an earlier one
        // was broken.
        LoadedOf(language).read = false;  // arrived meanwhile?
        // Still empty with a hook set: ask for the file. Otherwise register again, so that a table
        // just read reaches the catalog.
        if (TableFor(language).entries.empty() && MissingTableHook())
            MissingTableHook()(TablePath(language));
        else
            RegisterAll();
    }
#endif
    // The language changes even while its table is missing; English shows until ReloadTables
    // brings the entries in.
    Catalog::SetCurrent(language);
}

}  // namespace texts
