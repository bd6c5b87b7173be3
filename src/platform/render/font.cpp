// Faces and their atlases: where a face is found (baked into the game, the installed copy, the
// system's folder), the slots of the loaded faces per language, baking a TrueType face into a glyph
// atlas and reading or writing the baked form. Layout and measuring are font_layout.cpp's.
#include "platform/render/font.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <type_traits>

#include "platform/locale/catalog.h"
#include "platform/log.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wconversion"
#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace platform::render {
namespace {
constexpr float kBakePixels = 48.0f;  // ascent-to-descent height in atlas pixels
constexpr int kAtlasWidth = 1024, kAtlasHeight = 512;
// The Japanese face's atlas: the kana and kanji of the Japanese texts need more room.
constexpr int kJapaneseAtlasWidth = 1024, kJapaneseAtlasHeight = 1024;
// The Japanese face (IPA P Gothic, Debian's fonts-ipafont-gothic): looked for in the game's font
// folder first (its baked form there, as the browser has it), then where Debian puts it.
constexpr const char* kJapaneseFace = "ipagp";
constexpr const char* kJapaneseSystemFolder = "/usr/share/fonts/opentype/ipafont-gothic";

// The faces installed beside the game (PREFIX/share/farmstead/fonts for PREFIX/bin/farmstead),
// or empty when the game runs from a build tree or the binary's path cannot be read.
std::string InstalledFolder() {
    std::error_code error;
    // The error_code overloads keep a failed lookup from throwing; it only yields an empty result.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || exe.empty()) return {};
    // The first parent_path drops the binary's name and the second drops bin, leaving PREFIX.
    const std::filesystem::path dir = exe.parent_path().parent_path() / "share/farmstead/fonts";
    return std::filesystem::exists(dir / "DejaVuSans.ttf", error) ? dir.string() : std::string();
}

const char* FolderFromEnvironment() {
    const char* env = std::getenv("FARMSTEAD_FONT_DIR");
    return env && *env ? env : nullptr;
}

// Whether the faces' folder was chosen (FARMSTEAD_FONT_DIR or SetFolder): then it is read even
// where faces are baked in.
bool& FolderChosen() {
    static bool chosen = FolderFromEnvironment() != nullptr;
    return chosen;
}

struct BakedFace {
    const unsigned char* data = nullptr;
    size_t size = 0;
};
BakedFace& Baked(bool bold) {
    static BakedFace faces[2];
    return faces[bold ? 1 : 0];
}

// FARMSTEAD_FONT_DIR overrides (packagers, the bad-input checks); then the installed copy; then
// the system's.
std::string DefaultFolder() {
    if (const char* env = FolderFromEnvironment()) return env;
    std::string installed = InstalledFolder();
    return installed.empty() ? "/usr/share/fonts/truetype/dejavu" : installed;
}

std::string& Folder() {
    static auto* folder = new std::string(DefaultFolder());
    return *folder;
}
std::unique_ptr<Font>& Slot(bool bold) {
    static auto* slots = new std::unique_ptr<Font>[2];
    return slots[bold ? 1 : 0];
}
// DejaVu with the Cyrillic letters too, while the game is in Russian (kept out of the Latin atlas,
// whose packing, and so every other language's drawn pixels, stay as they are).
std::unique_ptr<Font>& CyrillicSlot(bool bold) {
    static auto* slots = new std::unique_ptr<Font>[2];
    return slots[bold ? 1 : 0];
}
// The Japanese face serves regular and bold texts alike (it has no bold cut).
std::unique_ptr<Font>& JapaneseSlot() {
    static auto* slot = new std::unique_ptr<Font>();
    return *slot;
}
// The faces texts were last laid out with (0 Latin, 1 Cyrillic, 2 Japanese): a switch lays every
// text out again.
int& LastFaces() {
    static int faces = 0;
    return faces;
}
std::function<void(const std::string&)>& MissingFaceHook() {
    static auto* hook = new std::function<void(const std::string&)>();
    return *hook;
}

}  // namespace

Font& Font::Get(bool bold) {
    const locale::Language language = locale::Catalog::current();
    const bool japanese = language == locale::Language::ja;
    // The languages whose letters go beyond Latin-1 take the wider cut of DejaVu (fetched on first
    // use in the browser), so the first download carries only what the other languages draw.
    const bool cyrillic = language == locale::Language::ru || language == locale::Language::pl ||
                          language == locale::Language::tr || language == locale::Language::fr;
    const int faces = japanese ? 2 : cyrillic ? 1 : 0;
    if (faces != LastFaces()) {
        LastFaces() = faces;
        Text::Relayout();
    }
    if (cyrillic) {
        auto& slot = CyrillicSlot(bold);
        if (!slot) slot.reset(new Font(bold ? Face::cyrillicBold : Face::cyrillicRegular));
        return *slot;
    }
    if (japanese) {
        auto& slot = JapaneseSlot();
        if (!slot) slot.reset(new Font(Face::japanese));
        return *slot;
    }
    auto& slot = Slot(bold);
    if (!slot) slot.reset(new Font(bold ? Face::bold : Face::regular));
    return *slot;
}

