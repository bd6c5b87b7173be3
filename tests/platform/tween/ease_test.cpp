/*
 * Checks the easing curves against one table that holds the expected midpoint and shape of each
 * curve. One test compares the table's size with the enum's Count, and the main test walks the
 * rows, so a curve is covered once it has a row. Overshoot, input clamping and the default curve
 * are tested separately.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform::tween;

namespace {
struct Row {
    Ease ease;
    float mid;       // value at t = 0.5
    bool monotonic;  // never decreases on [0, 1]
};
// Midpoints of the standard curves.
const Row kTable[] = {
    {Ease::Linear, 0.5f, true},           {Ease::InSine, 0.2928932f, true},
    {Ease::OutSine, 0.7071068f, true},    {Ease::InOutSine, 0.5f, true},
    {Ease::InQuad, 0.25f, true},          {Ease::OutQuad, 0.75f, true},
    {Ease::InOutQuad, 0.5f, true},        {Ease::InCubic, 0.125f, true},
    {Ease::OutCubic, 0.875f, true},       {Ease::InOutCubic, 0.5f, true},
    {Ease::InQuart, 0.0625f, true},       {Ease::OutQuart, 0.9375f, true},
    {Ease::InOutQuart, 0.5f, true},       {Ease::InQuint, 0.03125f, true},
    {Ease::OutQuint, 0.96875f, true},     {Ease::InOutQuint, 0.5f, true},
    {Ease::InExpo, 0.03125f, true},       {Ease::OutExpo, 0.96875f, true},
    {Ease::InOutExpo, 0.5f, true},        {Ease::InCirc, 0.1339746f, true},
    {Ease::OutCirc, 0.8660254f, true},    {Ease::InOutCirc, 0.5f, true},
    {Ease::InElastic, -0.015625f, false}, {Ease::OutElastic, 1.015625f, false},
    {Ease::InOutElastic, 0.5f, false},    {Ease::InBack, -0.0876975f, false},
    {Ease::OutBack, 1.0876975f, false},   {Ease::InOutBack, 0.5f, false},
    {Ease::InBounce, 0.234375f, false},   {Ease::OutBounce, 0.765625f, false},
    {Ease::InOutBounce, 0.5f, false},
};
}  // namespace

TEST(EaseTest, TableCoversEveryCurve) {
    // Count serves as the number of curves, so an enum value added before it without a row here
    // fails.
    EXPECT_EQ(std::size(kTable), static_cast<size_t>(Ease::Count));
}

TEST(EaseTest, EndsMidpointsAndShape) {
    for (const Row& row : kTable) {
        SCOPED_TRACE(EaseName(row.ease));
        // The ends are compared exactly, while the midpoint gets a tolerance because the table
        // holds rounded decimals.
        EXPECT_EQ(Evaluate(row.ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(row.ease, 1.0f), 1.0f);
        EXPECT_NEAR(Evaluate(row.ease, 0.5f), row.mid, 1e-4f);
        if (row.monotonic) {
            float previous = 0;
            for (int i = 1; i <= 200; ++i) {
                float v = Evaluate(row.ease, static_cast<float>(i) / 200.0f);
                // The small slack absorbs float rounding on nearly flat stretches.
                EXPECT_GE(v, previous - 1e-6f) << "at " << i;
                previous = v;
            }
        }
    }
}

TEST(EaseTest, OutBackOvershootsAndInBackPullsBack) {
    // Zero is a fair start for both: OutBack begins there, and InBack has to dip below it to
    // change lowest.
    float highest = 0, lowest = 0;
    for (int i = 0; i <= 100; ++i) {
        highest = std::max(highest, Evaluate(Ease::OutBack, i / 100.0f));
        lowest = std::min(lowest, Evaluate(Ease::InBack, i / 100.0f));
    }
    EXPECT_GT(highest, 1.05f);
    EXPECT_LT(lowest, -0.05f);
    // A larger overshoot goes further.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f, 3.0f), Evaluate(Ease::OutBack, 0.6f));
}

TEST(EaseTest, InputIsClampedAndDefaultIsOutQuad) {
    // An input outside 0 to 1 must give the end value itself, not a point on the curve extended
    // past its ends.
    EXPECT_EQ(Evaluate(Ease::OutBack, -1.0f), 0.0f);
    EXPECT_EQ(Evaluate(Ease::InElastic, 2.0f), 1.0f);
    EXPECT_EQ(DefaultEase(), Ease::OutQuad);
}
