// Fonts and text layout. A Font holds one TrueType face (DejaVu Sans or Sans Bold from the system's
// font folder) baked once into a glyph atlas: a picture in the picture registry (white, coverage
// in alpha), so a backend draws text like any other picture. Layout turns a string into glyph
// quads inside a rectangle: newlines, word wrapping at the rectangle's width, alignment; sizes are
// in the text's own units (canvas units); the font size is the height from the face's ascent to
// its descent.
//
// Missing font files log one warning; such a font lays out nothing (text stays invisible, the
// game goes on).
#pragma once
#include <cstdint>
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
    void Clear() {
        glyphs.clear();
        lines.clear();
        lineHeight = 0;
    }
};

class Font {
  public:
    // The shared regular or bold face, loaded on first use.
    static Font& Get(bool bold);
    // Where the faces are looked for (default: $FARMSTEAD_FONT_DIR, else the system's DejaVu
    // folder); an empty folder goes back to that default. Forgets loaded faces.
    static void SetFolder(std::string folder);
    // A face baked at build time held in memory (the native game embeds both faces): `data` is
    // what SaveBaked writes, in storage that outlives the process's fonts. Used in place of the
    // folder's files unless a folder was chosen (FARMSTEAD_FONT_DIR or SetFolder); an empty or
    // unreadable one falls back to the folder. Forgets a loaded face.
    static void UseBaked(bool bold, const unsigned char* data, size_t size);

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
    // edge, before that word (a word wider than the rectangle breaks between letters); only the
    // spaces at such a break are dropped. A rectangle with no width does not wrap: the text
    // stays on its lines around the rectangle's position. Lines are placed by `alignment`;
    // lines beyond the rectangle's size still show (overflow).
    void Layout(std::string_view text, float size, const Rect& rect, TextAlignment alignment,
                TextLayout& out) const;

    // Whether `text` at `size` fits `rect`: every line within the width, the lines (ascent of the
    // first to descent of the last) within the height, half a unit of slack each way.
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
    explicit Font(bool bold);
    void Load(bool bold);
    bool LoadBaked(const std::string& path, bool bold);
    bool LoadBakedBytes(const unsigned char* data, size_t size, const std::string& what, bool bold);
    void Finish(std::vector<unsigned char> alpha, bool bold);
    const Glyph* Find(uint32_t codepoint) const;

    bool loaded_ = false;
    Picture atlas_;
    float ascent_ = 0.8f, descent_ = -0.2f, lineHeight_ = 1.15f;
    std::vector<Glyph> glyphs_;  // sorted by codepoint
};

// The size `text` is drawn at: its font size times Text::scale(), or, when that does not fit its
// rectangle, the largest size between the two that does (never below the font size). Remembered on
// the text until its string, size, rectangle or the scale change.
float DrawnFontSize(const Text& text);
constexpr float kFloatingWidth = 0.75f;

// Next code point of UTF-8 text at `i` (advanced past it); bad bytes read as U+FFFD.
uint32_t NextCodepoint(std::string_view text, size_t& i);

}  // namespace platform::render
