// Build-time tool: bakes the game's two faces (DejaVu Sans and Sans Bold) into the atlas form the
// font code reads back without the TrueType files, so the browser download carries only the
// glyphs the game draws.
// Usage: farmstead_font_bake FONT_DIR OUT_DIR (writes OUT_DIR/DejaVuSans.atlas and
// OUT_DIR/DejaVuSans-Bold.atlas)
#include <cstdio>
#include <string>

#include "platform/render/font.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: farmstead_font_bake FONT_DIR OUT_DIR\n");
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
    return 0;
}
