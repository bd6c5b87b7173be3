// Plural forms: which form of a counted text a number takes in a language. English, German,
// Spanish, Italian and Portuguese have one and other (one for 1 only); French says one for 0 and
// 1; Polish and Russian have one, few and many (Russian's one is 1, 21, 31, ... but not 11;
// few is 2-4, 22-24, ... but not 12-14; many is the rest; Polish's one is 1 alone); Turkish and
// Japanese write the noun the same for every count (other). A text table keeps one entry per form
// its language has.
#pragma once
#include <span>
#include <string_view>

#include "platform/locale/language.h"

namespace platform::locale {

enum class PluralForm { one, few, many, other };

// The form `count` takes in `language` (negative counts take the form of their size).
PluralForm PluralFormOf(Language language, long long count);

// The forms a language's tables hold, in the order above.
std::span<const PluralForm> PluralForms(Language language);

// "one", "few", "many", "other": the suffix of a plural entry's id ("coins.count#one").
std::string_view PluralSuffix(PluralForm form);

}  // namespace platform::locale
