// Build-time tool: paints every picture the game's scenes use, once, and writes them as a picture
// set (platform/ui/picture_bake.h); bakes the two faces into the font atlas form (the glyph list
// is the font code's own); and writes the source file that embeds all three in the game, so the
// native game starts without painting a picture or rasterising a glyph.
// Usage: farmstead_asset_bake OUT_DIR (writes OUT_DIR/pictures.bin, OUT_DIR/DejaVuSans.atlas,
// OUT_DIR/DejaVuSans-Bold.atlas and OUT_DIR/embedded_assets.cpp). A face that cannot be read is
// baked empty: the game then reads it from the font folder as it starts.
//
// Each scene of the build list is built in turn, in a data folder of its own that is removed
// afterwards, and played for a few frames so that what its first frames show is painted too.
// The font atlases painted on the way are left out of the picture set: the faces go in whole.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/build_list.h"
#include "platform/data_folder.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/render/font.h"
#include "platform/runtime.h"
#include "platform/ui/picture.h"
#include "platform/ui/picture_bake.h"

namespace {

bool Write(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

// FNV-1a of the set: it goes into the embedding source, so a compiler cache that hashes the
// source sees a new set as a new file.
uint64_t Fingerprint(const std::vector<uint8_t>& bytes) {
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: farmstead_asset_bake OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out = std::filesystem::absolute(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(out, error);
    std::string folder =
        (std::filesystem::temp_directory_path() / "farmstead-bake-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        std::fprintf(stderr, "farmstead_asset_bake: cannot make a data folder\n");
        return 1;
    }
    platform::Log::SetSink([](platform::LogLevel, const std::string&) {});
    platform::DataFolder::SetPath(folder);
    platform::Random::Seed(1);
    content::RegisterScenes();
    platform::Runtime& rt = platform::Runtime::Get();
    bool built = true;
    for (int i = 0; i < rt.sceneCount(); ++i) {
        const std::string name = rt.sceneName(i);
        if (!rt.LoadSceneNow(name)) {
            std::fprintf(stderr, "farmstead_asset_bake: cannot build %s\n", name.c_str());
            built = false;
            break;
        }
        for (int frame = 0; frame < 3; ++frame) rt.Frame(1.0f / 60.0f);
    }
    platform::Runtime::Reset();
    platform::Log::SetSink(nullptr);
    std::filesystem::remove_all(folder, error);
    if (!built) return 1;

    std::vector<platform::Picture> pictures;
    for (int id = 1; id <= platform::PictureRegistry::Count(); ++id) {
        const platform::Picture p{static_cast<uint32_t>(id)};
        if (platform::PictureRegistry::Name(p).rfind("FontAtlas", 0) == 0) continue;
        if (platform::PictureRegistry::Name(p).empty()) continue;  // unnamed: never found by name
        pictures.push_back(p);
    }
    const std::vector<uint8_t> set = platform::MakePictureSet(pictures);
    const std::string bin = (out / "pictures.bin").string();
    // The faces: each baked through the font code (its glyph list), then read back as bytes.
    std::string faces[2];
    for (bool bold : {false, true}) {
        const std::string path =
            (out / (bold ? "DejaVuSans-Bold.atlas" : "DejaVuSans.atlas")).string();
        const platform::render::Font& font = platform::render::Font::Get(bold);
        if (!font.loaded() || !font.SaveBaked(path)) {
            std::fprintf(stderr, "farmstead_asset_bake: no face to bake for %s\n", path.c_str());
            Write(path, "");
        }
        std::ifstream in(path, std::ios::binary);
        faces[bold] =
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::vector<uint8_t> all = set;
    for (const std::string& f : faces) all.insert(all.end(), f.begin(), f.end());
    char fingerprint[32];
    std::snprintf(fingerprint, sizeof fingerprint, "%016llx",
                  static_cast<unsigned long long>(Fingerprint(all)));
    auto blob = [&](const std::string& symbol, const std::string& file) {
        return "    \".balign 16\\n\"\n"
               "    \".globl " +
               symbol +
               "\\n\"\n"
               "    \"" +
               symbol +
               ":\\n\"\n"
               "    \".incbin \\\"" +
               (out / file).string() +
               "\\\"\\n\"\n"
               "    \".globl " +
               symbol +
               "_end\\n\"\n"
               "    \"" +
               symbol + "_end:\\n\"\n";
    };
    const std::string source =
        "// Made by farmstead_asset_bake: the game's pictures and faces, baked at build time.\n"
        "// Set " +
        std::string(fingerprint) + ": " + std::to_string(pictures.size()) + " pictures in " +
        std::to_string(set.size()) + " bytes, faces of " + std::to_string(faces[0].size()) +
        " and " + std::to_string(faces[1].size()) +
        " bytes.\n"
        "#include <cstddef>\n"
        "#include <cstdint>\n"
        "asm(\".section .rodata\\n\"\n" +
        blob("farmstead_baked_pictures", "pictures.bin") +
        blob("farmstead_baked_regular", "DejaVuSans.atlas") +
        blob("farmstead_baked_bold", "DejaVuSans-Bold.atlas") +
        "    \".previous\\n\");\n"
        "extern \"C\" const uint8_t farmstead_baked_pictures[], farmstead_baked_pictures_end[];\n"
        "extern \"C\" const uint8_t farmstead_baked_regular[], farmstead_baked_regular_end[];\n"
        "extern \"C\" const uint8_t farmstead_baked_bold[], farmstead_baked_bold_end[];\n"
        "namespace app {\n"
        "const uint8_t* BakedPictures(size_t* size) {\n"
        "    *size = static_cast<size_t>(farmstead_baked_pictures_end - "
        "farmstead_baked_pictures);\n"
        "    return farmstead_baked_pictures;\n"
        "}\n"
        "const uint8_t* BakedFont(bool bold, size_t* size) {\n"
        "    const uint8_t* from = bold ? farmstead_baked_bold : farmstead_baked_regular;\n"
        "    *size = static_cast<size_t>((bold ? farmstead_baked_bold_end : "
        "farmstead_baked_regular_end) - from);\n"
        "    return from;\n"
        "}\n"
        "}  // namespace app\n";
    if (!Write(bin, std::string(set.begin(), set.end())) ||
        !Write((out / "embedded_assets.cpp").string(), source)) {
        std::fprintf(stderr, "farmstead_asset_bake: cannot write into %s\n", out.c_str());
        return 1;
    }
    std::printf("farmstead_asset_bake: %zu pictures in %zu bytes, faces of %zu and %zu bytes\n",
                pictures.size(), set.size(), faces[0].size(), faces[1].size());
    return 0;
}
