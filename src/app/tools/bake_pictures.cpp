// Build-time tool: paints every picture the game's scenes use, once, and writes them as a picture
// set (platform/ui/picture_bake.h) plus the source file that embeds that set in the game, so the
// native game starts without painting.
// Usage: farmstead_picture_bake OUT_DIR (writes OUT_DIR/pictures.bin and
// OUT_DIR/baked_pictures.cpp).
//
// Each scene of the build list is built in turn, in a data folder of its own that is removed
// afterwards, and played for a few frames so that what its first frames show is painted too.
// The font atlases are left out: the fonts have their own bake.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/build_list.h"
#include "platform/data_folder.h"
#include "platform/log.h"
#include "platform/random.h"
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
        std::fprintf(stderr, "usage: farmstead_picture_bake OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out = std::filesystem::absolute(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(out, error);
    std::string folder =
        (std::filesystem::temp_directory_path() / "farmstead-bake-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        std::fprintf(stderr, "farmstead_picture_bake: cannot make a data folder\n");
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
            std::fprintf(stderr, "farmstead_picture_bake: cannot build %s\n", name.c_str());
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
    char fingerprint[32];
    std::snprintf(fingerprint, sizeof fingerprint, "%016llx",
                  static_cast<unsigned long long>(Fingerprint(set)));
    const std::string source =
        "// Made by farmstead_picture_bake: the game's pictures, painted at build time.\n"
        "// Set " +
        std::string(fingerprint) + ", " + std::to_string(pictures.size()) + " pictures, " +
        std::to_string(set.size()) +
        " bytes.\n"
        "#include <cstddef>\n"
        "#include <cstdint>\n"
        "asm(\".section .rodata\\n\"\n"
        "    \".balign 16\\n\"\n"
        "    \".globl farmstead_baked_pictures\\n\"\n"
        "    \"farmstead_baked_pictures:\\n\"\n"
        "    \".incbin \\\"" +
        bin +
        "\\\"\\n\"\n"
        "    \".globl farmstead_baked_pictures_end\\n\"\n"
        "    \"farmstead_baked_pictures_end:\\n\"\n"
        "    \".previous\\n\");\n"
        "extern \"C\" const uint8_t farmstead_baked_pictures[];\n"
        "extern \"C\" const uint8_t farmstead_baked_pictures_end[];\n"
        "namespace app {\n"
        "const uint8_t* BakedPictures(size_t* size) {\n"
        "    *size = static_cast<size_t>(farmstead_baked_pictures_end - "
        "farmstead_baked_pictures);\n"
        "    return farmstead_baked_pictures;\n"
        "}\n"
        "}  // namespace app\n";
    if (!Write(bin, std::string(set.begin(), set.end())) ||
        !Write((out / "baked_pictures.cpp").string(), source)) {
        std::fprintf(stderr, "farmstead_picture_bake: cannot write into %s\n", out.c_str());
        return 1;
    }
    std::printf("farmstead_picture_bake: %zu pictures, %zu bytes\n", pictures.size(), set.size());
    return 0;
}
