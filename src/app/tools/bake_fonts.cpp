// Build-time tool: bakes the game's two faces (DejaVu Sans and Sans Bold) into the atlas form the
// font code reads back without the TrueType files, so the browser download carries only the
// glyphs the game draws.
// With a third folder it also bakes the Japanese face (IPA P Gothic, from Debian's
// fonts-ipafont-gothic) to the letters of the game's Japanese and English texts, as
// JA_DIR/ipagp.atlas, which the page fetches only when Japanese is shown.
// Usage: farmstead_font_bake FONT_DIR OUT_DIR [JA_DIR] (writes OUT_DIR/DejaVuSans.atlas and
// OUT_DIR/DejaVuSans-Bold.atlas)
#include <cstdio>
#include <string>

#include "platform/render/font.h"
#include "shared/texts/texts.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: farmstead_font_bake FONT_DIR OUT_DIR [JA_DIR]\n");
        return 2;
    }
    platform::render::Font::SetFolder(argv[1]);
    for (bool bold : {false, true}) {
        const std::string out =
            std::string(argv[2]) + (bold ? "/DejaVuSans-Bold.atlas" : "/DejaVuSans.atlas");
        const platform::render::Font& font = platform::render::Font::Get(bold);
        if (!font.loaded() || !font.SaveBaked(out)) {
            std::fprintf(stderr, "farmstead_font_bake: cannot bake %s from %s\n", out.c_str(),
                         argv[1]);
            return 1;
        }
    }
    if (argc == 4) {
        // The tables built into this tool (the browser game fetches them as files).
        platform::locale::Catalog::Register(texts::TextsEn());
        platform::locale::Catalog::Register(texts::TextsJa());
        platform::locale::Catalog::Register(texts::TextsRu());
        // The Cyrillic cut of both faces, fetched by the page only when Russian is shown.
        platform::locale::Catalog::SetCurrent(texts::Language::ru);
        for (bool bold : {false, true}) {
            const std::string out = std::string(argv[3]) + (bold ? "/DejaVuSans-Bold-Cyrillic.atlas"
                                                                 : "/DejaVuSans-Cyrillic.atlas");
            const platform::render::Font& font = platform::render::Font::Get(bold);
            if (!font.loaded() || !font.SaveBaked(out)) {
                std::fprintf(stderr, "farmstead_font_bake: cannot bake %s\n", out.c_str());
                return 1;
            }
        }
        platform::locale::Catalog::SetCurrent(texts::Language::ja);
        const std::string out = std::string(argv[3]) + "/ipagp.atlas";
        const platform::render::Font& font = platform::render::Font::Get(false);
        if (!font.loaded() || !font.SaveBaked(out)) {
            std::fprintf(stderr, "farmstead_font_bake: cannot bake %s (fonts-ipafont-gothic)\n",
                         out.c_str());
            return 1;
        }
    }
    return 0;
}
