// Fonts and text layout. A Font holds one TrueType face (DejaVu Sans or Sans Bold from the system's
// font folder) baked once into a glyph atlas: a picture in the picture registry (white, coverage
// in alpha), so a backend draws text like any other picture. Layout turns a string into glyph
// quads inside a rectangle: newlines, word wrapping at the rectangle's width, alignment; sizes are
// in the text's own units (canvas units); the font size is the height from the face's ascent to
// its descent.
//
// Missing font files log one warning; such a font lays out nothing (text stays invisible, the
// game goes on).
//
// While the game is in Russian, Polish, Turkish or French, texts are drawn with a wider cut of the
// DejaVu faces that holds their letters beyond Latin-1 too (Cyrillic, the Polish and Turkish
// letters, Œ œ and the narrow no-break space); the Latin atlas stays small for the first download
// and its packing, so the other languages' pixels, stays as it was.
// While the game is in Japanese, every text is drawn with the Japanese face (IPA P Gothic, regular
// and bold alike), loaded the first time a Japanese text is laid out: natively from its TrueType
// file, baked to the letters of the registered Japanese and English texts; in the browser from its
// baked form, which the page fetches when it is first wanted (SetMissingFaceHook).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/ui/graphic.h"
#include "platform/ui/picture.h"
#include "platform/ui/rect_transform.h"

namespace platform::render {

struct GlyphQuad {
    Vec2 min{0}, max{0};      // layout units, y up
    Vec2 uvMin{0}, uvMax{0};  // atlas, v up (row 0 at the bottom)
};

struct TextLine {
    int firstGlyph = 0, glyphCount = 0;
    float width = 0;     // advance width of the line
    float baseline = 0;  // y of the baseline in layout units
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    std::vector<TextLine> lines;
    float lineHeight = 0;
    bool brokeWord = false;  // a word wider than the rectangle was broken between letters
    void Clear() {
        glyphs.clear();
        lines.clear();
        lineHeight = 0;
        brokeWord = false;
    }
};

class Font {
  public:
    // The shared regular or bold face, loaded on first use.
    static Font& Get(bool bold);
    // Where the faces are looked for (default: $FARMSTEAD_FONT_DIR, else the system's DejaVu
    // folder); an empty folder goes back to that default. Forgets loaded faces.
    static void SetFolder(std::string folder);
    // A face baked at build time held in memory (the native game embeds its regular and bold
    // faces): `data` is what SaveBaked writes, in storage that outlives the process's fonts. Used
    // in place of the folder's files unless a folder was chosen (FARMSTEAD_FONT_DIR or
    // SetFolder); an empty or unreadable one falls back to the folder. Forgets a loaded face.
    static void UseBaked(bool bold, const unsigned char* data, size_t size);
    // Called with the path of the Japanese face's baked form when it is wanted and neither it
    // nor the TrueType face is there (the browser fetches it then and calls ReloadJapanese).
    static void SetMissingFaceHook(std::function<void(const std::string&)> hook);
    // Forgets the Japanese face (and the wider cut of DejaVu, which the browser fetches the
    // same way), so the next text loads it again; lays texts out anew.
    static void ReloadJapanese();
    // The code points the Japanese face's atlas holds.
    static std::vector<uint32_t> JapaneseCodepoints();

    bool loaded() const { return loaded_; }
    Picture atlas() const { return atlas_; }
    // Metrics for a font size (an em in layout units).
    float Ascent(float size) const { return ascent_ * size; }
    float Descent(float size) const { return descent_ * size; }  // negative
    float LineHeight(float size) const { return lineHeight_ * size; }
    float Advance(uint32_t codepoint, float size) const;
    // Width of a single line (no wrapping).
    float MeasureLine(std::string_view text, float size) const;

    // Lays `text` out in `rect`: lines break at '\n' and, when a word would cross the right
    // edge, before that word (a word wider than the rectangle breaks between letters, and the
    // layout says so in `brokeWord`); only the spaces at such a break are dropped. Japanese and
    // Chinese letters are words of their own (a line may break before any of them but the marks
    // that never start a line). A rectangle with no width does not wrap: the text
    // stays on its lines around the rectangle's position. Lines are placed by `alignment`;
    // lines beyond the rectangle's size still show (overflow).
    void Layout(std::string_view text, float size, const Rect& rect, TextAlignment alignment,
                TextLayout& out) const;

    // Whether `text` at `size` fits `rect`: every line within the width, the lines (ascent of the
    // first to descent of the last) within the height, half a unit of slack each way, and no word
    // broken between its letters.
    bool Fits(std::string_view text, float size, const Rect& rect, TextAlignment alignment) const;

    struct Glyph {
        uint32_t codepoint = 0;
        float advance = 0;                // em
        Vec2 offsetMin{0}, offsetMax{0};  // quad relative to the pen on the baseline, em
        Vec2 uvMin{0}, uvMax{0};
    };

    // The baked face: metrics, glyph table and atlas, read back without the TrueType file (the
    // browser build ships these). Load looks for FACE.atlas beside FACE.ttf first.
    bool SaveBaked(const std::string& path) const;

  private:
    enum class Face { regular, bold, cyrillicRegular, cyrillicBold, japanese };
    explicit Font(Face face);
    void Load(bool bold, bool cyrillic);
    void LoadJapanese();
    void Bake(const std::string& path, const std::vector<int>& codepoints, const char* picture);
    bool LoadBaked(const std::string& path, const char* picture);
    bool LoadBakedBytes(const unsigned char* data, size_t size, const std::string& what,
                        const char* picture);
    void Finish(std::vector<unsigned char> alpha, const char* picture);
    const Glyph* Find(uint32_t codepoint) const;

    bool loaded_ = false;
    int atlasWidth_ = 1024, atlasHeight_ = 512;
    Picture atlas_;
    float ascent_ = 0.8f, descent_ = -0.2f, lineHeight_ = 1.15f;
    std::vector<Glyph> glyphs_;  // sorted by codepoint
};

// The size `text` is drawn at: its font size times Text::scale(), or, when that does not fit its
// rectangle, the largest size between the two that does; a text that does not fit even at its font
// size (a long line of a longer language) shrinks below it, to kSmallestShare at the least (one
// that would not fit even then keeps its font size).
// Remembered on the text until its string, size, rectangle, the scale or the face change.
float DrawnFontSize(const Text& text);
constexpr float kFloatingWidth = 0.75f;
// The least share of its font size a text that does not fit is shrunk to.
constexpr float kSmallestShare = 0.5f;

// Next code point of UTF-8 text at `i` (advanced past it); bad bytes read as U+FFFD.
uint32_t NextCodepoint(std::string_view text, size_t& i);

}  // namespace platform::render