void Font::UseBaked(bool bold, const unsigned char* data, size_t size) {
    Baked(bold) = {data, size};
    Slot(bold).reset();
}

void Font::SetFolder(std::string folder) {
    FolderChosen() = !folder.empty() || FolderFromEnvironment();
    Folder() = folder.empty() ? DefaultFolder() : std::move(folder);
    Slot(false).reset();
    Slot(true).reset();
    CyrillicSlot(false).reset();
    CyrillicSlot(true).reset();
    JapaneseSlot().reset();
}

void Font::SetMissingFaceHook(std::function<void(const std::string&)> hook) {
    MissingFaceHook() = std::move(hook);
}

void Font::ReloadJapanese() {
    JapaneseSlot().reset();
    CyrillicSlot(false).reset();
    CyrillicSlot(true).reset();
    Text::Relayout();
}

std::vector<uint32_t> Font::JapaneseCodepoints() {
    // ASCII and Latin-1 (numbers, names, English left untranslated), the signs the game writes,
    // the language names, and every letter of the Japanese and English tables.
    std::vector<uint32_t> out;
    for (uint32_t c = 32; c < 127; ++c) out.push_back(c);
    for (uint32_t c = 160; c < 256; ++c) out.push_back(c);
    for (uint32_t c : {0x2026u, 0x2014u, 0x2019u, 0x201Cu, 0x201Du, 0x3000u, 0xFFFDu})
        out.push_back(c);
    auto add = [&out](std::string_view text) {
        for (size_t i = 0; i < text.size();) out.push_back(NextCodepoint(text, i));
    };
    for (locale::Language l : locale::kLanguages) add(locale::NativeName(l));
    for (locale::Language l : {locale::Language::ja, locale::Language::en})
        if (const locale::TextTable* table = locale::Catalog::TableOf(l))
            for (const locale::TextEntry& e : table->entries) add(e.text);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

Font::Font(Face face) {
    if (face == Face::japanese) {
        atlasWidth_ = kJapaneseAtlasWidth;
        atlasHeight_ = kJapaneseAtlasHeight;
        LoadJapanese();
        return;
    }
    atlasWidth_ = kAtlasWidth;
    atlasHeight_ = kAtlasHeight;
    Load(face == Face::bold || face == Face::cyrillicBold,
         face == Face::cyrillicRegular || face == Face::cyrillicBold);
}

void Font::LoadJapanese() {
    const std::string baked = Folder() + "/" + kJapaneseFace + ".atlas";
    if (LoadBaked(baked, "FontAtlasJapanese")) return;
    for (const std::string& folder : {Folder(), std::string(kJapaneseSystemFolder)}) {
        const std::string path = folder + "/" + kJapaneseFace + ".ttf";
        std::error_code error;
        if (!std::filesystem::exists(path, error)) continue;
        std::vector<int> codepoints;
        for (uint32_t c : JapaneseCodepoints()) codepoints.push_back(static_cast<int>(c));
        Bake(path, codepoints, "FontAtlasJapanese");
        return;
    }
    // Not here (the browser fetches it when Japanese is first shown): the front end hears of it
    // and calls ReloadJapanese once the file is in the folder.
    if (MissingFaceHook()) {
        MissingFaceHook()(baked);
        return;
    }
    Log::Warning("Render: no Japanese face (" + std::string(kJapaneseFace) +
                 ".ttf, fonts-ipafont-gothic); Japanese text is not drawn");
}

void Font::Load(bool bold, bool cyrillic) {
    const std::string face = Folder() + (bold ? "/DejaVuSans-Bold" : "/DejaVuSans");
    const char* picture = cyrillic ? (bold ? "FontAtlasBoldCyrillic" : "FontAtlasRegularCyrillic")
                                   : (bold ? "FontAtlasBold" : "FontAtlasRegular");
    const std::string baked = face + (cyrillic ? "-Cyrillic.atlas" : ".atlas");
    if (const BakedFace& held = Baked(bold);
        !cyrillic && held.size > 0 && !FolderChosen() &&
        LoadBakedBytes(held.data, held.size, "the embedded face", picture))
        return;
    if (LoadBaked(baked, picture)) return;
    std::error_code error;
    if (cyrillic && MissingFaceHook() && !std::filesystem::exists(face + ".ttf", error)) {
        MissingFaceHook()(baked);  // the browser fetches it, as the Japanese face
        return;
    }
    // Printable ASCII, the Latin-1 letters and a few signs the texts use.
    std::vector<int> codepoints;
    for (int c = 32; c < 127; ++c) codepoints.push_back(c);
    // Of Latin-1, the spaces and marks the languages write (no-break space, ¡ « ° · » ¿) and
    // every letter; its other signs are not in any text.
    for (int c : {0xA0, 0xA1, 0xAB, 0xB0, 0xB7, 0xBB, 0xBF}) codepoints.push_back(c);
    for (int c = 0xC0; c < 0x100; ++c)
        if (c != 0xD7 && c != 0xF7) codepoints.push_back(c);
    for (int c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x2190,
                  0x2191, 0x2192, 0x2193, 0x2605, 0x2713, 0x2715, 0x2764, 0xFFFD})
        codepoints.push_back(c);
    // The wider cut: the letters of the French, Polish and Turkish texts beyond Latin-1 (Œ œ;
    // Ą ą Ć ć Ę ę Ł ł Ń ń Ś ś Ź ź Ż ż; Ğ ğ İ ı Ş ş), the narrow no-break space French writes
    // before ! ? ; and between thousands, and for Russian the basic Cyrillic capitals and small
    // letters with Ё ё.
    if (cyrillic) {
        for (int c : {0x0104, 0x0105, 0x0106, 0x0107, 0x0118, 0x0119, 0x011E, 0x011F, 0x0130,
                      0x0131, 0x0141, 0x0142, 0x0143, 0x0144, 0x0152, 0x0153, 0x015A, 0x015B,
                      0x015E, 0x015F, 0x0179, 0x017A, 0x017B, 0x017C, 0x202F})
            codepoints.push_back(c);
        for (int c = 0x0410; c <= 0x044F; ++c) codepoints.push_back(c);
        for (int c : {0x0401, 0x0451}) codepoints.push_back(c);
    }
    Bake(face + ".ttf", codepoints, picture);
}

