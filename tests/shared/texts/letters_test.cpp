// Every letter of every text the DejaVu faces draw (all languages but Japanese, which has a face of
// its own) is in those faces' glyph list: a letter missing there would draw as a question mark.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/render/font.h"
#include "shared/texts/texts.h"

namespace {
using platform::render::Font;
using platform::render::TextLayout;

// The code points of a UTF-8 text (the texts are valid UTF-8).
std::set<uint32_t> CodePoints(std::string_view text) {
    std::set<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.insert(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string Utf8(uint32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

// Where one letter's picture sits in the atlas; a letter the face lacks sits where '?' does.
platform::Vec2 AtlasSpot(const Font& font, const std::string& letter) {
    TextLayout layout;
    font.Layout(letter, 40, platform::Rect(0, 0, 400, 100), platform::TextAlignment::MiddleCenter,
                layout);
    return layout.glyphs.empty() ? platform::Vec2(-1) : layout.glyphs.front().uvMin;
}

TEST(Letters, EveryLetterOfTheTextsIsInTheFaces) {
    if (!std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"))
        GTEST_SKIP() << "fonts-dejavu missing";
    const texts::Language shown = texts::Current();
    texts::SetLanguage(texts::Language::en);  // the DejaVu faces, whatever was shown before
    texts::RegisterAll();
    for (bool bold : {false, true}) {
        for (texts::Language language : platform::locale::kLanguages) {
            if (language == texts::Language::ja) continue;
            texts::SetLanguage(language);  // Russian has a cut of its own
            const Font& font = Font::Get(bold);
            ASSERT_TRUE(font.loaded());
            const platform::Vec2 missing = AtlasSpot(font, "?");
            for (const platform::locale::TextEntry& e : texts::TableFor(language).entries)
                for (uint32_t cp : CodePoints(e.text)) {
                    if (cp == '?') continue;
                    EXPECT_NE(AtlasSpot(font, Utf8(cp)), missing)
                        << "U+" << std::hex << cp << " of " << e.id << " (" << e.text << ")";
                }
        }
    }
    texts::SetLanguage(shown);
}

// The Japanese face: every letter of the Japanese texts is in its atlas (drawn while the game is
// in Japanese, regular and bold alike).
TEST(Letters, EveryLetterOfTheJapaneseTextsIsInItsFace) {
    if (!std::filesystem::exists("/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"))
        GTEST_SKIP() << "fonts-ipafont-gothic missing";
    texts::RegisterAll();
    texts::SetLanguage(texts::Language::ja);
    Font::ReloadJapanese();
    const Font& font = Font::Get(true);
    EXPECT_EQ(&font, &Font::Get(false));
    ASSERT_TRUE(font.loaded());
    const platform::Vec2 missing = AtlasSpot(font, "?");
    for (const platform::locale::TextEntry& e : texts::TableFor(texts::Language::ja).entries)
        for (uint32_t cp : CodePoints(e.text)) {
            if (cp == '?') continue;
            EXPECT_NE(AtlasSpot(font, Utf8(cp)), missing)
                << "U+" << std::hex << cp << " of " << e.id << " (" << e.text << ")";
        }
    texts::SetLanguage(texts::Language::en);
    EXPECT_NE(&Font::Get(false), &font);  // back to DejaVu
}

}  // namespace
