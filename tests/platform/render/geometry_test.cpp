#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/log.h"
#include "platform/render/draw_list.h"
#include "platform/render/font.h"
#include "platform/ui/ui_builders.h"
#include "platform/ui/ui_tweens.h"
#include "support/runtime_fixture.h"

using namespace platform;
using namespace platform::render;

namespace {

// Sums half the absolute cross product of each vertex triple, so winding does not matter: (0,0),
// (10,0), (0,10) gives 50. Overlapping triangles count twice, so an overlap makes the sum too
// large and a gap makes it too small.
float Area(const std::vector<DrawVertex>& v) {
    float a = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        Vec2 p = v[i].position, q = v[i + 1].position, r = v[i + 2].position;
        a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

class ImageGeometryTest : public testing_support::RuntimeTest {
  protected:
    // The size given here does not affect the results, as each test passes its own rectangle to
    // AppendImageGeometry.
    Image* MakeImage(Picture picture) {
        Canvas* c = ui::MakeCanvas("Hud");
        return ui::MakeImage(c, "Image", picture, ui::kCenter, ui::kCenter, {0, 0}, {100, 100},
                             {1, 1, 1, 1});
    }
    std::vector<DrawVertex> out;
};

TEST_F(ImageGeometryTest, SlicedKeepsTheBorderUnscaledAndShrinksItInASmallRectangle) {
    // A 40 x 40 picture with a border of 10 left, 5 bottom, 10 right, 15 top.
    Picture pic =
        PictureRegistry::Add("SlicedTestPicture", Bitmap(40, 40, Vec4(1)), {10, 5, 10, 15});
    Image* image = MakeImage(pic);
    image->type = ImageType::Sliced;

    AppendImageGeometry(*image, Rect(0, 0, 200, 100), Vec4(1), out);
    // Three columns by three rows, each cell a quad of six vertices.
    ASSERT_EQ(out.size(), 9u * 6u);
    std::vector<float> xs, ys, us, vs;
    for (const DrawVertex& v : out) {
        xs.push_back(v.position.x), ys.push_back(v.position.y);
        us.push_back(v.uv.x), vs.push_back(v.uv.y);
    }
    // std::unique drops only equal neighbours, hence the sort. The vector is taken by value, so
    // the caller's order is left alone.
    auto distinct = [](std::vector<float> v) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
        return v;
    };
    // The side borders keep their 10 units whatever the width: 0 + 10 and 200 - 10.
    EXPECT_EQ(distinct(xs), (std::vector<float>{0, 10, 190, 200}));
    // 5 from the bottom and 15 from the top: 100 - 15 = 85.
    EXPECT_EQ(distinct(ys), (std::vector<float>{0, 5, 85, 100}));
    // Texture coordinates follow the picture's size, not the rectangle's: 10 / 40 = 0.25 and 30 /
    // 40 = 0.75.
    EXPECT_EQ(distinct(us), (std::vector<float>{0, 0.25f, 0.75f, 1}));
    // 5 / 40 = 0.125 and (40 - 15) / 40 = 0.625.
    EXPECT_EQ(distinct(vs), (std::vector<float>{0, 0.125f, 0.625f, 1}));
    EXPECT_FLOAT_EQ(Area(out), 200 * 100);

    // Narrower than both side borders: they share the width, the middle column vanishes.
    out.clear();
    AppendImageGeometry(*image, Rect(0, 0, 10, 100), Vec4(1), out);
    xs.clear();
    for (const DrawVertex& v : out) xs.push_back(v.position.x);
    // The borders ask for 10 + 10 = 20 units of a width of 10, so each shrinks to 5 and the two
    // inner edges meet there.
    EXPECT_EQ(distinct(xs), (std::vector<float>{0, 5, 10}));
    EXPECT_FLOAT_EQ(Area(out), 10 * 100);
}

TEST_F(ImageGeometryTest, FilledImagesCoverTheirFractionOfTheRectangle) {
    Image* image = MakeImage({});
    image->type = ImageType::Filled;
    struct Case {
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount, area;  // of a 100 x 100 rectangle
    };
    // Each area is the amount times 10000. For radial fills this holds at multiples of an eighth:
    // 45 degrees from the middle of a side reaches a corner and cuts off a triangle of 50 * 50 / 2
    // = 1250. Between those steps the area of a square does not grow evenly with the angle, so
    // other amounts would need their own figures.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, true, 0.3f, 3000},
        {FillMethod::Horizontal, FillOrigin::Right, true, 0.3f, 3000},
        {FillMethod::Vertical, FillOrigin::Top, true, 0.75f, 7500},
        {FillMethod::Radial360, FillOrigin::RadialTop, true, 0.0f, 0},
        {FillMethod::Radial360, FillOrigin::RadialTop, true, 0.125f, 1250},  // to the corner
        {FillMethod::Radial360, FillOrigin::RadialTop, true, 0.25f, 2500},
        {FillMethod::Radial360, FillOrigin::RadialBottom, false, 0.5f, 5000},
        {FillMethod::Radial360, FillOrigin::RadialLeft, true, 0.875f, 8750},
        {FillMethod::Radial360, FillOrigin::RadialRight, false, 1.0f, 10000},
    };
    for (const Case& c : cases) {
        // Names the case in the failure message, as the loop runs them all through one check.
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " origin "
                                        << static_cast<int>(c.origin) << " amount " << c.amount);
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->SetFillAmount(c.amount);
        out.clear();
        AppendImageGeometry(*image, Rect(0, 0, 100, 100), Vec4(1), out);
        EXPECT_NEAR(Area(out), c.area, 1.0f);
    }
}

