// The C-library number text (used where the standard library lacks floating-point to_chars and
// from_chars) must write and read exactly what the standard forms do, or logs and files would
// differ between builds.
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {
// Prints through plain std::to_chars, which picks the shortest digits that read back to the same
// value. The text has no terminating zero, so the string is cut at r.ptr.
template <class F>
std::string Standard(F v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
// Checks the error code without stopping, so a failed write still returns a string to compare.
template <class F>
std::string Portable(F v) {
    char buf[64];
    auto r = platform::PortableToChars(buf, buf + sizeof buf, v);
    EXPECT_EQ(r.ec, std::errc());
    return std::string(buf, r.ptr);
}

TEST(NumberText, ChosenValuesMatchTheStandardForm) {
    // Covers both zeros, the largest and smallest normal floats, the smallest subnormal and the
    // places where the notation switches. The shorter of fixed and scientific wins: 100 stays
    // "100" against "1e+02", but 1e-4 becomes "1e-04" because "0.0001" is longer.
    const float floats[] = {0.0f,
                            -0.0f,
                            1.0f,
                            -1.5f,
                            0.1f,
                            0.3f,
                            1e-5f,
                            1e-4f,
                            123456789.0f,
                            16777216.0f,
                            1e10f,
                            3.4028235e38f,
                            1.17549435e-38f,
                            1e-45f,
                            0.02f,
                            2.5f,
                            100.0f,
                            1234.5f,
                            8388608.0f,
                            0.333333343f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (float v : floats) EXPECT_EQ(Portable(v), Standard(v)) << Standard(v);
    // The last literal is 2^53 + 1, which a double cannot hold, so it rounds to 9007199254740992
    // before either writer sees it.
    const double doubles[] = {0.0,
                              1.0,
                              0.1,
                              1e21,
                              1e20,
                              123456789012345680.0,
                              5e-324,
                              1.7976931348623157e308,
                              2.2250738585072014e-308,
                              0.000123,
                              60.5,
                              9007199254740993.0};
    for (double v : doubles) EXPECT_EQ(Portable(v), Standard(v)) << Standard(v);
    EXPECT_EQ(Portable(std::nanf("")), Standard(std::nanf("")));
}

TEST(NumberText, SeededRandomBitPatternsMatchTheStandardForm) {
    // The standard fixes this generator's output for a given seed, so a failing pattern comes up
    // again on each run.
    std::mt19937_64 gen(7);
    for (int i = 0; i < 20000; ++i) {
        uint32_t bits = static_cast<uint32_t>(gen());
        float f;
        std::memcpy(&f, &bits, sizeof f);
        // NaN patterns carry signs and payloads whose text varies between libraries. The skip also
        // leaves out this round's double.
        if (std::isnan(f)) continue;
        ASSERT_EQ(Portable(f), Standard(f)) << bits;
        uint64_t dbits = gen();
        double d;
        std::memcpy(&d, &dbits, sizeof d);
        if (std::isnan(d)) continue;
        ASSERT_EQ(Portable(d), Standard(d)) << dbits;
    }
    // Game-sized values: a few decimals around the range the game logs.
    for (int i = 0; i < 20000; ++i) {
        // The cast to signed must come before the subtraction, or small remainders would wrap. A
        // remainder of 1234567 gives 234567 and then 234.567.
        float f = static_cast<float>(static_cast<int64_t>(gen() % 2000000) - 1000000) / 1000.0f;
        ASSERT_EQ(Portable(f), Standard(f));
    }
}

TEST(NumberText, ReadingMatchesTheStandardForm) {
    const char* texts[] = {"0",       "-0",
                           "1.5",     "1e10",
                           "1E-3",    ".5",
                           "5.",      "12abc",
                           "1e",      "1e+",
                           "-",       "",
                           "+1",      " 1",
                           "abc",     "1e400",
                           "-1e400",  "1e-400",
                           "inf",     "-nan",
                           "0.1e-2x", "123456789012345678901234567890"};
    for (const char* t : texts) {
        const char* end = t + std::strlen(t);
        // Both start at the same value, which none of the texts spells.
        double a = -7, b = -7;
        auto ra = std::from_chars(t, end, a);
        auto rb = platform::PortableFromChars(t, end, b);
        EXPECT_EQ(rb.ec, ra.ec) << t;
        // The stop position matters as much as the value: "12abc" stops after 2 characters, and
        // "1e" after 1 because the exponent has no digits.
        EXPECT_EQ(rb.ptr - t, ra.ptr - t) << t;
        // A NaN never equals itself, so "-nan" is checked by error code and length alone.
        if (ra.ec == std::errc() && !std::isnan(a)) {
            EXPECT_EQ(b, a) << t;
        }
    }
}

TEST(NumberText, TooSmallBufferIsReported) {
    // "0.125" needs five characters, so three cannot hold it, and the failure must return the end
    // of the buffer.
    char buf[3];
    auto r = platform::PortableToChars(buf, buf + sizeof buf, 0.125f);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
    EXPECT_EQ(r.ptr, buf + sizeof buf);
}
}  // namespace
