/*
 * Writes floating-point numbers as short text and parses them back. For output, Format handles the
 * sign and special values, Shortest finds the fewest digits that ReadBack turns into the same
 * value, and Format then picks the fixed or the scientific layout. For input, PortableFromChars
 * first finds where the number ends and hands just that stretch to strtod. A feature test at the
 * end decides whether ToChars and FromChars use the standard library or these routines.
 */
#include "platform/number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace platform {

namespace {
// A float is parsed with strtof directly, since parsing as double and then narrowing would round
// twice and could give another value.
template <class F>
F ReadBack(const std::string& text) {
    if constexpr (sizeof(F) == sizeof(float))
        return std::strtof(text.c_str(), nullptr);
    else
        return std::strtod(text.c_str(), nullptr);
}

// One up or down in the last place of a digit string (no sign, no dot); false when the step
// would change the number of digits.
bool Step(std::string& digits, bool up) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (up && digits[i] < '9') {
            ++digits[i];
            return true;
        }
        if (!up && digits[i] > '0') {
            --digits[i];
            return i > 0 || digits[0] != '0';
        }
        digits[i] = up ? '0' : '9';
    }
    return false;
}

// The shortest decimal digits (no trailing zeros) and decimal exponent of the first digit that
// read back as `v` (finite, non-zero, positive).
template <class F>
void Shortest(F v, std::string& digits, int& exponent) {
    // 9 significant digits always identify a float and 17 a double, so the last round needs no
    // further search.
    constexpr int kMaxDigits = sizeof(F) == sizeof(float) ? 9 : 17;
    char buf[64];
    for (int n = 1; n <= kMaxDigits; ++n) {
        std::snprintf(buf, sizeof buf, "%.*e", n - 1, static_cast<double>(v));
        // buf is "d.ddde[+-]xx" (or "de[+-]xx" for one digit).
        const char* e = std::strchr(buf, 'e');
        std::string d(1, buf[0]);
        if (buf[1] == '.') d.append(buf + 2, static_cast<size_t>(e - (buf + 2)));
        int exp = std::atoi(e + 1);
        // Writes the digits as a whole number with an adjusted exponent, so the text has no
        // decimal point: 1.5 has digits "15" and exp 0, which gives "15e-1".
        auto text = [&](const std::string& ds) {
            return ds + "e" + std::to_string(exp - static_cast<int>(ds.size()) + 1);
        };
        std::string found;
        if (ReadBack<F>(text(d)) == v) {
            found = d;
        } else {
            // Next to a power of two the interval that reads back is lopsided: the nearest
            // n-digit text may miss it while its neighbour lands inside.
            for (bool up : {true, false}) {
                std::string nd = d;
                if (Step(nd, up) && ReadBack<F>(text(nd)) == v) {
                    found = nd;
                    break;
                }
            }
        }
        if (!found.empty() || n == kMaxDigits) {
            if (found.empty()) found = d;
            while (found.size() > 1 && found.back() == '0') found.pop_back();
            digits = found;
            exponent = exp;
            return;
        }
    }
}

template <class F>
std::to_chars_result Format(char* first, char* last, F v) {
    std::string out;
    // signbit, unlike v < 0, also catches negative zero and so yields "-0".
    if (std::signbit(v) && !std::isnan(v)) out = "-";
    if (std::isnan(v)) {
        out = std::signbit(v) ? "-nan" : "nan";
    } else if (std::isinf(v)) {
        out += "inf";
    } else if (v == 0) {
        out += "0";
    } else {
        std::string d;
        int e = 0;
        Shortest<F>(std::fabs(v), d, e);
        const int n = static_cast<int>(d.size());
        std::string sci = d.substr(0, 1);
        if (n > 1) sci += "." + d.substr(1);
        char eb[16];
        // The exponent has at least two digits, as in "1e+05", and three when needed, as in
        // "1e+100".
        std::snprintf(eb, sizeof eb, "e%c%02d", e < 0 ? '-' : '+', e < 0 ? -e : e);
        sci += eb;
        std::string fixed;
        if (e >= 0) {
            if (n <= e + 1) {
                // A whole number wider than its shortest digits: the fixed form spells out its
                // exact value rather than padding with zeros.
                char whole[400];
                // The float nearest 123456789 is 123456792; its shortest digits are "12345679",
                // yet the fixed form prints all nine exact digits. The largest double has 309
                // digits, so the buffer is wide enough.
                std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(v)));
                fixed = whole;
            } else {
                fixed = d.substr(0, static_cast<size_t>(e + 1)) + "." +
                        d.substr(static_cast<size_t>(e + 1));
            }
        } else {
            // For 0.05 the digits are "5" and e is -2, so one zero goes between the point and the
            // digit.
            fixed = "0." + std::string(static_cast<size_t>(-e - 1), '0') + d;
        }
        // The shorter text wins and a tie goes to fixed: 10000 stays "10000" against "1e+04",
        // while 100000 becomes "1e+05".
        out += fixed.size() <= sci.size() ? fixed : sci;
    }
    // Nothing is written when the text does not fit. On success no terminating null is added; the
    // returned pointer marks the end.
    if (static_cast<size_t>(last - first) < out.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, out.data(), out.size());
    return {first + out.size(), std::errc()};
}
}  // namespace

