/*
 * Draws antialiased shapes into RGBA byte bitmaps on the CPU and keeps finished bitmaps in a
 * process-wide registry. A Shape answers a signed distance and a Paint a colour for a point; Fill
 * and Stroke turn the distance at each pixel centre into coverage, scale the paint's alpha by it
 * and blend the result in. A Picture is only an id into the registry, whose entries hold either a
 * painted bitmap or a pointer to baked pixels that Get copies on first use. Adding under a name
 * already taken replaces the pixels in place and raises the version, so existing ids stay good.
 */
#include "platform/ui/picture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "platform/check.h"

namespace platform {
namespace {
constexpr float kPi = 3.14159265358979323846f;

// Clamps first, so colours outside 0..1 cannot wrap round in the byte; 0.5 becomes 127.5 and
// rounds to 128.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

// Projects p on the line through a and b and clamps the foot to the segment, so points past an end
// measure to that end. A segment of no length counts as the point a.
float SegmentDistance(const Vec2& p, const Vec2& a, const Vec2& b) {
    Vec2 pa = p - a, ba = b - a;
    float len2 = glm::dot(ba, ba);
    float h = len2 > 0 ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h);
}

}  // namespace

// ---- shapes ------------------------------------------------------------------------------------

Shape Shape::Rect(const Vec2& min, const Vec2& max) {
    // The corners may come in either order. The box is kept as centre and half size: (2, 1) to (6,
    // 3) gives centre (4, 2) and half size (2, 1).
    Shape s;
    s.kind_ = Kind::Box;
    s.a_ = (min + max) * 0.5f;
    s.b_ = glm::abs(max - min) * 0.5f;
    s.min_ = s.a_ - s.b_;
    s.max_ = s.a_ + s.b_;
    return s;
}

Shape Shape::RoundedRect(const Vec2& min, const Vec2& max, float radius) {
    Shape s = Rect(min, max);
    s.kind_ = Kind::RoundedBox;
    // A radius beyond half the shorter side would make the corners overlap, so it stops there.
    s.r_ = std::clamp(radius, 0.0f, std::min(s.b_.x, s.b_.y));
    return s;
}

Shape Shape::Circle(const Vec2& center, float radius) {
    return Ellipse(center, Vec2(radius));
}

Shape Shape::Ellipse(const Vec2& center, const Vec2& radii) {
    Shape s;
    s.kind_ = Kind::Ellipse;
    s.a_ = center;
    // Distance divides by the radii, so they are kept above zero.
    s.b_ = glm::max(glm::abs(radii), Vec2(1e-6f));
    s.min_ = center - s.b_;
    s.max_ = center + s.b_;
    return s;
}

Shape Shape::Ring(const Vec2& center, float outerRadius, float innerRadius) {
    Shape s;
    s.kind_ = Kind::Ring;
    s.a_ = center;
    // The radii may come in either order, and a negative inner one becomes 0, which makes a full
    // disc.
    s.r_ = std::max(outerRadius, innerRadius);
    s.r2_ = std::max(0.0f, std::min(outerRadius, innerRadius));
    s.min_ = center - Vec2(s.r_);
    s.max_ = center + Vec2(s.r_);
    return s;
}

Shape Shape::Line(const Vec2& a, const Vec2& b, float thickness) {
    Shape s;
    s.kind_ = Kind::Segment;
    s.a_ = a;
    s.b_ = b;
    // Half the thickness lies on each side of the segment, and the bounds grow by as much because
    // PaintRegion looks no further than about a pixel past them.
    s.r_ = std::max(0.0f, thickness * 0.5f);
    s.min_ = glm::min(a, b) - Vec2(s.r_);
    s.max_ = glm::max(a, b) + Vec2(s.r_);
    return s;
}

Shape Shape::Polygon(std::vector<Vec2> points) {
    Shape s;
    s.kind_ = Kind::Polygon;
    s.points_ = std::move(points);
    // An empty list has no front to read. Distance then answers the largest float, so neither Fill
    // nor Stroke covers a pixel.
    if (!s.points_.empty()) {
        s.min_ = s.max_ = s.points_.front();
        for (const Vec2& p : s.points_) {
            s.min_ = glm::min(s.min_, p);
            s.max_ = glm::max(s.max_, p);
        }
    }
    return s;
}

Shape Shape::Triangle(const Vec2& a, const Vec2& b, const Vec2& c) {
    return Polygon({a, b, c});
}

