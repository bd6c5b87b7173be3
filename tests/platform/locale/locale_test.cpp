// Choosing the language, plural forms, numbers and the catalog's fallbacks.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/data_folder.h"
#include "platform/locale/catalog.h"
#include "platform/locale/language.h"
#include "platform/locale/language_choice.h"
#include "platform/locale/number_format.h"
#include "platform/locale/plural.h"
#include "platform/prefs.h"
#include "support/temp_folder.h"

namespace {
using namespace platform::locale;

TEST(Language, ReadsLocalesTagsAndCodes) {
    // Encoding and modifier suffixes are ignored, as are letter case and the choice of "-" or "_".
    // A region is dropped where the game has one variant, so fr_CA gives fr, and plain "pt" gives
    // the Brazilian one. C and POSIX are valid locales but name no language, so they give nothing
    // instead of English.
    const struct {
        const char* text;
        std::optional<Language> language;
    } cases[] = {
        {"de_DE.UTF-8", Language::de},
        {"ru_RU.KOI8-R", Language::ru},
        {"ja_JP.UTF-8", Language::ja},
        {"pt_BR", Language::pt_BR},
        {"pt-BR", Language::pt_BR},
        {"pt", Language::pt_BR},
        {"PT_br", Language::pt_BR},
        {"fr_CA@euro", Language::fr},
        {"en-US", Language::en},
        {"tr", Language::tr},
        {"pl_PL", Language::pl},
        {"it-IT", Language::it},
        {"es-419", Language::es},
        {"C", std::nullopt},
        {"POSIX", std::nullopt},
        {"C.UTF-8", std::nullopt},
        {"", std::nullopt},
        {"nl_NL", std::nullopt},
        {"zh-Hans", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseLanguage(c.text), c.language) << c.text;
    // Round trip: what Code writes for a language, ParseLanguage must read back as the same one.
    for (Language l : kLanguages) EXPECT_EQ(ParseLanguage(Code(l)), l) << Code(l);
}

// FakeEnv is passed as a plain function, which cannot carry the map with it, so the map is reached
// through this pointer. Set it before each call.
std::map<std::string, std::string>* gEnv = nullptr;
// Answers as getenv does, with null for a variable that is not set. The text belongs to the map,
// which must stay unchanged while the result is in use.
const char* FakeEnv(const char* name) {
    auto it = gEnv->find(name);
    return it == gEnv->end() ? nullptr : it->second.c_str();
}

TEST(Language, SystemFollowsPosixPrecedenceAndFallsBackToEnglish) {
    const struct {
        std::map<std::string, std::string> env;
        Language expected;
    } cases[] = {
        {{}, Language::en},
        {{{"LANG", "de_DE.UTF-8"}}, Language::de},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, Language::ja},
        {{{"LANG", "de_DE"}, {"LC_MESSAGES", "ja_JP"}, {"LC_ALL", "ru_RU"}}, Language::ru},
        {{{"LANG", "de_DE"}, {"LC_ALL", ""}}, Language::de},   // empty means unset
        {{{"LANG", "nl_NL.UTF-8"}}, Language::en},             // not spoken: English
        {{{"LANG", "de_DE"}, {"LC_ALL", "C"}}, Language::en},  // set, names none: English
    };
    for (const auto& c : cases) {
        auto env = c.env;
        gEnv = &env;
        EXPECT_EQ(SystemLanguage(&FakeEnv), c.expected);
    }
    // The last map was local to the loop, so the pointer would otherwise dangle.
    gEnv = nullptr;
    // The browser's list: the first the game speaks.
    EXPECT_EQ(FirstSpoken({"nl-NL", "fr-FR", "de"}), Language::fr);
    EXPECT_EQ(FirstSpoken({"zh-CN"}), Language::en);
    EXPECT_EQ(FirstSpoken({}), Language::en);
}

TEST(Plural, FormsPerLanguage) {
    // Joins the suffixes for a list of counts into one string, with a space after each, so a whole
    // row can be compared at once.
    auto forms = [](Language l, std::initializer_list<long long> counts) {
        std::string out;
        for (long long n : counts) out += std::string(PluralSuffix(PluralFormOf(l, n))) + " ";
        return out;
    };
    EXPECT_EQ(forms(Language::en, {0, 1, 2, 11, 21}), "other one other other other ");
    EXPECT_EQ(forms(Language::de, {0, 1, 2}), "other one other ");
    EXPECT_EQ(forms(Language::fr, {0, 1, 2, 100}), "one one other other ");
    // Russian goes by the last digits: 21 and 101 end in 1 and take "one", 22 and 122 take "few",
    // but 11 to 14 take "many", and so do 111 and 112.
    EXPECT_EQ(forms(Language::ru, {0, 1, 2, 4, 5, 11, 12, 14, 21, 22, 25, 101, 111, 112, 122}),
              "many one few few many many many many one few many one many many few ");
    // Polish differs from Russian at 21: only the number 1 itself takes "one", so 21 is "many".
    EXPECT_EQ(forms(Language::pl, {0, 1, 2, 4, 5, 12, 21, 22, 25, 102, 112}),
              "many one few few many many many few many few many ");
    EXPECT_EQ(forms(Language::ja, {0, 1, 2}), "other other other ");
    EXPECT_EQ(forms(Language::tr, {1, 2}), "other other ");
    // The sign is ignored: -1 takes the form of 1 and -3 that of 3.
    EXPECT_EQ(forms(Language::ru, {-1, -3}), "one few ");
    // Every form a language gives is one its tables hold.
    for (Language l : kLanguages)
        for (long long n = 0; n < 200; ++n) {
            // Kept in a variable so that begin and end come from the same list. Counts up to 199
            // cover each two-digit ending with and without a hundred in front.
            auto held = PluralForms(l);
            EXPECT_NE(std::find(held.begin(), held.end(), PluralFormOf(l, n)), held.end())
                << Code(l) << " " << n;
        }
}

TEST(NumberFormat, ThousandsSeparatorsPerLanguage) {
    // Languages differ in the separator and in where grouping starts: English, Spanish and Polish
    // leave four digits together, while German, Turkish, Russian and French split 1500. The spaces
    // are non-breaking ones, a narrow one for French. The last row is the lowest value, whose
    // positive counterpart does not fit in a long long, so plain negation would overflow.
    const struct {
        Language language;
        long long value;
        const char* text;
    } cases[] = {
        {Language::en, 0, "0"},
        {Language::en, 999, "999"},
        {Language::en, 1000, "1000"},  // four digits together, as English screens had them
        {Language::en, 10000, "10,000"},
        {Language::en, 1234567, "1,234,567"},
        {Language::en, -12345, "-12,345"},
        {Language::ja, 50000, "50,000"},
        {Language::de, 1500, "1.500"},
        {Language::it, 1234567, "1.234.567"},
        {Language::pt_BR, 10000, "10.000"},
        {Language::tr, 2500, "2.500"},
        {Language::es, 1500, "1500"},  // four digits stay together
        {Language::es, 15000, "15.000"},
        {Language::pl, 1500, "1500"},
        {Language::pl, 15000, "15\u00A0000"},
        {Language::ru, 1500, "1\u00A0500"},
        {Language::fr, 1500, "1\u202F500"},
        {Language::en, std::numeric_limits<long long>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatInteger(c.language, c.value), c.text) << Code(c.language) << c.value;
}

TEST(Catalog, FallsBackToEnglishThenToTheId) {
    // Counted texts are stored one entry per plural form, as the id, "#" and the form's suffix.
    static const TextTable en{
        Language::en,
        {{"a", "Apple"}, {"b", "Banana"}, {"c#one", "{n} cherry"}, {"c#other", "{n} cherries"}}};
    static const TextTable de{Language::de, {{"a", "Apfel"}, {"c#one", "{n} Kirsche"}}};
    static const TextTable ru{
        Language::ru, {{"c#one", "{n} вишня"}, {"c#few", "{n} вишни"}, {"c#many", "{n} вишен"}}};
    Catalog::Register(en);
    Catalog::Register(de);
    Catalog::Register(ru);
    // Read after the tables are registered, so that the difference below comes from the switch of
    // language alone.
    const uint32_t before = Catalog::version();
    Catalog::SetCurrent(Language::de);
    EXPECT_NE(Catalog::version(), before);
    EXPECT_EQ(Catalog::Find("a"), "Apfel");
    EXPECT_EQ(Catalog::Find("b"), "Banana");  // German lacks it
    EXPECT_EQ(Catalog::Find("zz"), "zz");     // nobody has it
    // FindIn looks in the one table and does not fall back, so a gap shows as empty text.
    EXPECT_EQ(Catalog::FindIn(Language::de, "b"), "");
    EXPECT_EQ(Catalog::FindCounted("c", 1), "{n} Kirsche");
    EXPECT_EQ(Catalog::FindCounted("c", 2), "{n} cherries");  // German lacks #other
    Catalog::SetCurrent(Language::ru);
    // 3 picks "few" and 5 picks "many" by the rules of the current language, Russian.
    EXPECT_EQ(Catalog::FindCounted("c", 3), "{n} вишни");
    EXPECT_EQ(Catalog::FindCounted("c", 5), "{n} вишен");
    // Known by its plural forms alone; there is no entry with the bare id "c".
    EXPECT_TRUE(Catalog::Known("c"));
    EXPECT_FALSE(Catalog::Known("d"));
    const uint32_t same = Catalog::version();
    Catalog::SetCurrent(Language::ru);
    EXPECT_EQ(Catalog::version(), same);  // no change, no bump
    // The catalogue is shared by the whole test program, so the language is put back for the tests
    // that follow.
    Catalog::SetCurrent(Language::en);
}

TEST(Catalog, FillsNamedPlaceholders) {
    EXPECT_EQ(Fill("Expand {building}", {{"building", "Cow pasture"}}), "Expand Cow pasture");
    EXPECT_EQ(Fill("lvl.{n}/{max}", {{"n", "2"}, {"max", "5"}}), "lvl.2/5");
    EXPECT_EQ(Fill("{n}{n}", {{"n", "7"}}), "77");
    // A name with no value keeps its braces, and a brace that is never closed is copied as it
    // stands.
    EXPECT_EQ(Fill("keep {unknown} and {", {{"n", "1"}}), "keep {unknown} and {");
    EXPECT_EQ(Fill("", {}), "");
}

TEST(LanguageChoice, KeptInPrefsAndBadValuesIgnored) {
    const auto dir = testing_support::FreshTestFolder("locale-prefs");
    std::filesystem::create_directories(dir);
    platform::DataFolder::SetPath(dir.string());
    platform::Prefs::Reload();
    EXPECT_EQ(StoredLanguage(), std::nullopt);
    // The argument is the answer used when nothing is stored; once a choice is stored, as below,
    // it is ignored.
    EXPECT_EQ(ChosenLanguage(Language::fr), Language::fr);
    StoreLanguage(Language::ja);
    platform::Prefs::Reload();  // read back from the file
    EXPECT_EQ(StoredLanguage(), Language::ja);
    EXPECT_EQ(ChosenLanguage(Language::fr), Language::ja);
    // 0 and 11 are the nearest misses on either side of 1 to 10, for the ten languages. Such a
    // number in the file counts as no choice.
    for (int bad : {0, -3, 11, 999}) {
        platform::Prefs::SetInt(kLanguagePrefKey, bad);
        EXPECT_EQ(StoredLanguage(), std::nullopt) << bad;
    }
    // Storing no language removes the key, so the system's language is followed again.
    StoreLanguage(std::nullopt);
    EXPECT_FALSE(platform::Prefs::HasKey(kLanguagePrefKey));
    std::filesystem::remove_all(dir);
}

}  // namespace