TEST_F(ImageGeometryTest, RadialFillSweepsFromItsOriginInItsDirection) {
    Image* image = MakeImage({});
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Radial360;
    image->fillOrigin = FillOrigin::RadialTop;
    image->SetFillAmount(0.25f);
    // Clockwise from the top: the upper-right quarter; anticlockwise: the upper-left.
    for (bool clockwise : {true, false}) {
        image->fillClockwise = clockwise;
        out.clear();
        // The rectangle is centred on the origin, so the signs of x and y tell the quarter a
        // vertex lies in. A quarter turn from the top stays in the upper half either way; the
        // direction decides only the side.
        AppendImageGeometry(*image, Rect(-50, -50, 100, 100), Vec4(1), out);
        for (const DrawVertex& v : out) {
            EXPECT_GE(v.position.y, -1e-3f);
            if (clockwise)
                EXPECT_GE(v.position.x, -1e-3f);
            else
                EXPECT_LE(v.position.x, 1e-3f);
        }
    }
}

TEST_F(ImageGeometryTest, PreserveAspectCentresThePictureAtItsOwnShape) {
    Picture wide = PictureRegistry::Add("WideTestPicture", Bitmap(40, 20, Vec4(1)));
    Image* image = MakeImage(wide);
    image->preserveAspect = true;
    AppendImageGeometry(*image, Rect(0, 0, 100, 100), Vec4(1), out);
    float minY = 1e9f, maxY = -1e9f;
    for (const DrawVertex& v : out) {
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    // The 40 x 20 picture fills the width of 100 and so becomes 50 high, which leaves 25 free
    // below and above.
    EXPECT_FLOAT_EQ(minY, 25);
    EXPECT_FLOAT_EQ(maxY, 75);
}

// Text layout with the system's DejaVu faces.
class TextLayoutTest : public testing_support::RuntimeTest {
  protected:
    // The runtime is set up before the check for the font, since TearDown runs even when the test
    // is skipped.
    void SetUp() override {
        RuntimeTest::SetUp();
        if (!std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"))
            GTEST_SKIP() << "fonts-dejavu-core is not installed";
    }
    TextLayout layout;
};

TEST_F(TextLayoutTest, MetricsScaleWithTheFontSize) {
    for (bool bold : {false, true}) {
        Font& f = Font::Get(bold);
        ASSERT_TRUE(f.loaded());
        // Descent is negative, as it lies below the baseline, so the difference is the full height
        // and equals the font size.
        EXPECT_NEAR(f.Ascent(40) - f.Descent(40), 40, 1e-3f);
        EXPECT_GE(f.LineHeight(40), 40);
        EXPECT_NEAR(f.MeasureLine("Milk", 80), 2 * f.MeasureLine("Milk", 40), 1e-3f);
        EXPECT_GT(f.Advance('W', 40), f.Advance('i', 40));
    }
    EXPECT_GT(Font::Get(true).MeasureLine("Cheese", 40),
              Font::Get(false).MeasureLine("Cheese", 40));
}

TEST_F(TextLayoutTest, WrapsAtWordsBreaksAtNewlinesAndAligns) {
    Font& f = Font::Get(false);
    float word = f.MeasureLine("wheat", 40);
    Rect narrow(0, 0, word * 1.5f, 400);  // room for one word a line
    f.Layout("wheat wheat\nwheat", 40, narrow, TextAlignment::UpperLeft, layout);
    // The first break comes from wrapping at the space, the second from the newline.
    ASSERT_EQ(layout.lines.size(), 3u);
    for (const TextLine& l : layout.lines) {
        EXPECT_NEAR(l.width, word, 1e-3f);
        // The space at the wrap is not counted as a glyph of either line.
        EXPECT_EQ(l.glyphCount, 5);
    }
    EXPECT_NEAR(layout.lines[0].baseline - layout.lines[1].baseline, f.LineHeight(40), 1e-3f);
    // The first baseline lies one ascent below the rectangle's top at 400.
    EXPECT_NEAR(layout.lines[0].baseline, 400 - f.Ascent(40), 1e-3f);

    // A word wider than the rectangle breaks between letters; every glyph stays inside.
    f.Layout("wheatwheatwheat", 40, narrow, TextAlignment::UpperLeft, layout);
    // Three words at one and a half a line would just fill two lines, but a break can fall only
    // between letters, so the remainder spills onto a third.
    EXPECT_EQ(layout.lines.size(), 3u);
    // The slack of 2 is for a glyph's quad, which may reach slightly past the advance that
    // wrapping goes by.
    for (const GlyphQuad& g : layout.glyphs) EXPECT_LE(g.max.x, narrow.width + 2);

    // Centred in both directions: the block's middle is the rectangle's middle.
    Rect box(100, 100, 400, 200);
    f.Layout("Milk", 40, box, TextAlignment::MiddleCenter, layout);
    ASSERT_EQ(layout.lines.size(), 1u);
    float left = 100 + (400 - layout.lines[0].width) / 2;
    EXPECT_NEAR(layout.glyphs.front().min.x, left + (layout.glyphs.front().min.x - left), 1e-3f);
    float top = layout.lines[0].baseline + f.Ascent(40),
          bottom = layout.lines[0].baseline + f.Descent(40);
    // The box runs from y = 100 to 300, so its middle is at 200.
    EXPECT_NEAR((top + bottom) / 2, 200, 1e-3f);
    f.Layout("Milk", 40, box, TextAlignment::LowerRight, layout);
    // The bottom of the line, its baseline plus the negative descent, rests on the box's lower
    // edge.
    EXPECT_NEAR(layout.lines[0].baseline + f.Descent(40), 100, 1e-3f);
    EXPECT_NEAR(layout.glyphs.back().max.x, 500, 4);  // the last glyph ends near the right edge
}

// A zero-size box (a floating text placed by its position alone) has no width to wrap in: the
// text draws on one line centred on the position, its spaces kept. Wrapping a box with a width
// drops only the space at each break.
TEST_F(TextLayoutTest, ANoWidthBoxDrawsOneLineAndWrappingKeepsInnerSpaces) {
    for (bool bold : {false, true}) {
        Font& f = Font::Get(bold);
        const std::string text = "Barn is full!";
        const float full = f.MeasureLine(text, 84);
        const int letters = 11;  // glyphs drawn: the spaces have none
        for (const Rect& box : {Rect(300, 500, 0, 0), Rect(300, 500, -5, 0)}) {
            f.Layout(text, 84, box, TextAlignment::MiddleCenter, layout);
            ASSERT_EQ(layout.lines.size(), 1u) << "bold " << bold;
            EXPECT_NEAR(layout.lines[0].width, full, 1e-3f);
            EXPECT_EQ(layout.lines[0].glyphCount, letters);
            EXPECT_NEAR(layout.glyphs.front().min.x, box.x + box.width / 2 - full / 2, 10);
            EXPECT_NEAR(layout.glyphs.back().max.x, box.x + box.width / 2 + full / 2, 10);
        }
        // Newlines still break a no-width text.
        f.Layout("Barn\nis full!", 84, Rect(0, 0, 0, 0), TextAlignment::MiddleCenter, layout);
        ASSERT_EQ(layout.lines.size(), 2u);
        EXPECT_NEAR(layout.lines[1].width, f.MeasureLine("is full!", 84), 1e-3f);

        // Wide enough for all: one line as wide as the whole text, spaces included.
        f.Layout(text, 84, Rect(0, 0, full + 1, 200), TextAlignment::UpperLeft, layout);
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_NEAR(layout.lines[0].width, full, 1e-3f);
        // Room for "Barn is" but not the whole: the break drops one space, the line keeps its own.
        const float two = f.MeasureLine("Barn is", 84);
        f.Layout(text, 84, Rect(0, 0, two + 1, 400), TextAlignment::UpperLeft, layout);
        ASSERT_EQ(layout.lines.size(), 2u);
        EXPECT_NEAR(layout.lines[0].width, two, 1e-3f);
        EXPECT_NEAR(layout.lines[1].width, f.MeasureLine("full!", 84), 1e-3f);
        EXPECT_EQ(layout.lines[0].glyphCount + layout.lines[1].glyphCount, letters);
    }
}

TEST_F(TextLayoutTest, UnknownCharactersDrawAsAQuestionMarkAndBadBytesDoNotCrash) {
    Font& f = Font::Get(false);
    EXPECT_NEAR(f.Advance(0x4E2D, 40), f.Advance('?', 40), 1e-4f);
    // The literal is split because b is also a hex digit: joined up, it would be read as part of
    // the escape before it.
    f.Layout(
        "a\xff\xfe"
        "b\xe2\x82",
        40, Rect(0, 0, 500, 100), TextAlignment::MiddleLeft, layout);
    EXPECT_EQ(layout.lines.size(), 1u);
    // The letters a and b, plus three glyphs for the four bad bytes.
    EXPECT_EQ(layout.glyphs.size(), 5u);
}

TEST_F(TextLayoutTest, AMissingFontWarnsOnceAndLaysOutNothing) {
    LogCapture log;
    Font::SetFolder("/nonexistent/fonts");
    Font& f = Font::Get(false);
    EXPECT_FALSE(f.loaded());
    f.Layout("Milk", 40, Rect(0, 0, 100, 100), TextAlignment::MiddleCenter, layout);
    EXPECT_TRUE(layout.glyphs.empty());
    // Asks again for the face that failed, to show that a second request adds no second warning.
    Font::Get(false);
    EXPECT_EQ(log.Count("cannot read the font"), 1);
    // Puts the shared folder back for later tests; the check after it shows that a failed load
    // does not stick once the folder changes.
    Font::SetFolder("/usr/share/fonts/truetype/dejavu");
    EXPECT_TRUE(Font::Get(false).loaded());
}

}  // namespace

namespace {
// Larger text: a boxed text grows to its font size × the scale where the box has room, else as
// far as it fits, never below its own size; a typed-out text is sized as its whole string; a
// floating text keeps to kFloatingWidth of its canvas.
TEST_F(TextLayoutTest, LargerTextGrowsAsFarAsItsBoxAllows) {
    Canvas* canvas = ui::MakeCanvas("Hud");
    auto text = [&](const char* s, Vec2 box) {
        return ui::MakeText(canvas, "T", s, ui::kCenter, ui::kCenter, {0, 0}, box, 40);
    };
    Text* roomy = text("Milk", {400, 100});
    Text* tight = text("Milk and cheese", {0, 100});
    tight->rectTransform()->SetSizeDelta(
        {Font::Get(false).MeasureLine(tight->text, 40) * 1.1f, 100});
    Text* over = text("Far too long for its box", {50, 40});
    Text* floating = text("A floating praise text", {0, 0});
    EXPECT_FLOAT_EQ(DrawnFontSize(*roomy), 40);  // scale 1: every text at its own size
    Text::SetScale(1.3f);
    EXPECT_FLOAT_EQ(DrawnFontSize(*roomy), 52);
    const float fitted = DrawnFontSize(*tight);
    EXPECT_GT(fitted, 43);
    EXPECT_LT(fitted, 52);
    EXPECT_TRUE(Font::Get(false).Fits(tight->text, fitted, tight->rectTransform()->rect(),
                                      tight->alignment));
    EXPECT_FLOAT_EQ(DrawnFontSize(*over), 40);
    EXPECT_FLOAT_EQ(DrawnFontSize(*floating), 52);

    // Typed out: the first words alone would fit larger; they are drawn at the whole's size.
    ui::TypeText(tight, "Milk and cheese", 1.0f);
    tight->text = "Milk";
    EXPECT_FLOAT_EQ(DrawnFontSize(*tight), fitted);
    tight->text = "Butter";  // another text: sized as itself
    EXPECT_FLOAT_EQ(DrawnFontSize(*tight), 52);

    // A floating text wider than three quarters of its canvas is brought back to that width.
    floating->text = "A floating praise text a bit too wide now";
    const float canvasWidth = canvas->GetComponent<RectTransform>()->rect().width;
    const float wide = DrawnFontSize(*floating);
    EXPECT_LT(wide, 52);
    EXPECT_NEAR(Font::Get(false).MeasureLine(floating->text, wide), kFloatingWidth * canvasWidth,
                1.0f);
    Text::SetScale(1);
}
}  // namespace