Shape Shape::Star(const Vec2& center, float outerRadius, float innerRadius, int points) {
    points = std::max(points, 2);
    std::vector<Vec2> v;
    v.reserve(static_cast<size_t>(points) * 2);
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between the two radii, starting with an outer one in the +y direction.
        // Five points make ten corners, 36 degrees apart.
        float angle = kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(points);
        float r = i % 2 == 0 ? outerRadius : innerRadius;
        v.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * r);
    }
    return Polygon(std::move(v));
}

Shape Shape::Heart(const Vec2& center, float size) {
    // The classic heart curve, sampled, then scaled to `size` wide and centred on its box.
    constexpr int kSamples = 96;
    std::vector<Vec2> v;
    v.reserve(kSamples);
    Vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (int i = 0; i < kSamples; ++i) {
        float t = 2 * kPi * static_cast<float>(i) / kSamples;
        float s = std::sin(t);
        Vec2 p(16 * s * s * s,
               13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
        v.push_back(p);
    }
    // Both axes share one scale, so the heart keeps its proportions. The curve runs from -16 to 16
    // in x, so a size of 64 gives a scale of 2.
    float scale = size / (hi.x - lo.x);
    Vec2 mid = (lo + hi) * 0.5f;
    for (Vec2& p : v) p = center + (p - mid) * scale;
    return Polygon(std::move(v));
}

// Signed distance to the outline: negative inside, zero on it, positive outside. Fill reads the
// sign, while Stroke takes the absolute value to get a band along both sides.
float Shape::Distance(const Vec2& p) const {
    switch (kind_) {
        case Kind::Box: {
            // q is how far p lies beyond the box on each axis. The first term counts outside, the
            // second inside: with half size (2, 1), an offset of (5, 0) gives q (3, -1) and
            // distance 3, while the centre gives -1.
            Vec2 q = glm::abs(p - a_) - b_;
            return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f);
        }
        case Kind::RoundedBox: {
            // Measures to a box shrunk by the radius, then takes the radius off again, which
            // rounds the corners and leaves the sides in place.
            Vec2 q = glm::abs(p - a_) - b_ + Vec2(r_);
            return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r_;
        }
        case Kind::Ellipse: {
            Vec2 d = p - a_;
            float k1 = glm::length(d / (b_ * b_));
            // At the centre the formula below would divide zero by zero; the nearest outline point
            // is the smaller radius away.
            if (k1 <= 0) return -std::min(b_.x, b_.y);
            float k0 = glm::length(d / b_);
            return k0 * (k0 - 1.0f) / k1;  // exact for circles, close for ellipses
        }
        case Kind::Ring: {
            // The ring is a band around its middle radius. With radii 10 and 6, a point 9 from the
            // centre gives |9 - 8| - 2 = -1, inside.
            float mid = (r_ + r2_) * 0.5f, half = (r_ - r2_) * 0.5f;
            return std::fabs(glm::length(p - a_) - mid) - half;
        }
        case Kind::Segment:
            return SegmentDistance(p, a_, b_) - r_;
        case Kind::Polygon: {
            size_t n = points_.size();
            if (n == 0) return std::numeric_limits<float>::max();
            float best = std::numeric_limits<float>::max();
            bool inside = false;
            // j trails i by one and starts at the last point, so the closing edge is measured too
            // and callers need not repeat the first point.
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                const Vec2& a = points_[i];
                const Vec2& b = points_[j];
                best = std::min(best, SegmentDistance(p, a, b));
                // Each edge crossed by a ray towards +x flips the side (even-odd rule), so doubly
                // enclosed areas of a self-crossing outline count as outside. The first test also
                // rules out level edges, whose division would be by zero.
                if ((a.y > p.y) != (b.y > p.y) &&
                    p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                    inside = !inside;
            }
            return inside ? -best : best;
        }
    }
    return std::numeric_limits<float>::max();
}

// ---- paints ------------------------------------------------------------------------------------

Paint Paint::Solid(const Vec4& color) {
    Paint p;
    p.c0_ = p.c1_ = color;
    return p;
}

Paint Paint::Linear(const Vec2& from, const Vec2& to, const Vec4& a, const Vec4& b) {
    Paint p;
    p.kind_ = Kind::Linear;
    p.p0_ = from;
    p.p1_ = to;
    p.c0_ = a;
    p.c1_ = b;
    return p;
}

