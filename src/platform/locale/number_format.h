// Whole numbers as a language writes them (coin counts, prices): digits grouped in threes with the
// language's thousands separator. English and Japanese use ",", German, Spanish, Italian,
// Portuguese and Turkish ".", French a narrow no-break space (U+202F), Polish and Russian a
// no-break space (U+00A0), so a count never breaks across lines. Spanish, Polish and English
// leave four-digit numbers ungrouped ("1000", "12.000", "12,000"). Negative numbers start with '-'.
#pragma once
#include <string>
#include <string_view>

#include "platform/locale/language.h"

namespace platform::locale {

std::string FormatInteger(Language language, long long value);

// The separator FormatInteger puts between groups (UTF-8).
std::string_view ThousandsSeparator(Language language);

}  // namespace platform::locale
