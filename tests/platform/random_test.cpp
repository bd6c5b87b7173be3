// The shared generator maps the engine's raw outputs itself, so a seed gives the same draws with
// every standard library (the native and the browser builds play alike).
#include "platform/random.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Random;

TEST(Random, DrawsForASeedArePinned) {
    Random::Seed(1);
    std::vector<int> ints;
    for (int i = 0; i < 6; ++i) ints.push_back(Random::Range(0, 10));
    EXPECT_EQ(ints, (std::vector<int>{5, 9, 4, 8, 3, 3}));
    EXPECT_FLOAT_EQ(Random::Range(-1.0f, 1.0f), -0.205734491f);
    EXPECT_FLOAT_EQ(Random::Range(-1.0f, 1.0f), 0.139012575f);
    EXPECT_FLOAT_EQ(Random::Range(1.0f, -1.0f), -0.122451305f);  // bounds in either order
    // The widest range: 2^32 - 1 values, with no overflow.
    EXPECT_EQ(Random::Range(-2147483647 - 1, 2147483647), -1750892400);
}