Paint Paint::Radial(const Vec2& center, float radius, const Vec4& inner, const Vec4& outer) {
    Paint p;
    p.kind_ = Kind::Radial;
    p.p0_ = center;
    p.radius_ = radius;
    p.c0_ = inner;
    p.c1_ = outer;
    return p;
}

Vec4 Paint::At(const Vec2& p) const {
    switch (kind_) {
        case Kind::Solid:
            return c0_;
        case Kind::Linear: {
            Vec2 axis = p1_ - p0_;
            float len2 = glm::dot(axis, axis);
            // Only the position along the axis counts: from (0, 0) to (10, 0), the point (2.5, 7)
            // gets t = 0.25. Points beyond the ends take the end colours, and coinciding ends give
            // the first colour everywhere.
            float t = len2 > 0 ? Clamp01(glm::dot(p - p0_, axis) / len2) : 0.0f;
            return glm::mix(c0_, c1_, t);
        }
        case Kind::Radial: {
            // Without a positive radius every point takes the outer colour.
            float t = radius_ > 0 ? Clamp01(glm::length(p - p0_) / radius_) : 1.0f;
            return glm::mix(c0_, c1_, t);
        }
    }
    return c0_;
}

// ---- bitmaps -----------------------------------------------------------------------------------

namespace {
// A side longer than any texture a phone takes, or below 0, is a wrong size rather than a
// picture: refused before its pixels are allocated.
constexpr int kMaxBitmapSide = 16384;
bool BitmapSize(int width, int height) {
    return width >= 0 && height >= 0 && width <= kMaxBitmapSide && height <= kMaxBitmapSide;
}
std::string SizeText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}
}  // namespace

Bitmap::Bitmap(int width, int height, const Vec4& fill) {
    PLATFORM_DEBUG_CHECK(BitmapSize(width, height),
                         "picture: a bitmap of " + SizeText(width, height) + " pixels");
    width_ = width;
    height_ = height;
    // Four bytes a pixel, row after row; GetPixel and SetPixel index by the same layout.
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    Clear(fill);
}

Bitmap Bitmap::FromPixels(int width, int height, const uint8_t* rgba) {
    Bitmap b;
    // The size is tested first so that the int product cannot overflow: 16384 x 16384 is
    // 268435456. Null pixels are accepted only for an empty picture.
    PLATFORM_DEBUG_CHECK(BitmapSize(width, height) && (rgba || width * height == 0),
                         "picture: FromPixels of " + SizeText(width, height) + " pixels" +
                             (rgba ? "" : " with no pixels"),
                         b);
    b.width_ = width;
    b.height_ = height;
    const size_t bytes = static_cast<size_t>(b.width_) * static_cast<size_t>(b.height_) * 4;
    b.pixels_.assign(rgba, rgba + bytes);
    return b;
}

// Outside the bitmap reads as transparent black, which lets Outline look past the edges without
// tests of its own.
Vec4 Bitmap::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Vec4(0);
    const uint8_t* px = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return Vec4(px[0], px[1], px[2], px[3]) / 255.0f;
}

void Bitmap::SetPixel(int x, int y, const Vec4& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* px = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    px[0] = ToByte(c.x);
    px[1] = ToByte(c.y);
    px[2] = ToByte(c.z);
    px[3] = ToByte(c.w);
}

void Bitmap::Clear(const Vec4& c) {
    uint8_t px[4] = {ToByte(c.x), ToByte(c.y), ToByte(c.z), ToByte(c.w)};
    for (size_t i = 0; i < pixels_.size(); i += 4) std::copy(px, px + 4, &pixels_[i]);
}

// Source-over for straight alpha: colours are weighted by their alphas, then divided by the
// resulting one. Half-transparent over half-transparent gives alpha 0.75, with the source weighing
// 2/3 and the old pixel 1/3.
void Bitmap::Blend(int x, int y, const Vec4& src) {
    if (src.w <= 0) return;
    Vec4 dst = GetPixel(x, y);
    float sa = Clamp01(src.w);
    float outA = sa + dst.w * (1 - sa);
    if (outA <= 0) return;
    Vec3 rgb = (Vec3(src) * sa + Vec3(dst) * dst.w * (1 - sa)) / outA;
    SetPixel(x, y, Vec4(rgb, outA));
}

