// Pictures drawn in code. A Bitmap is an RGBA8 pixel buffer (straight alpha) that shapes are
// painted into with anti-aliased edges; finished bitmaps go into the process-wide picture registry
// and are referred to by a small Picture handle (0 = none), which is what images hold.
//
// Pixel coordinates have their origin at the bottom-left corner with y up, like screen points:
// pixel (x, y) covers [x, x+1] x [y, y+1] and row 0 is the bottom row, so the buffer uploads to a
// texture as it stands. Shapes are given in those pixel units.
//
//   Bitmap coin(64, 64);
//   coin.Fill(Shape::Circle({32, 32}, 30), Paint::Radial({26, 38}, 34, kGold, kDarkGold));
//   coin.Stroke(Shape::Circle({32, 32}, 30), 3, Paint::Solid(kBrown));
//   Picture id = PictureRegistry::Add("Coin", std::move(coin));
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace platform {

// Where paint goes: a region given by its signed distance (negative inside, pixels).
class Shape {
  public:
    static Shape Rect(const Vec2& min, const Vec2& max);
    static Shape RoundedRect(const Vec2& min, const Vec2& max, float radius);
    static Shape Circle(const Vec2& center, float radius);
    static Shape Ellipse(const Vec2& center, const Vec2& radii);
    // The band between two circles.
    static Shape Ring(const Vec2& center, float outerRadius, float innerRadius);
    // A thick segment with round ends.
    static Shape Line(const Vec2& a, const Vec2& b, float thickness);
    // A simple polygon (even-odd rule), points in either winding.
    static Shape Polygon(std::vector<Vec2> points);
    static Shape Triangle(const Vec2& a, const Vec2& b, const Vec2& c);
    // A star with `points` tips, the first pointing up.
    static Shape Star(const Vec2& center, float outerRadius, float innerRadius, int points);
    // A heart `size` pixels wide, centred on `center`.
    static Shape Heart(const Vec2& center, float size);

    // Signed distance from `p` to the outline: negative inside, positive outside.
    float Distance(const Vec2& p) const;
    // Bounding box of the inside.
    Vec2 boundsMin() const { return min_; }
    Vec2 boundsMax() const { return max_; }

  private:
    enum class Kind { Box, RoundedBox, Ellipse, Ring, Segment, Polygon };
    Kind kind_ = Kind::Box;
    Vec2 a_{0}, b_{0};      // box: centre, half size; ellipse/ring: centre, radii; segment: ends
    float r_ = 0, r2_ = 0;  // rounded box: corner radius; ring: outer, inner; segment: half width
    std::vector<Vec2> points_;
    Vec2 min_{0}, max_{0};
};

// What paint a shape gets: one colour, or a gradient between two colours (positions in pixels).
class Paint {
  public:
    static Paint Solid(const Vec4& color);
    // From `from` (colour a) to `to` (colour b), constant across the line between them.
    static Paint Linear(const Vec2& from, const Vec2& to, const Vec4& a, const Vec4& b);
    // Colour `inner` at `center`, `outer` at `radius` and beyond.
    static Paint Radial(const Vec2& center, float radius, const Vec4& inner, const Vec4& outer);

    Vec4 At(const Vec2& p) const;

  private:
    enum class Kind { Solid, Linear, Radial };
    Kind kind_ = Kind::Solid;
    Vec2 p0_{0}, p1_{0};
    float radius_ = 1;
    Vec4 c0_{1}, c1_{1};
};

class Bitmap {
  public:
    Bitmap() = default;
    Bitmap(int width, int height, const Vec4& fill = Vec4(0));
    // A copy of `rgba`: width * height * 4 bytes laid out as pixels() is.
    static Bitmap FromPixels(int width, int height, const uint8_t* rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    // width * height * 4 bytes, rows bottom to top, RGBA.
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    // Colour of a pixel in 0..1; transparent black outside the bitmap.
    Vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Vec4& color);
    void Clear(const Vec4& color);

    // Paints the inside of `shape`, blended over what is there.
    void Fill(const Shape& shape, const Paint& paint);
    // Paints a band `width` pixels wide centred on the outline of `shape`.
    void Stroke(const Shape& shape, float width, const Paint& paint);
    // Composes `src` over this bitmap with its bottom-left corner at (x, y).
    void Draw(const Bitmap& src, int x, int y, float opacity = 1.0f);
    // Surrounds everything drawn so far with a band `thickness` pixels wide of `color`.
    void Outline(const Vec4& color, float thickness);

  private:
    void Blend(int x, int y, const Vec4& color);
    template <class Coverage>
    void PaintRegion(Vec2 lo, Vec2 hi, const Paint& paint, Coverage coverage);

    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
};

// A registered picture; 0 is none. Copy freely.
struct Picture {
    uint32_t id = 0;

    explicit operator bool() const { return id != 0; }
    friend bool operator==(const Picture&, const Picture&) = default;

    // Size in pixels (0 for none or an unknown id).
    int width() const;
    int height() const;
    Vec2 size() const { return Vec2(static_cast<float>(width()), static_cast<float>(height())); }
    const Bitmap* bitmap() const;
};

// The pictures of the process. Content makes them once at start-up; they live until the process
// ends (scene loads and Runtime::Reset leave them alone).
class PictureRegistry {
  public:
    // Registers a picture. A name already registered keeps its id and gets the new pixels (its
    // version rises, so a renderer uploads it again); an empty name always makes a new entry.
    // `border` is the nine-slice border in pixels: left, bottom, right, top.
    static Picture Add(std::string name, Bitmap bitmap, const Vec4& border = Vec4(0));
    // Registers a picture painted ahead of time (see picture_bake.h): `pixels` (width * height *
    // 4 bytes, laid out as Bitmap::pixels(), in storage that lives as long as the process) are
    // copied into a bitmap only when one is first asked for (Get), so a run that never draws
    // never touches them. Its size is known at once. Add under its name replaces it.
    static Picture AddBaked(std::string name, int width, int height, const Vec4& border,
                            const uint8_t* pixels);
    // Whether the picture's pixels are the baked ones (AddBaked), not painted in this process.
    static bool Baked(Picture picture);
    // The picture of that name, or none.
    static Picture Find(std::string_view name);
    static const Bitmap* Get(Picture picture);
    static const std::string& Name(Picture picture);
    static Vec4 Border(Picture picture);
    static uint32_t Version(Picture picture);
    static int Count();
    // Forgets every picture (tests only).
    static void Clear();
};

}  // namespace platform