void Font::Bake(const std::string& path, const std::vector<int>& codepoints, const char* picture) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (file.empty() ||
        !stbtt_InitFont(&info, file.data(), stbtt_GetFontOffsetForIndex(file.data(), 0))) {
        Log::Warning("Render: cannot read the font \"" + path + "\"; text is not drawn");
        return;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    float em = static_cast<float>(ascent - descent);
    ascent_ = ascent / em;
    descent_ = descent / em;
    lineHeight_ = (ascent - descent + gap) / em;

    std::vector<unsigned char> alpha(static_cast<size_t>(atlasWidth_) * atlasHeight_);
    std::vector<stbtt_packedchar> packed(codepoints.size());
    stbtt_pack_context pack;
    stbtt_pack_range range{};
    range.font_size = kBakePixels;  // pixels from ascent to descent
    range.array_of_unicode_codepoints = const_cast<int*>(codepoints.data());  // only read
    range.num_chars = static_cast<int>(codepoints.size());
    range.chardata_for_range = packed.data();
    bool ok = stbtt_PackBegin(&pack, alpha.data(), atlasWidth_, atlasHeight_, 0, 2, nullptr) != 0;
    if (ok) {
        stbtt_PackSetOversampling(&pack, 1, 1);
        ok = stbtt_PackFontRanges(&pack, file.data(), 0, &range, 1) != 0;
        stbtt_PackEnd(&pack);
    }
    if (!ok) {
        Log::Warning("Render: the font \"" + path + "\" does not fit its atlas; text is not drawn");
        return;
    }

    float inv = 1.0f / kBakePixels;
    float aw = static_cast<float>(atlasWidth_), ah = static_cast<float>(atlasHeight_);
    glyphs_.reserve(codepoints.size());
    for (size_t i = 0; i < codepoints.size(); ++i) {
        const stbtt_packedchar& p = packed[i];
        Glyph g;
        g.codepoint = static_cast<uint32_t>(codepoints[i]);
        g.advance = p.xadvance * inv;
        // stb's offsets are y down from the baseline; ours are y up.
        g.offsetMin = Vec2(p.xoff * inv, -p.yoff2 * inv);
        g.offsetMax = Vec2(p.xoff2 * inv, -p.yoff * inv);
        g.uvMin = Vec2(p.x0 / aw, 1.0f - p.y1 / ah);
        g.uvMax = Vec2(p.x1 / aw, 1.0f - p.y0 / ah);
        glyphs_.push_back(g);
    }
    std::sort(glyphs_.begin(), glyphs_.end(),
              [](const Glyph& a, const Glyph& b) { return a.codepoint < b.codepoint; });
    Finish(std::move(alpha), picture);
}