// Calls coverage at the centre of each pixel in the bounds, widened by a pixel for the soft edge
// and clipped to the bitmap. Coverage scales the paint's alpha and leaves its colour alone.
template <class Coverage>
void Bitmap::PaintRegion(Vec2 lo, Vec2 hi, const Paint& paint, Coverage coverage) {
    int x0 = std::max(0, static_cast<int>(std::floor(lo.x)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(lo.y)) - 1);
    int x1 = std::min(width_, static_cast<int>(std::ceil(hi.x)) + 1);
    int y1 = std::min(height_, static_cast<int>(std::ceil(hi.y)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Pixel centres sit at halves, so a box from 0 to 4 on whole pixels comes out sharp:
            // centre 3.5 is at distance -0.5 and fully covered, 4.5 at 0.5 and not at all.
            Vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            float cover = coverage(centre);
            if (cover <= 0) continue;
            Vec4 c = paint.At(centre);
            c.w *= cover;
            Blend(x, y, c);
        }
    }
}

void Bitmap::Fill(const Shape& shape, const Paint& paint) {
    // One pixel of soft edge: full inside, none half a pixel outside the outline.
    PaintRegion(shape.boundsMin(), shape.boundsMax(), paint,
                [&](const Vec2& p) { return Clamp01(0.5f - shape.Distance(p)); });
}

// Covers a band of the given width centred on the outline. With width 4, a pixel centre 1.5 from
// the outline is full, one at 2 is half covered and one at 2.5 is bare.
void Bitmap::Stroke(const Shape& shape, float width, const Paint& paint) {
    float half = std::max(0.0f, width * 0.5f);
    PaintRegion(
        shape.boundsMin() - Vec2(half), shape.boundsMax() + Vec2(half), paint,
        [&](const Vec2& p) { return Clamp01(0.5f - (std::fabs(shape.Distance(p)) - half)); });
}

// Source pixel (0, 0) lands on (x, y), and whatever falls outside this bitmap is skipped. Opacity
// multiplies the source's own alpha.
void Bitmap::Draw(const Bitmap& src, int x, int y, float opacity) {
    for (int sy = 0; sy < src.height(); ++sy) {
        int ty = y + sy;
        if (ty < 0 || ty >= height_) continue;
        for (int sx = 0; sx < src.width(); ++sx) {
            int tx = x + sx;
            if (tx < 0 || tx >= width_) continue;
            Vec4 c = src.GetPixel(sx, sy);
            c.w *= opacity;
            Blend(tx, ty, c);
        }
    }
}

void Bitmap::Outline(const Vec4& color, float thickness) {
    if (thickness <= 0 || empty()) return;
    // A source pixel of coverage a has the shape's edge about a - 0.5 pixels beyond its centre,
    // so a pixel at distance d from it is covered by the band up to thickness + a - d.
    int reach = static_cast<int>(std::ceil(thickness + 1.0f));
    // The band goes into a layer of its own because the search must keep reading the unchanged
    // picture. The layer has the same size, so an outline reaching past the edge is cut off there.
    Bitmap layer(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float cover = 0;
            // Full coverage cannot grow, so the remaining rows are skipped. The cost rises with
            // the square of the reach: thickness 2 looks at up to 49 pixels for each one.
            for (int dy = -reach; dy <= reach && cover < 1; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    float a = GetPixel(x + dx, y + dy).w;
                    if (a <= 0) continue;
                    float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                    cover = std::max(cover, Clamp01(thickness + a - d));
                }
            }
            if (cover > 0) layer.SetPixel(x, y, Vec4(Vec3(color), color.w * cover));
        }
    }
    // The picture goes over its outline, so soft edges blend into the outline colour; this must
    // happen before the layer replaces the pixels.
    layer.Draw(*this, 0, 0);
    *this = std::move(layer);
}

// ---- registry ----------------------------------------------------------------------------------

namespace {
// While baked is set, bitmap is still to be filled and the baked sizes apply; once it is null,
// bitmap holds the truth.
struct Entry {
    std::string name;
    Bitmap bitmap;
    Vec4 border{0};
    uint32_t version = 1;
    // A baked picture's pixels (static storage) until its bitmap is first asked for; its size
    // stands in for the bitmap's meanwhile.
    const uint8_t* baked = nullptr;
    int bakedWidth = 0, bakedHeight = 0;
    bool fromBake = false;  // the pixels are the baked ones (not painted in this process)
};
// Entries are allocated one by one, so a bitmap pointer handed out by Get survives growth of the
// list. The list itself is never destroyed at exit.
std::vector<std::unique_ptr<Entry>>& Entries() {
    static auto* list = new std::vector<std::unique_ptr<Entry>>;
    return *list;
}
// Ids are positions counted from 1, which leaves 0 for no picture; unknown ids give null.
Entry* Lookup(Picture p) {
    auto& list = Entries();
    if (p.id == 0 || p.id > list.size()) return nullptr;
    return list[p.id - 1].get();
}
}  // namespace

