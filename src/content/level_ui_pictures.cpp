/*
 * Paints the level UI's pictures from simple shapes and hands each to the picture registry through
 * one helper. Each builder gives that helper a name, a nine-slice border and a drawing function
 * that fills a small bitmap from back to front, so later shapes cover earlier ones and the order
 * of the fills matters. Coordinates are in pixels with y pointing up; the shaded pictures set
 * their gradient centre up and left of the middle, so they look lit from one side. The one
 * function that touches scene objects swaps an image between the two heart pictures.
 */
#include "content/level_ui_pictures.h"

#include "content/ui_look.h"
#include "services/settings/colour_safe_look.h"

namespace content::level_ui_pictures {
namespace {

// Colours of the level UI: the game's one UI palette.
using ui_look::kBrown;
using ui_look::kCream;
using ui_look::kGold;
using ui_look::kGoldDark;
using ui_look::kInk;
using ui_look::kOrange;
using ui_look::kOrangeDark;
using ui_look::kRed;
using ui_look::kWhite;

// The level UI's pictures, drawn once per process (border: the nine-slice border in pixels).
template <class Draw>
Picture Cached(const char* name, Vec4 border, Draw draw) {
    // The name is the key in the registry, so each picture needs its own. Since the drawing is
    // kept, a draw function must not depend on a setting that can change; a variant gets a second
    // name instead, as the two hearts do.
    return CachedPicture(name, draw, border);
}

}  // namespace

Picture BarPicture() {
    // The 20 px borders leave a middle of 24 by 8 px to stretch, so the rounded ends keep their
    // shape at any bar length.
    return Cached("LevelUI.Bar", Vec4(20, 20, 20, 20), [] {
        Bitmap b(64, 48);
        // Radius 22 is just under half of the 46 px height, which makes the ends nearly half
        // circles.
        b.Fill(Shape::RoundedRect({1, 1}, {63, 47}, 22), Paint::Solid({0.20f, 0.14f, 0.08f, 0.7f}));
        return b;
    });
}

Picture BadgePicture() {
    return Cached("LevelUI.Badge", Vec4(0), [] {
        Bitmap b(96, 96);
        b.Fill(Shape::Circle({48, 48}, 46), Paint::Solid(kBrown));
        // Radius 40 over 46 leaves a 6 px brown rim.
        b.Fill(Shape::Circle({48, 48}, 40), Paint::Radial({40, 58}, 48, kOrange, kOrangeDark));
        return b;
    });
}

Picture HeartPicture() {
    return Cached("LevelUI.Heart", Vec4(0), [] {
        Bitmap b(96, 96);
        b.Fill(Shape::Heart({48, 46}, 84), Paint::Solid({0.55f, 0.08f, 0.10f, 1}));
        // Smaller and 2 px higher than the dark heart, so the rim shows thicker at the bottom.
        b.Fill(Shape::Heart({48, 48}, 74), Paint::Radial({36, 62}, 56, {1, 0.45f, 0.45f, 1}, kRed));
        return b;
    });
}

// The colour-safe heart: a white rim, so the hearts stand out by brightness on any ground.
Picture SafeHeartPicture() {
    return Cached("LevelUI.HeartSafe", Vec4(0), [] {
        Bitmap b(96, 96);
        b.Fill(Shape::Heart({48, 46}, 92), Paint::Solid(kWhite));
        b.Fill(Shape::Heart({48, 46}, 80), Paint::Solid({0.30f, 0.04f, 0.06f, 1}));
        b.Fill(Shape::Heart({48, 48}, 70), Paint::Radial({36, 62}, 56, {1, 0.45f, 0.45f, 1}, kRed));
        return b;
    });
}

// A heart picture that follows the colour-safe choice.
void HeartLook(Image* image) {
    // The callback captures nothing: it finds the image on the object it is given and does nothing
    // if there is none. Each heart picture is first requested when the callback needs it.
    image->gameObject()->AddComponent<ColourSafeLook>()->apply = [](SceneObject& o, bool safe) {
        if (auto* i = o.GetComponent<Image>())
            i->picture = safe ? SafeHeartPicture() : HeartPicture();
    };
}

// Colour-safe burst particles: a bright star for a good move, a dark cross for a bad one.
Picture BurstStarPicture() {
    return Cached("LevelUI.BurstStar", Vec4(0), [] {
        Bitmap b(32, 32);
        b.Fill(Shape::Star({16, 16}, 15, 6, 5), Paint::Solid(kWhite));
        return b;
    });
}
Picture BurstCrossPicture() {
    return Cached("LevelUI.BurstCross", Vec4(0), [] {
        Bitmap b(32, 32);
        // The pixels are white like the star's, so any other colour has to come from a tint where
        // the picture is shown.
        b.Fill(Shape::Line({5, 5}, {27, 27}, 7), Paint::Solid(kWhite));
        b.Fill(Shape::Line({5, 27}, {27, 5}, 7), Paint::Solid(kWhite));
        return b;
    });
}

Picture CoinPicture() {
    return Cached("LevelUI.Coin", Vec4(0), [] {
        Bitmap b(96, 96);
        b.Fill(Shape::Circle({48, 48}, 44), Paint::Radial({38, 60}, 50, kGold, kGoldDark));
        b.Stroke(Shape::Circle({48, 48}, 44), 5, Paint::Solid(kGoldDark * 0.8f));
        b.Fill(Shape::Star({48, 48}, 22, 10, 5), Paint::Solid({1, 0.95f, 0.6f, 1}));
        return b;
    });
}

Picture GearPicture() {
    return Cached("LevelUI.Gear", Vec4(0), [] {
        Bitmap b(96, 96);
        b.Fill(Shape::Star({48, 48}, 44, 34, 8), Paint::Solid({0.85f, 0.85f, 0.88f, 1}));
        b.Fill(Shape::Circle({48, 48}, 34), Paint::Solid({0.85f, 0.85f, 0.88f, 1}));
        // The hub is dark paint, not a hole, so the background does not show through it.
        b.Fill(Shape::Circle({48, 48}, 14), Paint::Solid({0.35f, 0.35f, 0.40f, 1}));
        return b;
    });
}

Picture RingPicture() {
    return Cached("LevelUI.CountdownRing", Vec4(0), [] {
        Bitmap b(128, 128);
        b.Fill(Shape::Ring({64, 64}, 62, 44), Paint::Solid(kWhite));
        return b;
    });
}

Picture ArrowPicture() {
    return Cached("LevelUI.RetryArrow", Vec4(0), [] {
        Bitmap b(96, 96);
        // Points right. The box spans x 30 to 76, right of centre, but the triangle's centre of
        // mass is at about 45, close to the middle at 48.
        b.Fill(Shape::Triangle({30, 20}, {30, 76}, {76, 48}), Paint::Solid(kWhite));
        return b;
    });
}

// The loss panel's pictures of why the level was lost (drawn on a 160 px square).
Picture BrokenHeartPicture() {
    // The crack is painted over the heart, not cut out, so it blends in only on a kCream card; a
    // new card colour must be changed here too.
    return Cached("LevelUI.BrokenHeart", Vec4(0), [] {
        Bitmap b(160, 160);
        b.Fill(Shape::Heart({80, 76}, 140), Paint::Solid({0.45f, 0.06f, 0.08f, 1}));
        b.Fill(Shape::Heart({80, 79}, 124), Paint::Radial({60, 104}, 90, {1, 0.5f, 0.5f, 1}, kRed));
        // The crack, the card's colour, from the dip at the top to the point below.
        b.Fill(Shape::Polygon({{76, 150},
                               {90, 150},
                               {70, 104},
                               {96, 80},
                               {72, 36},
                               {80, 8},
                               {62, 36},
                               {84, 80},
                               {58, 104}}),
               Paint::Solid(kCream));
        return b;
    });
}

Picture CratePicture() {
    return Cached("LevelUI.EmptyCrate", Vec4(0), [] {
        Bitmap b(160, 160);
        const Vec4 wood{0.72f, 0.50f, 0.28f, 1}, dark{0.45f, 0.29f, 0.14f, 1};
        b.Fill(Shape::RoundedRect({14, 20}, {146, 120}, 10), Paint::Solid(dark));
        b.Fill(Shape::RoundedRect({22, 28}, {138, 112}, 6), Paint::Solid(wood));
        // Two slats split the front into three boards of nearly equal height.
        for (float y : {54.0f, 86.0f})
            b.Fill(Shape::Line({22, y}, {138, y}, 5), Paint::Solid(dark));
        // Empty: its open top shows the dark inside.
        b.Fill(Shape::Polygon({{14, 120}, {146, 120}, {128, 148}, {32, 148}}), Paint::Solid(dark));
        // Inset from the dark shape behind it, which stays visible as the crate's rim.
        b.Fill(Shape::Polygon({{26, 124}, {134, 124}, {122, 142}, {38, 142}}),
               Paint::Solid({0.25f, 0.15f, 0.07f, 1}));
        return b;
    });
}

Picture ClockPicture() {
    return Cached("LevelUI.Clock", Vec4(0), [] {
        Bitmap b(160, 160);
        b.Fill(Shape::Circle({80, 80}, 72), Paint::Solid(kBrown));
        b.Fill(Shape::Circle({80, 80}, 62), Paint::Solid(kWhite));
        for (int k = 0; k < 12; ++k) {
            // Sine for x and cosine for y start at the top and run clockwise: k = 3 gives 90
            // degrees, a tick from (130, 80) to (138, 80).
            const float a = static_cast<float>(k) * 3.14159265f / 6.0f;
            const Vec2 dir(std::sin(a), std::cos(a));
            b.Fill(Shape::Line(Vec2(80) + dir * 50.0f, Vec2(80) + dir * 58.0f, 4),
                   Paint::Solid(kInk));
        }
        b.Fill(Shape::Line({80, 80}, {80, 126}, 7), Paint::Solid(kInk));  // twelve o'clock:
        // Shorter and thinner than the ink hand beneath, so it must come second and keeps a dark
        // outline.
        b.Fill(Shape::Line({80, 80}, {80, 122}, 4), Paint::Solid(kRed));  // time is up
        b.Fill(Shape::Circle({80, 80}, 7), Paint::Solid(kInk));
        return b;
    });
}

Picture CrashPicture() {
    return Cached("LevelUI.Crash", Vec4(0), [] {
        Bitmap b(160, 160);
        b.Fill(Shape::Star({80, 84}, 74, 40, 9), Paint::Solid(kOrange));
        b.Fill(Shape::Star({80, 84}, 56, 30, 9), Paint::Solid(kGold));
        const Vec4 rock{0.55f, 0.55f, 0.58f, 1}, rockDark{0.36f, 0.36f, 0.40f, 1};
        // Drawn after the burst and centred lower, so more of the burst shows above the rock. The
        // lighter polygon that follows is inset, leaving this one as an edge.
        b.Fill(Shape::Polygon({{36, 30}, {124, 30}, {134, 64}, {110, 98}, {70, 104}, {30, 72}}),
               Paint::Solid(rockDark));
        b.Fill(Shape::Polygon({{44, 38}, {116, 38}, {124, 64}, {104, 90}, {72, 94}, {40, 68}}),
               Paint::Solid(rock));
        return b;
    });
}

}  // namespace content::level_ui_pictures
