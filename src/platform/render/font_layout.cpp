// Text layout and measuring: a string's code points, its lines broken at the rectangle's width
// (between words, or between letters where Japanese is written without spaces), the glyph quads
// placed by alignment, and the size a text is drawn at to fit its box. Reads the glyph table a
// Font loaded (font.cpp); sizes are in layout units.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/check.h"
#include "platform/render/font.h"
#include "platform/ui/canvas.h"

namespace platform::render {
namespace {
constexpr uint32_t kMissing = '?';
// Rectangles at most this wide (layout units) do not wrap: a text given a zero-size box draws
// on one line around its position.
constexpr float kNoWrapWidth = 1e-3f;

// Code points of the CJK scripts: a line may break before any of them (and after, before a
// letter of another script), as Japanese is written without spaces.
bool IsCjk(uint32_t cp) {
    return (cp >= 0x3000 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF);
}
// Japanese marks that never start a line (closing brackets and punctuation, small kana, the
// long-vowel mark).
bool NoLineStart(uint32_t cp) {
    switch (cp) {
        case 0x3001:
        case 0x3002:
        case 0xFF0C:
        case 0xFF0E:
        case 0xFF01:
        case 0xFF1F:
        case 0xFF1A:
        case 0xFF1B:
        case 0x300D:
        case 0x300F:
        case 0xFF09:
        case 0x3011:
        case 0x30FC:
        case 0x3041:
        case 0x3043:
        case 0x3045:
        case 0x3047:
        case 0x3049:
        case 0x3063:
        case 0x3083:
        case 0x3085:
        case 0x3087:
        case 0x30A1:
        case 0x30A3:
        case 0x30A5:
        case 0x30A7:
        case 0x30A9:
        case 0x30C3:
        case 0x30E3:
        case 0x30E5:
        case 0x30E7:
        case 0x2026:
        case '!':
        case '?':
        case ')':
        case ',':
        case '.':
        case ':':
            return true;
        default:
            return false;
    }
}
}  // namespace

uint32_t NextCodepoint(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i++);
    if (c < 0x80) return c;
    int extra = (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0) return 0xFFFD;
    uint32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

const Font::Glyph* Font::Find(uint32_t cp) const {
    auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), cp,
                               [](const Glyph& g, uint32_t c) { return g.codepoint < c; });
    if (it != glyphs_.end() && it->codepoint == cp) return &*it;
    if (cp != kMissing) return Find(kMissing);
    return nullptr;
}

float Font::Advance(uint32_t cp, float size) const {
    const Glyph* g = Find(cp);
    return g ? g->advance * size : 0;
}

float Font::MeasureLine(std::string_view text, float size) const {
    float w = 0;
    for (size_t i = 0; i < text.size();) w += Advance(NextCodepoint(text, i), size);
    return w;
}

void Font::Layout(std::string_view text, float size, const Rect& rect, TextAlignment alignment,
                  TextLayout& out) const {
    out.Clear();
    PLATFORM_DEBUG_CHECK(IsFinite(size), "font: Layout at a size that is not a number");
    if (!loaded_ || size <= 0) return;
    out.lineHeight = LineHeight(size);

    // Pass 1: break into lines as byte ranges. A line ends at '\n', or before the word that
    // would cross the width; a lone word wider than the rectangle breaks between letters. A
    // rectangle with no width (a zero-size box placed by its position alone) has nothing to
    // wrap in: its text breaks only at '\n'.
    struct Range {
        size_t begin, end;
    };
    thread_local std::vector<Range> ranges;
    ranges.clear();
    const bool wraps = rect.width > kNoWrapWidth;
    const float maxWidth = rect.width;
    size_t lineStart = 0, i = 0;
    float lineWidth = 0;
    constexpr size_t kNone = std::string_view::npos;
    size_t lastSpace = kNone;  // byte index of the last space on the line
    size_t lastStart = kNone;  // byte index of the last letter a line may start with (CJK)
    bool prevCjk = false;
    while (i < text.size()) {
        size_t at = i;
        uint32_t cp = NextCodepoint(text, i);
        if (cp == '\n') {
            ranges.push_back({lineStart, at});
            lineStart = i;
            lineWidth = 0;
            lastSpace = lastStart = kNone;
            prevCjk = false;
            continue;
        }
        const bool cjk = IsCjk(cp);
        if ((cjk || prevCjk) && cp != ' ' && !NoLineStart(cp) && at > lineStart) lastStart = at;
        prevCjk = cjk;
        float adv = Advance(cp, size);
        if (wraps && cp != ' ' && lineWidth + adv > maxWidth + 1e-3f && at > lineStart) {
            if (lastSpace != kNone && (lastStart == kNone || lastSpace > lastStart)) {
                ranges.push_back({lineStart, lastSpace});
                lineStart = lastSpace + 1;
            } else if (lastStart != kNone) {
                ranges.push_back({lineStart, lastStart});
                lineStart = lastStart;
            } else {
                ranges.push_back({lineStart, at});
                lineStart = at;
                out.brokeWord = true;
            }
            lastSpace = lastStart = kNone;
            lineWidth = MeasureLine(text.substr(lineStart, i - lineStart), size);
            continue;
        }
        if (cp == ' ') lastSpace = at;
        lineWidth += adv;
    }
    ranges.push_back({lineStart, text.size()});

    // Pass 2: place the lines.
    int column = static_cast<int>(alignment) % 3;  // 0 left, 1 centre, 2 right
    int row = static_cast<int>(alignment) / 3;     // 0 upper, 1 middle, 2 lower
    float ascent = Ascent(size), descent = Descent(size);
    float block = out.lineHeight * static_cast<float>(ranges.size() - 1) + ascent - descent;
    float top = row == 0   ? rect.yMax()
                : row == 1 ? rect.y + (rect.height + block) * 0.5f
                           : rect.y + block;
    for (size_t l = 0; l < ranges.size(); ++l) {
        std::string_view line = text.substr(ranges[l].begin, ranges[l].end - ranges[l].begin);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        TextLine tl;
        tl.firstGlyph = static_cast<int>(out.glyphs.size());
        tl.width = MeasureLine(line, size);
        tl.baseline = top - ascent - out.lineHeight * static_cast<float>(l);
        float x = column == 0   ? rect.x
                  : column == 1 ? rect.x + (rect.width - tl.width) * 0.5f
                                : rect.xMax() - tl.width;
        for (size_t k = 0; k < line.size();) {
            const Glyph* g = Find(NextCodepoint(line, k));
            if (!g) continue;
            if (g->offsetMax.x > g->offsetMin.x) {
                GlyphQuad q;
                q.min = Vec2(x, tl.baseline) + g->offsetMin * size;
                q.max = Vec2(x, tl.baseline) + g->offsetMax * size;
                q.uvMin = g->uvMin;
                q.uvMax = g->uvMax;
                out.glyphs.push_back(q);
            }
            x += g->advance * size;
        }
        tl.glyphCount = static_cast<int>(out.glyphs.size()) - tl.firstGlyph;
        out.lines.push_back(tl);
    }
}

