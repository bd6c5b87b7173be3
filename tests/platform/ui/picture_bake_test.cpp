/*
 * Packs painted pictures into one block of bytes, reads them back and checks that damaged blocks
 * are refused whole. The pictures live in a static registry, which is cleared around each test and
 * again between packing and reading, so that whatever is found afterwards can only have come from
 * the bytes.
 */
#include "platform/ui/picture_bake.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {
class PictureBakeTest : public ::testing::Test {
  protected:
    void SetUp() override { PictureRegistry::Clear(); }
    void TearDown() override { PictureRegistry::Clear(); }
};

// Leaves both pictures registered, so callers must clear the registry before reading the set back.
// The coin is not square and has one half-transparent pixel in its last corner, so mixed-up rows,
// columns or channels change the bytes.
std::vector<uint8_t> TwoPictureSet() {
    Bitmap coin(5, 3, Vec4(1, 0.5f, 0, 1));
    coin.SetPixel(4, 2, Vec4(0, 0, 1, 0.5f));
    PictureRegistry::Add("Coin", std::move(coin));
    PictureRegistry::Add("Panel", Bitmap(8, 6, Vec4(0.2f)), Vec4(1, 2, 3, 2));
    return MakePictureSet({PictureRegistry::Find("Coin"), PictureRegistry::Find("Panel")});
}
}  // namespace

TEST_F(PictureBakeTest, ASetComesBackWithNamesSizesBordersAndPixels) {
    const std::vector<uint8_t> set = TwoPictureSet();
    // Copied before the Clear, so the painted pixels are still there to compare with.
    const std::vector<uint8_t> coinPixels = PictureRegistry::Find("Coin").bitmap()->pixels();
    PictureRegistry::Clear();

    ASSERT_TRUE(AddPictureSet(set.data(), set.size()));
    ASSERT_EQ(PictureRegistry::Count(), 2);
    const Picture coin = PictureRegistry::Find("Coin"), panel = PictureRegistry::Find("Panel");
    ASSERT_TRUE(coin && panel);
    EXPECT_TRUE(PictureRegistry::Baked(coin));
    // The size is known before any pixel is read; the pixels are the painted ones.
    EXPECT_EQ(coin.width(), 5);
    EXPECT_EQ(coin.height(), 3);
    EXPECT_EQ(PictureRegistry::Border(panel), Vec4(1, 2, 3, 2));
    ASSERT_NE(coin.bitmap(), nullptr);
    EXPECT_EQ(coin.bitmap()->pixels(), coinPixels);
    EXPECT_EQ(panel.bitmap()->width(), 8);

    // Painting under a baked name replaces it (a new version for the renderer).
    const uint32_t version = PictureRegistry::Version(coin);
    // Adding under a known name returns the same handle, so code that already holds the picture
    // sees the new one.
    EXPECT_EQ(PictureRegistry::Add("Coin", Bitmap(2, 2)), coin);
    EXPECT_FALSE(PictureRegistry::Baked(coin));
    EXPECT_GT(PictureRegistry::Version(coin), version);
    EXPECT_EQ(coin.width(), 2);
}

TEST_F(PictureBakeTest, ADamagedSetRegistersNothing) {
    const std::vector<uint8_t> set = TwoPictureSet();
    PictureRegistry::Clear();
    std::vector<uint8_t> badMagic = set;
    badMagic[0] = 'X';
    std::vector<uint8_t> tooBig = set;
    // Read as a little-endian 32-bit number, the width of 5 becomes 0x7F0000FF: huge but still
    // positive, so a test for negative sizes would not catch it.
    tooBig[12 + 4] = 0xFF;  // the first picture's width
    tooBig[12 + 7] = 0x7F;
    const std::vector<std::vector<uint8_t>> bad = {
        {},
        badMagic,
        std::vector<uint8_t>(set.begin(), set.end() - 1),     // cut short in the last pixels
        std::vector<uint8_t>(set.begin(), set.begin() + 40),  // cut short in the first header
        [&] {
            auto longer = set;
            longer.push_back(0);
            return longer;
        }(),  // trailing bytes
        tooBig,
    };
    for (size_t i = 0; i < bad.size(); ++i) {
        EXPECT_FALSE(AddPictureSet(bad[i].data(), bad[i].size())) << "case " << i;
        // Matters most for the set that lacks its last byte: the coin in it is complete, yet it
        // must not be registered either, so the whole set has to be checked before the first
        // picture is added.
        EXPECT_EQ(PictureRegistry::Count(), 0) << "case " << i;
    }
    EXPECT_FALSE(AddPictureSet(nullptr, 0));
}
