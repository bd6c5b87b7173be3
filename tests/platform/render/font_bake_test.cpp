// The baked faces the browser build ships must draw exactly what the TrueType faces do, and a
// baked file this build cannot read must not take the text away.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/render/font.h"
#include "platform/ui/picture.h"

namespace {
namespace fs = std::filesystem;
using platform::render::Font;

const std::string kSystemFonts = "/usr/share/fonts/truetype/dejavu";

// Gives each test an empty folder of its own and puts the font folder back afterwards, because
// Font's choice of folder is static and would carry over into later tests.
struct Baked : ::testing::Test {
    // The process id keeps test processes running side by side out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("farmstead-font-bake-" + std::to_string(getpid()));
    void SetUp() override {
        if (!fs::exists(kSystemFonts + "/DejaVuSans.ttf")) GTEST_SKIP() << "fonts-dejavu missing";
        // Clears anything left by an earlier run that had the same process id; a missing folder is
        // no error.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        Font::SetFolder(kSystemFonts);
        fs::remove_all(dir);
    }
    // Returns a copy, so the pixels can still be compared after the font folder has changed. An
    // atlas without a registered picture gives an empty vector.
    static std::vector<uint8_t> AtlasPixels(const Font& f) {
        const platform::Bitmap* b = platform::PictureRegistry::Get(f.atlas());
        return b ? b->pixels() : std::vector<uint8_t>{};
    }
};

TEST_F(Baked, BakedFacesLayOutAndDrawAsTheTrueTypeFaces) {
    // Includes a dash and an accented letter, each of several UTF-8 bytes, so the comparison goes
    // beyond ASCII.
    const std::string text =
        "Welcome to your own little farm! 1,250 coins \xE2\x80\x94 Caf\xC3\xA9";
    for (bool bold : {false, true}) {
        Font::SetFolder(kSystemFonts);
        const Font& ttf = Font::Get(bold);
        ASSERT_TRUE(ttf.loaded());
        const std::string name = bold ? "DejaVuSans-Bold.atlas" : "DejaVuSans.atlas";
        ASSERT_TRUE(ttf.SaveBaked((dir / name).string()));
        // Everything wanted from the TrueType face is read before the folder changes, and `ttf` is
        // not used after that.
        const float width = ttf.MeasureLine(text, 40);
        const float ascent = ttf.Ascent(40), line = ttf.LineHeight(40);
        const std::vector<uint8_t> pixels = AtlasPixels(ttf);
        platform::render::TextLayout a, b;
        ttf.Layout(text, 40, platform::Rect(0, 0, 300, 200), platform::TextAlignment::MiddleCenter,
                   a);

        Font::SetFolder(dir.string());  // only the baked file is there
        const Font& baked = Font::Get(bold);
        ASSERT_TRUE(baked.loaded());
        // Compared exactly, with no tolerance: the baked file has to give back the very same
        // numbers.
        EXPECT_EQ(baked.MeasureLine(text, 40), width);
        EXPECT_EQ(baked.Ascent(40), ascent);
        EXPECT_EQ(baked.LineHeight(40), line);
        EXPECT_EQ(AtlasPixels(baked), pixels);
        baked.Layout(text, 40, platform::Rect(0, 0, 300, 200),
                     platform::TextAlignment::MiddleCenter, b);
        // The loop below indexes both layouts by the first one's size, so unequal counts must stop
        // the test here.
        ASSERT_EQ(a.glyphs.size(), b.glyphs.size());
        for (size_t i = 0; i < a.glyphs.size(); ++i) {
            EXPECT_EQ(a.glyphs[i].min, b.glyphs[i].min);
            EXPECT_EQ(a.glyphs[i].uvMax, b.glyphs[i].uvMax);
        }
    }
}

TEST_F(Baked, AnUnreadableBakedFileFallsBackToTheTrueTypeFace) {
    // Puts a good TrueType face beside the bad baked file, so the fallback has something to find.
    fs::create_symlink(kSystemFonts + "/DejaVuSans.ttf", dir / "DejaVuSans.ttf");
    for (const char* bytes : {"FSFONT01short", "not a font at all"}) {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before Font looks for it.
        std::ofstream(dir / "DejaVuSans.atlas", std::ios::binary) << bytes;
        std::vector<std::string> warnings;
        auto old = platform::Log::SetSink([&](platform::LogLevel level, const std::string& t) {
            if (level == platform::LogLevel::Warning) warnings.push_back(t);
        });
        Font::SetFolder(dir.string());
        const bool loaded = Font::Get(false).loaded();
        // Restored before the assertions, since a failed ASSERT returns at once and the sink
        // refers to the local `warnings`.
        platform::Log::SetSink(old);
        EXPECT_TRUE(loaded);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("is not one this build reads"), std::string::npos);
    }
}
}  // namespace

TEST_F(Baked, AFaceHeldInMemoryIsUsedUnlessAFolderIsChosen) {
    Font::SetFolder(kSystemFonts);
    ASSERT_TRUE(Font::Get(false).SaveBaked((dir / "face.atlas").string()));
    const std::vector<uint8_t> pixels = AtlasPixels(Font::Get(false));
    std::ifstream in(dir / "face.atlas", std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    // Marked, so that it tells from the folder's face: its ascent (after the magic) is 0.5 em.
    const float ascent = 0.5f;
    std::memcpy(bytes.data() + 8, &ascent, sizeof ascent);
    std::vector<std::string> warnings;
    auto old = platform::Log::SetSink([&](platform::LogLevel level, const std::string& t) {
        if (level == platform::LogLevel::Warning) warnings.push_back(t);
    });
    Font::UseBaked(false, bytes.data(), bytes.size());
    Font::SetFolder("");  // the default search, which a face in memory goes before
    ASSERT_TRUE(Font::Get(false).loaded());
    // The ascent is stored per em, so size 1 returns the marked value itself.
    EXPECT_EQ(Font::Get(false).Ascent(1), 0.5f);
    EXPECT_EQ(AtlasPixels(Font::Get(false)), pixels);
    // A chosen folder goes first.
    Font::SetFolder(kSystemFonts);
    EXPECT_NE(Font::Get(false).Ascent(1), 0.5f);
    // A damaged face in memory is not used: the folder's face is, after one warning.
    const std::vector<unsigned char> cut(bytes.begin(), bytes.begin() + 100);
    Font::UseBaked(false, cut.data(), cut.size());
    Font::SetFolder("");
    // Drops earlier messages, so the count covers the damaged face alone.
    warnings.clear();
    EXPECT_TRUE(Font::Get(false).loaded());
    EXPECT_NE(Font::Get(false).Ascent(1), 0.5f);
    EXPECT_EQ(warnings.size(), 1u);
    // Withdraws the face in memory before the local buffers go away, and so that later tests do
    // not find it.
    Font::UseBaked(false, nullptr, 0);
    platform::Log::SetSink(old);
}
