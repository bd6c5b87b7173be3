/*
 * Paints a square picture by laying shapes over one another on a 256-unit grid that is scaled to
 * the requested size. Later fills cover earlier ones, so the order of the calls is the depth
 * order: background, building, door, then the outline. y grows upwards, which is why the sky has
 * the larger values.
 */
#include "content/app_icon.h"

namespace content {
using platform::Bitmap;
using platform::Paint;
using platform::Shape;
using platform::Vec2;
using platform::Vec4;

Bitmap DrawAppIcon(int size) {
    Bitmap icon(size, size);
    // At size 128, s is 0.5 and P(248, 8) gives (124, 4). Radii and line widths bypass P, so each
    // must be multiplied by s itself.
    const float s = static_cast<float>(size) / 256.0f;  // drawn on a 256-unit grid
    auto P = [s](float x, float y) { return Vec2(x * s, y * s); };
    const Vec4 skyTop(0.47f, 0.75f, 0.96f, 1), skyLow(0.99f, 0.88f, 0.62f, 1);
    const Vec4 grass(0.40f, 0.72f, 0.29f, 1), grassDark(0.28f, 0.56f, 0.22f, 1);
    const Vec4 barn(0.80f, 0.19f, 0.16f, 1), barnDark(0.60f, 0.12f, 0.11f, 1);
    const Vec4 roof(0.36f, 0.22f, 0.16f, 1), trim(0.98f, 0.96f, 0.92f, 1);
    const Vec4 sun(1.0f, 0.86f, 0.30f, 1);

    // Background: sky over rolling grass, inside a rounded square.
    icon.Fill(Shape::RoundedRect(P(8, 8), P(248, 248), 48 * s),
              Paint::Linear(P(0, 248), P(0, 100), skyTop, skyLow));
    icon.Fill(Shape::Circle(P(190, 196), 26 * s), Paint::Solid(sun));
    // The flat base at y = 56 lies below the front grass's top at 96, so the next fill hides it.
    icon.Fill(Shape::Polygon({P(8, 56), P(8, 110), P(70, 124), P(150, 112), P(248, 126), P(248, 56)}),
              Paint::Solid(grassDark));
    icon.Fill(Shape::RoundedRect(P(8, 8), P(248, 96), 48 * s),
              Paint::Linear(P(0, 96), P(0, 8), grass, grassDark));

    // The barn: walls, a gambrel roof, the door with its white cross.
    icon.Fill(Shape::Rect(P(62, 52), P(194, 132)), Paint::Linear(P(62, 0), P(194, 0), barn, barnDark));
    icon.Fill(Shape::Polygon({P(52, 132), P(70, 172), P(128, 200), P(186, 172), P(204, 132)}),
              Paint::Solid(roof));
    icon.Fill(Shape::Rect(P(100, 52), P(156, 112)), Paint::Solid(trim));
    // Inset 6 units at the left, right and top but not at the bottom, so the trim frames three
    // sides.
    icon.Fill(Shape::Rect(P(106, 52), P(150, 106)), Paint::Solid(barnDark));
    icon.Fill(Shape::Line(P(108, 56), P(148, 102), 6 * s), Paint::Solid(trim));
    icon.Fill(Shape::Line(P(108, 102), P(148, 56), 6 * s), Paint::Solid(trim));
    icon.Fill(Shape::Rect(P(116, 146), P(140, 168)), Paint::Solid(trim));  // hay loft
    icon.Fill(Shape::Rect(P(120, 150), P(136, 164)), Paint::Solid(barnDark));
    icon.Stroke(Shape::RoundedRect(P(8, 8), P(248, 248), 48 * s), 3 * s,
                Paint::Solid(Vec4(0, 0, 0, 0.25f)));
    return icon;
}

}  // namespace content
