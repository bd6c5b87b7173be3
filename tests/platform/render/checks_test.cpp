// Misuse at the font's layout: a size that is not a number lays nothing out (no line, no glyph)
// and logs, where it would place every glyph at NaN.
#include <gtest/gtest.h>

#include <limits>

#include "platform/render/font.h"
#include "support/check_table.h"

using namespace platform;
using namespace platform::render;

TEST(RenderChecks, ALayoutAtASizeThatIsNotANumberLogsAndIsEmpty) {
    const Font& font = Font::Get(false);
    TextLayout layout;
    font.Layout("Hay", 40, Rect(0, 0, 300, 200), TextAlignment::MiddleCenter, layout);
    testing_support::ExpectEachCheckLogs({
        {"a size that is not a number",
         [&] {
             font.Layout("Hay", std::numeric_limits<float>::quiet_NaN(), Rect(0, 0, 300, 200),
                         TextAlignment::MiddleCenter, layout);
             EXPECT_TRUE(layout.glyphs.empty());
             EXPECT_TRUE(layout.lines.empty());
         },
         "font: Layout at a size that is not a number"},
    });
}
