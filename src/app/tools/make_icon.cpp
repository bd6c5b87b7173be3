// Build-time tool: writes the game's icon as PNG files, one per size.
// Usage: farmstead_icon OUT_DIR SIZE... (writes OUT_DIR/farmstead-SIZE.png)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "content/app_icon.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: farmstead_icon OUT_DIR SIZE...\n");
        return 2;
    }
    const std::string dir = argv[1];
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 16 || size > 1024) {
            std::fprintf(stderr, "farmstead_icon: size %s is not within 16..1024\n", argv[i]);
            return 2;
        }
        const platform::Bitmap icon = content::DrawAppIcon(size);
        // Bitmaps keep their bottom row first; PNG rows run top to bottom.
        stbi_flip_vertically_on_write(1);
        const std::string path = dir + "/farmstead-" + std::to_string(size) + ".png";
        if (!stbi_write_png(path.c_str(), size, size, 4, icon.pixels().data(), size * 4)) {
            std::fprintf(stderr, "farmstead_icon: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