bool Font::Fits(std::string_view text, float size, const Rect& rect,
                TextAlignment alignment) const {
    thread_local TextLayout layout;
    Layout(text, size, rect, alignment, layout);
    float widest = 0;
    for (const TextLine& line : layout.lines) widest = std::max(widest, line.width);
    const int lines = static_cast<int>(layout.lines.size());
    if (lines == 0) return true;
    const float tall =
        LineHeight(size) * static_cast<float>(lines - 1) + Ascent(size) - Descent(size);
    return widest <= rect.width + 0.5f && tall <= rect.height + 0.5f && !layout.brokeWord;
}

float DrawnFontSize(const Text& text) {
    const float base = static_cast<float>(text.fontSize);
    const float scale = Text::scale();
    if (text.text.empty()) return base;
    // A text being typed out is sized as the whole of it.
    const std::string& measured =
        !text.fitAs.empty() && text.fitAs.compare(0, text.text.size(), text.text) == 0 ? text.fitAs
                                                                                       : text.text;
    RectTransform* rt = text.rectTransform();
    if (!rt) return base;
    const Rect r = rt->rect();
    // A text in a zero-size box (a floating text, placed by its owner) has no box to fit; it
    // keeps to kFloatingWidth of its canvas's width, so that a pop of a quarter still shows whole.
    const bool boxed = r.width > 0.5f || r.height > 0.5f;
    float room = -1;
    if (!boxed) {
        Canvas* canvas = text.canvas();
        RectTransform* area = canvas ? canvas->GetComponent<RectTransform>() : nullptr;
        if (area) room = kFloatingWidth * area->rect().width;
    }
    Text::FitCache& c = text.fit;
    if (c.version == Text::scaleVersion() && c.fontSize == text.fontSize && c.bold == text.bold &&
        c.width == r.width && c.height == r.height && c.room == room && c.text == measured)
        return c.size;
    const Font& font = Font::Get(text.bold);
    float size = base * scale;
    if (!boxed && font.loaded()) {
        if (room > 0) {
            thread_local TextLayout layout;
            font.Layout(measured, size, r, text.alignment, layout);
            float widest = 0;
            for (const TextLine& line : layout.lines) widest = std::max(widest, line.width);
            if (widest > room) size = std::max(base, size * room / widest);
        }
    } else if (font.loaded() && !font.Fits(measured, size, r, text.alignment)) {
        // The largest size that fits, to a tenth of a unit: between the font size and the grown
        // size when the font size fits; else (a line too long for its box, as a longer language
        // writes it) below the font size, down to kSmallestShare of it.
        float lo = base * kSmallestShare, hi = std::min(size, base);
        if (size > base && font.Fits(measured, base, r, text.alignment)) {
            lo = base;
            hi = size;
        } else if (!font.Fits(measured, lo, r, text.alignment)) {
            lo = hi = base;  // a box too small for any readable size: the font size, overflowing
        }
        while (hi - lo > 0.1f) {
            const float mid = 0.5f * (lo + hi);
            (font.Fits(measured, mid, r, text.alignment) ? lo : hi) = mid;
        }
        size = lo;
    }
    c.text = measured;
    c.fontSize = text.fontSize;
    c.bold = text.bold;
    c.width = r.width;
    c.height = r.height;
    c.room = room;
    c.version = Text::scaleVersion();
    c.size = size;
    return size;
}

}  // namespace platform::render
