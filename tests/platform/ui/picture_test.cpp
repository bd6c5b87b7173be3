/*
 * Draws shapes, gradients and outlines into small bitmaps and compares single pixels with colours
 * worked out by hand, then checks the registry that hands out pictures by name. Coordinates have y
 * pointing up, and pixel n has its centre at n + 0.5, which is why many shapes and sample points
 * sit on half pixels. The registry is static state shared by the tests, so the fixture empties it
 * around each one.
 */
#include "platform/ui/picture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {
const Vec4 kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1};
const Vec4 kNone{0, 0, 0, 0};

// Compares red, green, blue and alpha in turn, allowing one and a half steps of an 8-bit channel
// for rounding.
void ExpectPixel(const Bitmap& b, int x, int y, const Vec4& expected, const char* what) {
    Vec4 p = b.GetPixel(x, y);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(p[i], expected[i], 1.5f / 255)
            << what << " at " << x << "," << y << " [" << i << "]";
}

class PictureTest : public ::testing::Test {
  protected:
    // Pictures registered by an earlier test would otherwise still be found by name.
    void SetUp() override { PictureRegistry::Clear(); }
    void TearDown() override { PictureRegistry::Clear(); }
};
}  // namespace

TEST_F(PictureTest, ShapesLandOnTheExpectedPixels) {
    Bitmap b(64, 64);
    b.Fill(Shape::Rect({0, 0}, {32, 64}), Paint::Solid(kRed));                // left half
    b.Fill(Shape::Circle({48, 48}, 10), Paint::Solid(kBlue));                 // disc, upper right
    // The outer radius is 10 and the inner 6, so pixel 55,13, whose centre is 7.5 from the ring's
    // centre, lies well inside the band.
    b.Fill(Shape::Ring({48, 14}, 10, 6), Paint::Solid(kWhite));               // ring, lower right
    b.Fill(Shape::Triangle({2, 2}, {30, 2}, {16, 30}), Paint::Solid(kBlue));  // over the red
    // A stroke of width 2 reaches 1 to each side of the outline. The bottom edge at y 30 covers
    // 29..31 and the top edge at 34 covers 33..35, which leaves the row at 32 empty.
    b.Stroke(Shape::RoundedRect({36, 30}, {60, 34}, 2), 2, Paint::Solid(kBlack));

    struct Case {
        int x, y;
        Vec4 expected;
        const char* what;
    };
    // Later shapes cover earlier ones, so the triangle's pixel is blue although the red rectangle
    // lies beneath it.
    const Case cases[] = {
        {5, 50, kRed, "rectangle"},
        {31, 63, kRed, "rectangle's last pixel"},
        {32, 50, kNone, "just right of the rectangle"},
        {47, 47, kBlue, "disc centre"},
        {47, 58, kNone, "just above the disc"},
        {47, 13, kNone, "ring's hole"},
        {47 + 8, 13, kWhite, "ring's band"},
        {15, 10, kBlue, "triangle over the rectangle"},
        {3, 28, kRed, "rectangle beside the triangle's tip"},
        {47, 29, kBlack, "outline's bottom edge"},
        {47, 32, kNone, "inside the outline"},
    };
    for (const Case& c : cases) ExpectPixel(b, c.x, c.y, c.expected, c.what);

    // The disc's edge is soft: a pixel the outline cuts through is partly covered.
    float edge = b.GetPixel(57, 47).w;  // pixel centre 57.5 is 9.5..9.6 from the centre
    EXPECT_GT(edge, 0.2f);
    EXPECT_LT(edge, 1.0f);
}

TEST_F(PictureTest, GradientsAndOutlinesAndComposition) {
    Bitmap g(101, 1);
    // The ends lie on the centres of the first and last pixels, so pixel n holds n / 100 of white
    // and pixel 50 is exactly half.
    g.Fill(Shape::Rect({0, 0}, {101, 1}), Paint::Linear({0.5f, 0}, {100.5f, 0}, kBlack, kWhite));
    ExpectPixel(g, 0, 0, kBlack, "gradient start");
    ExpectPixel(g, 50, 0, Vec4(0.5f, 0.5f, 0.5f, 1), "gradient middle");
    ExpectPixel(g, 100, 0, kWhite, "gradient end");

    Bitmap r(21, 21);
    // The gradient ends at 10, half a pixel inside the disc's edge, so the rim pixel gets the full
    // end colour before the edge softens.
    r.Fill(Shape::Circle({10.5f, 10.5f}, 10.5f), Paint::Radial({10.5f, 10.5f}, 10, kWhite, kRed));
    ExpectPixel(r, 10, 10, kWhite, "radial centre");
    ExpectPixel(r, 10, 0, kRed, "radial rim");  // 10 from the centre

    Bitmap icon(32, 32);
    icon.Fill(Shape::Circle({16, 16}, 8), Paint::Solid(kRed));
    icon.Outline(kBlack, 3);
    ExpectPixel(icon, 15, 15, kRed, "shape keeps its colour");
    // The band runs from 8 to 11 pixels from the centre.
    ExpectPixel(icon, 24, 15, kBlack, "outline next to the shape");  // 8.5 from the centre
    EXPECT_GT(icon.GetPixel(26, 15).w, 0.95f);                       // 10.5, nearly solid
    // The colour must be pure black even where the band is not quite solid; blending with the
    // empty background may lower only the alpha.
    EXPECT_EQ(Vec3(icon.GetPixel(26, 15)), Vec3(0));
    ExpectPixel(icon, 28, 15, kNone, "beyond the outline");  // 12.5

    // Half-transparent blue composed over the icon's red centre.
    Bitmap glass(4, 4, Vec4(0, 0, 1, 0.5f));
    // The 4 x 4 glass covers pixels 14..17 both ways. Over opaque red, half of each colour remains
    // and the alpha is 0.5 + 0.5 * 1 = 1.
    icon.Draw(glass, 14, 14);
    ExpectPixel(icon, 15, 15, Vec4(0.5f, 0, 0.5f, 1), "composed");
}

TEST_F(PictureTest, RegistryRefersToPicturesByHandle) {
    // A default picture refers to nothing, yet asking for its size gives 0 rather than failing.
    EXPECT_FALSE(Picture{});
    EXPECT_EQ(Picture{}.width(), 0);

    Picture coin = PictureRegistry::Add("Coin", Bitmap(64, 48, kRed));
    Picture heart = PictureRegistry::Add("Heart", Bitmap(32, 32, kBlue));
    ASSERT_TRUE(coin);
    EXPECT_NE(coin, heart);
    EXPECT_EQ(coin.width(), 64);
    EXPECT_EQ(coin.height(), 48);
    EXPECT_EQ(PictureRegistry::Find("Heart"), heart);
    EXPECT_FALSE(PictureRegistry::Find("Missing"));
    ExpectPixel(*heart.bitmap(), 3, 3, kBlue, "registered pixels");

    // Registering a name again keeps its handle and replaces the pixels.
    uint32_t version = PictureRegistry::Version(coin);
    EXPECT_EQ(PictureRegistry::Add("Coin", Bitmap(16, 16)), coin);
    // The handle taken before the second Add already sees the new size, so holders need not look
    // the picture up again.
    EXPECT_EQ(coin.width(), 16);
    // The handle stays equal, so the version is what tells a holder that the pixels changed.
    EXPECT_GT(PictureRegistry::Version(coin), version);
}