// Answers from the baked size where there is one, so asking for a size does not copy pixels.
int Picture::width() const {
    const Entry* e = Lookup(*this);
    return !e ? 0 : e->baked ? e->bakedWidth : e->bitmap.width();
}

int Picture::height() const {
    const Entry* e = Lookup(*this);
    return !e ? 0 : e->baked ? e->bakedHeight : e->bitmap.height();
}

const Bitmap* Picture::bitmap() const {
    return PictureRegistry::Get(*this);
}

// A name already registered keeps its id and gets new contents, and the version tells users of the
// old pixels to refresh. Unnamed pictures get a new entry each time.
Picture PictureRegistry::Add(std::string name, Bitmap bitmap, const Vec4& border) {
    auto& list = Entries();
    if (!name.empty()) {
        if (Picture existing = Find(name)) {
            Entry& e = *list[existing.id - 1];
            e.bitmap = std::move(bitmap);
            e.border = border;
            // Left set, this would make the next Get overwrite the new bitmap with the old baked
            // pixels.
            e.baked = nullptr;
            e.fromBake = false;
            ++e.version;
            return existing;
        }
    }
    auto e = std::make_unique<Entry>();
    e->name = std::move(name);
    e->bitmap = std::move(bitmap);
    e->border = border;
    list.push_back(std::move(e));
    return Picture{static_cast<uint32_t>(list.size())};
}

Picture PictureRegistry::Find(std::string_view name) {
    auto& list = Entries();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->name == name) return Picture{static_cast<uint32_t>(i + 1)};
    return Picture{};
}

// Keeps the pointer without copying, so the pixels must stay valid until Get has read them. The
// baked fields are set after Add, because Add clears them when it replaces a picture.
Picture PictureRegistry::AddBaked(std::string name, int width, int height, const Vec4& border,
                                  const uint8_t* pixels) {
    PLATFORM_DEBUG_CHECK(BitmapSize(width, height) && (pixels || width * height == 0),
                         "picture: AddBaked of \"" + name + "\", " + SizeText(width, height) +
                             " pixels" + (pixels ? "" : " with no pixels"),
                         Picture{});
    Picture p = Add(std::move(name), Bitmap(), border);
    Entry& e = *Entries()[p.id - 1];
    e.baked = pixels;
    e.bakedWidth = std::max(width, 0);
    e.bakedHeight = std::max(height, 0);
    e.fromBake = true;
    return p;
}

// Stays true after Get has copied the pixels; only a later Add under the same name ends it.
bool PictureRegistry::Baked(Picture p) {
    const Entry* e = Lookup(p);
    return e && e->fromBake;
}

// The first call for a baked picture copies its pixels; clearing the pointer makes later calls
// return the same bitmap at once.
const Bitmap* PictureRegistry::Get(Picture p) {
    Entry* e = Lookup(p);
    if (!e) return nullptr;
    if (e->baked) {
        e->bitmap = Bitmap::FromPixels(e->bakedWidth, e->bakedHeight, e->baked);
        e->baked = nullptr;
    }
    return &e->bitmap;
}

const std::string& PictureRegistry::Name(Picture p) {
    // A static string, so the reference returned for an unknown picture stays valid.
    static const std::string none;
    const Entry* e = Lookup(p);
    return e ? e->name : none;
}

Vec4 PictureRegistry::Border(Picture p) {
    const Entry* e = Lookup(p);
    return e ? e->border : Vec4(0);
}

// Entries start at version 1, so 0 marks an unknown picture.
uint32_t PictureRegistry::Version(Picture p) {
    const Entry* e = Lookup(p);
    return e ? e->version : 0;
}

int PictureRegistry::Count() {
    return static_cast<int>(Entries().size());
}

// Destroys the bitmaps, so pointers from Get must not be used afterwards. Ids start again from 1,
// and a Picture kept from before may then name a different one.
void PictureRegistry::Clear() {
    Entries().clear();
}

}  // namespace platform
