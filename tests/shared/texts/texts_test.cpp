// The text tables: English has every id, the other languages hold only known ids with the
// English placeholders, and what each language still lacks is listed.
#include "shared/texts/texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <string>

#include "platform/locale/plural.h"

namespace {
using namespace texts;
using platform::locale::Catalog;
using platform::locale::PluralForm;

// Languages whose tables are complete: a missing entry there fails the test.
const std::set<Language> kComplete = {Language::es, Language::pt_BR, Language::fr,
                                      Language::it, Language::pl,    Language::tr,
                                      Language::de, Language::ru,    Language::ja};

// The {name}s of a text, sorted.
std::multiset<std::string> Placeholders(std::string_view text) {
    // A multiset keeps repeats, so a text that uses a name twice does not match one that uses it
    // once.
    std::multiset<std::string> out;
    size_t i = 0;
    while ((i = text.find('{', i)) != std::string_view::npos) {
        const size_t close = text.find('}', i);
        // An unclosed brace ends the scan. Going on would compute i from npos + 1, which wraps to
        // 0, and the loop would start over without end.
        if (close == std::string_view::npos) break;
        // For "Level {n}" the braces are at 6 and 8, so this takes one character from 7, "n", and
        // the scan resumes at 9.
        out.insert(std::string(text.substr(i + 1, close - i - 1)));
        i = close + 1;
    }
    return out;
}

// Every key a language's table should hold: the plain ids, and each counted id once per form.
std::vector<std::string> KeysFor(Language language) {
    std::vector<std::string> keys;
    // Relies on the ids being numbered from 0 to kTextCount - 1 without gaps.
    for (int i = 0; i < kTextCount; ++i) {
        const TextId id = static_cast<TextId>(i);
        if (!IsCounted(id)) {
            keys.emplace_back(Key(id));
            continue;
        }
        // The forms depend on the language, so two languages can have different numbers of keys
        // for the same counted id.
        for (PluralForm form : platform::locale::PluralForms(language))
            keys.push_back(std::string(Key(id)) + "#" +
                           std::string(platform::locale::PluralSuffix(form)));
    }
    return keys;
}

// The English text a key is checked against (a counted key: English's "other" form).
std::string_view EnglishFor(const std::string& key) {
    // A translation may have plural forms that English lacks, so whatever follows the '#' is
    // swapped for "other" before the lookup. A plain key is looked up as it is.
    const size_t hash = key.find('#');
    if (hash == std::string::npos) return Catalog::FindIn(Language::en, key);
    return Catalog::FindIn(Language::en, key.substr(0, hash) + "#other");
}

TEST(Texts, EnglishHasEveryIdAndNothingElse) {
    RegisterAll();
    std::set<std::string> expected;
    // Checks one direction, that each expected key has a text; the loop over the entries below
    // checks the other, that no entry is unknown or repeated.
    for (const std::string& key : KeysFor(Language::en)) {
        expected.insert(key);
        EXPECT_FALSE(Catalog::FindIn(Language::en, key).empty()) << "English lacks " << key;
    }
    std::set<std::string> seen;
    for (const auto& e : TextsEn().entries) {
        EXPECT_TRUE(expected.count(std::string(e.id))) << "not in text_ids.h: " << e.id;
        EXPECT_TRUE(seen.insert(std::string(e.id)).second) << "twice: " << e.id;
    }
    // The round trip from id to key and back would fail if two ids shared a key.
    for (int i = 0; i < kTextCount; ++i)
        EXPECT_EQ(IdOf(Key(static_cast<TextId>(i))), static_cast<TextId>(i));
}

TEST(Texts, TranslationsHoldKnownIdsWithTheEnglishPlaceholders) {
    RegisterAll();
    for (Language language : platform::locale::kLanguages) {
        const auto keys = KeysFor(language);
        const std::set<std::string> allowed(keys.begin(), keys.end());
        std::set<std::string> seen;
        // The entries are read from the table itself rather than looked up by key, so a repeated
        // key shows up as a second entry.
        const auto& table = TableFor(language);
        EXPECT_EQ(table.language, language);
        for (const auto& e : table.entries) {
            const std::string key(e.id);
            const std::string code(platform::locale::Code(language));
            EXPECT_TRUE(allowed.count(key)) << code << ": no such id or form: " << key;
            EXPECT_TRUE(seen.insert(key).second) << code << ": twice: " << key;
            EXPECT_FALSE(e.text.empty()) << code << ": empty: " << key;
            // An unknown key has no English text to compare with, and its failure is already
            // recorded above.
            if (!allowed.count(key)) continue;
            auto english = Placeholders(EnglishFor(key));
            auto own = Placeholders(e.text);
            // Erasing by value removes each copy of "n" from both sets, so a singular form may
            // spell the count out while the other placeholders still have to match.
            if (key.find('#') != std::string::npos) {  // a form may leave out the count
                english.erase("n");
                own.erase("n");
            }
            EXPECT_EQ(own, english) << code << ": placeholders differ in " << key;
        }
    }
}

TEST(Texts, ListsWhatEachLanguageLacks) {
    RegisterAll();
    for (Language language : platform::locale::kLanguages) {
        std::vector<std::string> missing;
        // Depends on FindIn giving an empty text for a missing key instead of falling back to
        // English; with a fallback the gaps would go unnoticed.
        for (const std::string& key : KeysFor(language))
            if (Catalog::FindIn(language, key).empty()) missing.push_back(key);
        if (missing.empty()) continue;
        std::string list;
        for (const auto& m : missing) list += "\n  " + m;
        const std::string code(platform::locale::Code(language));
        // ADD_FAILURE does not end the test, so one run reports the gaps of each language.
        // Languages outside kComplete only get a printed list.
        if (kComplete.count(language))
            ADD_FAILURE() << code << " lacks " << missing.size() << " texts:" << list;
        else
            std::cout << code << " lacks " << missing.size() << " texts (shown in English):" << list
                      << "\n";
    }
}

TEST(Texts, LookupsFillPlaceholdersAndFollowTheLanguage) {
    RegisterAll();
    // The current language is shared by the whole process, so it is set before the first lookup
    // and put back to English at the end for later tests.
    SetLanguage(Language::en);
    EXPECT_EQ(Tr(TextId::SettingsMusic), "Music");
    // The argument is translated first and then inserted, so both parts come from the current
    // language.
    EXPECT_EQ(Tr(TextId::UnlockExpand, {{"building", Tr(TextId::BuildingCowPasture)}}),
              "Expand Cow pasture");
    EXPECT_EQ(Tr(TextId::LevelNumber, {{"n", Number(3)}}), "Level 3");
    EXPECT_EQ(TrKey("praise.great"), "Great!");
    // A key that is not in the tables comes back unchanged.
    EXPECT_EQ(TrKey("Not a key!"), "Not a key!");
    EXPECT_EQ(Number(12500), "12,500");
    // The same number changes its grouping mark from comma to dot, which shows that Number reads
    // the current language at each call.
    SetLanguage(Language::de);
    EXPECT_EQ(Number(12500), "12.500");
    SetLanguage(Language::en);
}

}  // namespace
