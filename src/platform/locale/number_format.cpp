#include "platform/locale/number_format.h"

namespace platform::locale {

std::string_view ThousandsSeparator(Language language) {
    switch (language) {
        case Language::en:
        case Language::ja:
            return ",";
        case Language::fr:
            return "\u202F";
        case Language::pl:
        case Language::ru:
            return "\u00A0";
        default:
            return ".";
    }
}

std::string FormatInteger(Language language, long long value) {
    // Digits of the size, as unsigned so the smallest long long has a size too.
    const unsigned long long size = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                              : static_cast<unsigned long long>(value);
    const std::string digits = std::to_string(size);
    // Four digits stay together in Spanish and Polish, as they write them, and in English, whose
    // screens showed "1000" before the game spoke other languages.
    const bool together = language == Language::es || language == Language::pl ||
                          language == Language::en;
    const bool group = digits.size() > 4 || (digits.size() == 4 && !together);
    std::string out = value < 0 ? "-" : "";
    if (!group) return out + digits;
    const std::string_view sep = ThousandsSeparator(language);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += sep;
        out += digits[i];
    }
    return out;
}

}  // namespace platform::locale