// The float instantiation matters: 0.1f gives "0.1" here, but widened to double it would need many
// more digits.
std::to_chars_result PortableToChars(char* first, char* last, float value) {
    return Format<float>(first, last, value);
}
std::to_chars_result PortableToChars(char* first, char* last, double value) {
    return Format<double>(first, last, value);
}

std::from_chars_result PortableFromChars(const char* first, const char* last, double& value) {
    // The text from_chars accepts: [-] digits [. digits] [e [+-] digits], or inf / nan.
    const char* p = first;
    if (p < last && *p == '-') ++p;
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // Setting bit 0x20 lowers ASCII letters, so "INF" matches too.
    auto word = [&](const char* w) {
        size_t len = std::strlen(w);
        if (static_cast<size_t>(last - p) < len) return false;
        for (size_t i = 0; i < len; ++i)
            if ((p[i] | 0x20) != w[i]) return false;
        return true;
    };
    if (word("infinity") || word("inf") || word("nan")) {
        bool nan = word("nan");
        // "infinity" also begins with "inf", so the longer word is tested first to consume all 8
        // characters.
        p += word("infinity") ? 8 : 3;
        double v = nan ? std::nan("") : HUGE_VAL;
        value = *first == '-' ? -v : v;
        return {p, std::errc()};
    }
    const char* digitsStart = p;
    while (p < last && isDigit(*p)) ++p;
    bool any = p > digitsStart;
    if (p < last && *p == '.') {
        const char* q = p + 1;
        while (q < last && isDigit(*q)) ++q;
        any = any || q > p + 1;
        p = q;
    }
    // Digits on either side of the point are enough: ".5" and "5." pass, a lone "." does not.
    if (!any) return {first, std::errc::invalid_argument};
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q < last && (*q == '+' || *q == '-')) ++q;
        // An exponent counts only if it has digits. For "1e+" the result is 1 and the returned
        // pointer stays at the 'e'.
        if (q < last && isDigit(*q)) {
            while (q < last && isDigit(*q)) ++q;
            p = q;
        }
    }
    // The copy supplies the null that strtod needs and stops it from reading more than was
    // scanned, such as the hexadecimal form of "0x10", of which just "0" is taken.
    std::string text(first, p);
    errno = 0;
    double v = std::strtod(text.c_str(), nullptr);
    // An overflow such as "1e999" leaves value unchanged but still returns the end of the number.
    if (errno == ERANGE) return {p, std::errc::result_out_of_range};
    value = v;
    return {p, std::errc()};
}

#if defined(__cpp_lib_to_chars)

std::to_chars_result ToChars(char* first, char* last, float value) {
    return std::to_chars(first, last, value);
}
std::to_chars_result ToChars(char* first, char* last, double value) {
    return std::to_chars(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}

#else
std::to_chars_result ToChars(char* first, char* last, float value) {
    return PortableToChars(first, last, value);
}
std::to_chars_result ToChars(char* first, char* last, double value) {
    return PortableToChars(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return PortableFromChars(first, last, value);
}
#endif

}  // namespace platform