void Font::Finish(std::vector<unsigned char> alpha, const char* picture) {
    // Atlas rows bottom first, as pictures are; white with coverage in alpha.
    Bitmap bitmap(atlasWidth_, atlasHeight_);
    for (int y = 0; y < atlasHeight_; ++y) {
        const unsigned char* row = &alpha[static_cast<size_t>(atlasHeight_ - 1 - y) * atlasWidth_];
        for (int x = 0; x < atlasWidth_; ++x)
            if (row[x]) bitmap.SetPixel(x, y, Vec4(1, 1, 1, row[x] / 255.0f));
    }
    atlas_ = PictureRegistry::Add(picture, std::move(bitmap));
    loaded_ = true;
}

// The baked form: "FSFONT01", the metrics, the glyph table and the atlas's coverage bytes, as
// they lie in memory (little-endian floats on every machine the game runs on). A build step
// bakes it from the TrueType face, so a download carries only the glyphs above.
namespace {
// Exactly eight characters with no terminator, so sizeof gives the tag's length. Change the tag
// whenever the field order or the meaning of Glyph changes, or older files of the same length
// would still be accepted.
constexpr char kBakedMagic[8] = {'F', 'S', 'F', 'O', 'N', 'T', '0', '1'};
}

// Glyphs are written and read back as raw bytes, which is valid only for a trivially copyable
// type.
static_assert(std::is_trivially_copyable_v<Font::Glyph>);

bool Font::SaveBaked(const std::string& path) const {
    const Bitmap* bitmap = loaded_ ? PictureRegistry::Get(atlas_) : nullptr;
    if (!bitmap || bitmap->width() != atlasWidth_ || bitmap->height() != atlasHeight_) return false;
    // The coverage back out of the atlas picture, rows top first as the packer made them.
    std::vector<unsigned char> alpha(static_cast<size_t>(atlasWidth_) * atlasHeight_);
    for (int y = 0; y < atlasHeight_; ++y)
        for (int x = 0; x < atlasWidth_; ++x)
            alpha[static_cast<size_t>(atlasHeight_ - 1 - y) * atlasWidth_ + x] =
                bitmap->pixels()[(static_cast<size_t>(y) * atlasWidth_ + x) * 4 + 3];
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    auto put = [&](const void* p, size_t n) {
        out.write(static_cast<const char*>(p), static_cast<std::streamsize>(n));
    };
    const uint32_t count = static_cast<uint32_t>(glyphs_.size());
    const int32_t size[2] = {atlasWidth_, atlasHeight_};
    put(kBakedMagic, sizeof kBakedMagic);
    put(&ascent_, sizeof ascent_);
    put(&descent_, sizeof descent_);
    put(&lineHeight_, sizeof lineHeight_);
    put(size, sizeof size);
    put(&count, sizeof count);
    put(glyphs_.data(), glyphs_.size() * sizeof(Glyph));
    put(alpha.data(), alpha.size());
    return static_cast<bool>(out.flush());
}

bool Font::LoadBaked(const std::string& path, const char* picture) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    return LoadBakedBytes(file.data(), file.size(), "\"" + path + "\"", picture);
}

bool Font::LoadBakedBytes(const unsigned char* data, size_t bytes, const std::string& what,
                          const char* picture) {
    size_t at = 0;
    auto get = [&](void* p, size_t n) {
        if (bytes - at < n) return false;
        std::memcpy(p, data + at, n);
        at += n;
        return true;
    };
    char magic[8];
    int32_t size[2] = {0, 0};
    uint32_t count = 0;
    float metrics[3];
    const bool header =
        get(magic, sizeof magic) && std::memcmp(magic, kBakedMagic, 8) == 0 &&
        get(metrics, sizeof metrics) && get(size, sizeof size) && get(&count, sizeof count) &&
        size[0] == atlasWidth_ && size[1] == atlasHeight_ && count < 65536 &&
        bytes - at == count * sizeof(Glyph) + static_cast<size_t>(atlasWidth_) * atlasHeight_;
    if (!header) {
        Log::Warning("Render: the baked font " + what + " is not one this build reads; " +
                     "using the TrueType face");
        return false;
    }
    ascent_ = metrics[0];
    descent_ = metrics[1];
    lineHeight_ = metrics[2];
    glyphs_.resize(count);
    get(glyphs_.data(), count * sizeof(Glyph));
    std::vector<unsigned char> alpha(data + at, data + bytes);
    Finish(std::move(alpha), picture);
    return true;
}

}  // namespace platform::render
