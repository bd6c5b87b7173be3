/*
 * Paints the round badges as 192-pixel bitmaps, with y growing upwards. BadgePicture lays down the
 * disc and its rim, then calls the painter stored in the Badge, so a symbol lands on top of both.
 * The painters are reached through the Badge constants, which pair each one with a disc colour.
 * They work in absolute pixels and rely on paint order: a later shape covers an earlier one.
 */
#include "content/badges.h"

namespace content {
namespace {

constexpr Vec4 kWhite(1, 1, 1, 1), kGold(1.0f, 0.82f, 0.25f, 1), kGreen(0.25f, 0.60f, 0.22f, 1);
constexpr Vec4 kBrown(0.62f, 0.42f, 0.24f, 1), kRed(0.88f, 0.18f, 0.16f, 1);

void Parcel(Bitmap& b, const Vec4&) {
    b.Fill(Shape::RoundedRect({54, 52}, {138, 132}, 6), Paint::Solid(kBrown));
    b.Fill(Shape::Rect({89, 52}, {103, 132}), Paint::Solid(kGold));
    b.Fill(Shape::Rect({54, 104}, {138, 114}), Paint::Solid(kBrown * 0.8f));
}

// Uses the disc colour for the cap and label, so both follow the badge's `back`. The parts overlap
// by a few pixels (body up to 122, shoulders from 118) so no gap shows between them.
void MilkBottle(Bitmap& b, const Vec4& back) {
    b.Fill(Shape::RoundedRect({66, 38}, {126, 122}, 14), Paint::Solid(kWhite));
    b.Fill(Shape::Polygon({{70, 118}, {122, 118}, {108, 138}, {84, 138}}), Paint::Solid(kWhite));
    b.Fill(Shape::RoundedRect({82, 136}, {110, 158}, 5), Paint::Solid(back * 0.6f));
    b.Fill(Shape::Rect({66, 66}, {126, 90}), Paint::Solid(back * 0.85f));
}

void CheeseWedge(Bitmap& b, const Vec4&) {
    b.Fill(Shape::Polygon({{44, 62}, {148, 62}, {148, 118}, {44, 96}}), Paint::Solid(kGold));
    // Shares the front face's sloping edge, (44, 96) to (148, 118); move both polygons together or
    // a gap opens.
    b.Fill(Shape::Polygon({{44, 96}, {148, 118}, {148, 130}}), Paint::Solid(kGold * 1.1f));
    for (Vec2 c : {Vec2(76, 78), Vec2(118, 90), Vec2(130, 72)})
        b.Fill(Shape::Circle(c, 8), Paint::Solid(kGold * 0.78f));
}

void WheatEar(Bitmap& b, const Vec4&) {
    b.Fill(Shape::Line({96, 34}, {96, 150}, 6), Paint::Solid(kGold * 0.85f));
    for (int i = 0; i < 4; ++i) {
        // Grain pairs sit at y = 78, 98, 118 and 138; the 20-pixel step is less than a grain's
        // height, so neighbours overlap.
        const float y = 78 + 20 * static_cast<float>(i);
        b.Fill(Shape::Ellipse({82, y}, {11, 17}), Paint::Solid(kGold));
        b.Fill(Shape::Ellipse({110, y}, {11, 17}), Paint::Solid(kGold));
    }
    b.Fill(Shape::Ellipse({96, 160}, {10, 16}), Paint::Solid(kGold));
}

void Carrot(Bitmap& b, const Vec4&) {
    b.Fill(Shape::Triangle({70, 128}, {122, 128}, {96, 34}),
           Paint::Solid({0.98f, 0.52f, 0.12f, 1}));
    for (float dx : {-16.0f, 0.0f, 16.0f})
        b.Fill(Shape::Ellipse({96 + dx, 146}, {9, 22}), Paint::Solid(kGreen));
}

void Scarecrow(Bitmap& b, const Vec4&) {
    b.Fill(Shape::Circle({96, 82}, 30), Paint::Solid({0.98f, 0.86f, 0.60f, 1}));
    // The brim goes over the head, whose top reaches y = 112, and hides it from 106 up.
    b.Fill(Shape::RoundedRect({40, 106}, {152, 120}, 6), Paint::Solid(kBrown));
    b.Fill(Shape::RoundedRect({68, 118}, {124, 160}, 8), Paint::Solid(kBrown));
    b.Fill(Shape::Rect({68, 122}, {124, 130}), Paint::Solid(kRed));
    b.Fill(Shape::Circle({85, 86}, 5), Paint::Solid(kBrown * 0.5f));
    b.Fill(Shape::Circle({107, 86}, 5), Paint::Solid(kBrown * 0.5f));
}

void Apple(Bitmap& b, const Vec4&) {
    b.Fill(Shape::Circle({82, 86}, 36), Paint::Solid(kRed));
    b.Fill(Shape::Circle({110, 86}, 36), Paint::Solid(kRed));
    b.Fill(Shape::Circle({84, 100}, 10), Paint::Solid(kRed * 1.15f));
    b.Fill(Shape::Line({96, 116}, {102, 146}, 6), Paint::Solid(kBrown));
    b.Fill(Shape::Ellipse({118, 140}, {16, 8}), Paint::Solid(kGreen));
}

void Egg(Bitmap& b, const Vec4&) {
    b.Fill(Shape::Ellipse({96, 92}, {38, 50}), Paint::Solid({1, 0.97f, 0.88f, 1}));
    b.Fill(Shape::Ellipse({84, 108}, {8, 12}), Paint::Solid(kWhite));
}

}  // namespace

// The header's extern declarations give these constants external linkage; a namespace-scope const
// would otherwise be local to this file.
const Badge kParcelBadge{{0.95f, 0.62f, 0.25f, 1}, Parcel};
const Badge kMilkBadge{{0.40f, 0.62f, 0.90f, 1}, MilkBottle};
const Badge kCheeseBadge{{0.90f, 0.40f, 0.25f, 1}, CheeseWedge};
const Badge kWheatBadge{{0.45f, 0.70f, 0.35f, 1}, WheatEar};
const Badge kCarrotBadge{{0.35f, 0.62f, 0.85f, 1}, Carrot};
const Badge kScarecrowBadge{{0.60f, 0.45f, 0.80f, 1}, Scarecrow};
const Badge kAppleBadge{{0.45f, 0.75f, 0.40f, 1}, Apple};
const Badge kEggBadge{{0.95f, 0.60f, 0.30f, 1}, Egg};

// The cache looks at `name` alone: a different badge passed under a registered name gets the
// earlier picture back.
Picture BadgePicture(const Badge& badge, const std::string& name) {
    return CachedPicture(name, [badge] {
        const Vec4 back = badge.back;
        Bitmap b(192, 192);
        b.Fill(Shape::Circle({96, 96}, 90), Paint::Radial({80, 116}, 110, back * 1.12f, back));
        // Painted after the disc so the rim covers its edge at radius 90.
        b.Stroke(Shape::Circle({96, 96}, 88), 7, Paint::Solid(kWhite));
        // A badge with a null symbol stays a plain rimmed disc.
        if (badge.symbol) badge.symbol(b, back);
        return b;
    });
}

}  // namespace content
