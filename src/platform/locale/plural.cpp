/*
 * Maps a count to its plural form with per-language rules on the number's size, and lists the
 * forms and key suffixes that go with them. PluralForms has to name the forms PluralFormOf can
 * return for the same language, so change the two together.
 */
#include "platform/locale/plural.h"

namespace platform::locale {
namespace {
constexpr PluralForm kOneOther[] = {PluralForm::one, PluralForm::other};
constexpr PluralForm kSlavic[] = {PluralForm::one, PluralForm::few, PluralForm::many};
constexpr PluralForm kOther[] = {PluralForm::other};

// The last two digits overrule the last one: 22 is few, but 12 and 112 are not.
bool Few(long long n) {
    const long long units = n % 10, tens = n % 100;
    return units >= 2 && units <= 4 && !(tens >= 12 && tens <= 14);
}
}  // namespace

PluralForm PluralFormOf(Language language, long long count) {
    const long long n = count < 0 ? -count : count;
    switch (language) {
        case Language::fr:
            return n <= 1 ? PluralForm::one : PluralForm::other;
        case Language::ru:
            if (n % 10 == 1 && n % 100 != 11) return PluralForm::one;
            return Few(n) ? PluralForm::few : PluralForm::many;
        case Language::pl:
            // Compares the whole number, unlike Russian, so 21 is many in Polish and one in
            // Russian.
            if (n == 1) return PluralForm::one;
            return Few(n) ? PluralForm::few : PluralForm::many;
        case Language::tr:
        case Language::ja:
            return PluralForm::other;
        default:
            return n == 1 ? PluralForm::one : PluralForm::other;
    }
}

// The spans point at constant arrays with static lifetime, so callers may keep them.
std::span<const PluralForm> PluralForms(Language language) {
    switch (language) {
        case Language::ru:
        case Language::pl:
            return kSlavic;
        case Language::tr:
        case Language::ja:
            return kOther;
        default:
            return kOneOther;
    }
}

std::string_view PluralSuffix(PluralForm form) {
    switch (form) {
        case PluralForm::one:
            return "one";
        case PluralForm::few:
            return "few";
        case PluralForm::many:
            return "many";
        default:
            return "other";
    }
}

}  // namespace platform::locale
