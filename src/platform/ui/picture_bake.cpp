/*
 * Packs registered pictures into one flat run of bytes and registers such a run again. Writer and
 * reader share the header struct, the magic and the padding rule, so a change of layout has to be
 * made on both sides. Reading walks the bytes twice, first only to check them and then to
 * register, and the registry is given pointers into the caller's bytes for the pixels.
 */
#include "platform/ui/picture_bake.h"

#include <cstring>

namespace platform {
namespace {
constexpr char kMagic[8] = {'F', 'S', 'P', 'I', 'C', 'S', '0', '1'};
constexpr uint32_t kMaxPictures = 1u << 16;
// With sides up to 16384 a picture takes at most 16384 * 16384 * 4 = 2^30 bytes, which fits even a
// 32-bit size_t.
constexpr int32_t kMaxSide = 1 << 14;

struct Header {
    uint32_t nameLength;
    int32_t width, height;
    float border[4];
};
// Headers are copied whole to and from the bytes, so the struct must have no gaps: 4 + 2 * 4 + 4 *
// 4 = 28.
static_assert(sizeof(Header) == 28);

// Rounds up to a multiple of 4: 5 becomes 8, 8 stays 8.
size_t Padded(size_t n) {
    return (n + 3) & ~size_t{3};
}

void Put(std::vector<uint8_t>& out, const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    out.insert(out.end(), b, b + n);
}
}  // namespace

std::vector<uint8_t> MakePictureSet(const std::vector<Picture>& pictures) {
    std::vector<uint8_t> out;
    Put(out, kMagic, sizeof kMagic);
    const uint32_t count = static_cast<uint32_t>(pictures.size());
    Put(out, &count, sizeof count);
    for (Picture p : pictures) {
        const Bitmap* bitmap = PictureRegistry::Get(p);
        const std::string& name = PictureRegistry::Name(p);
        const Vec4 border = PictureRegistry::Border(p);
        Header h{static_cast<uint32_t>(name.size()),
                 bitmap ? bitmap->width() : 0,
                 bitmap ? bitmap->height() : 0,
                 {border.x, border.y, border.z, border.w}};
        Put(out, &h, sizeof h);
        Put(out, name.data(), name.size());
        out.resize(out.size() + Padded(name.size()) - name.size(), 0);
        if (bitmap) Put(out, bitmap->pixels().data(), bitmap->pixels().size());
    }
    return out;
}

bool AddPictureSet(const uint8_t* data, size_t size) {
    // Checked whole first, so a damaged set registers nothing.
    auto walk = [&](bool add) {
        size_t at = 0;
        auto take = [&](void* to, size_t n) {
            // at never passes size, so this subtraction cannot wrap, while at + n could.
            if (size - at < n) return false;
            std::memcpy(to, data + at, n);
            at += n;
            return true;
        };
        char magic[8];
        uint32_t count = 0;
        if (!data || !take(magic, sizeof magic) || std::memcmp(magic, kMagic, 8) != 0 ||
            !take(&count, sizeof count) || count > kMaxPictures)
            return false;
        for (uint32_t i = 0; i < count; ++i) {
            Header h{};
            if (!take(&h, sizeof h) || h.width < 0 || h.height < 0 || h.width > kMaxSide ||
                h.height > kMaxSide || h.nameLength > 4096)
                return false;
            const size_t name = at, pixels = name + Padded(h.nameLength);
            const size_t bytes = static_cast<size_t>(h.width) * static_cast<size_t>(h.height) * 4;
            // The first test keeps size - pixels from wrapping in the second.
            if (pixels > size || size - pixels < bytes) return false;
            if (add)
                PictureRegistry::AddBaked(
                    std::string(reinterpret_cast<const char*>(data + name), h.nameLength), h.width,
                    h.height, Vec4(h.border[0], h.border[1], h.border[2], h.border[3]),
                    data + pixels);
            at = pixels + bytes;
        }
        return at == size;
    };
    return walk(false) && walk(true);
}

}  // namespace platform
