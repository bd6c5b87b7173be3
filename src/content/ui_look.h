// The one look of the game's 2D UI, shared by the farm and the levels: the palette, the font
// sizes, and the bordered pictures (buttons, cards, chips) every panel is made of. Pictures are
// drawn once per process with anti-aliased edges and a nine-slice border as wide as their corner,
// so they stay crisp at any size they are stretched to.
#pragma once
#include "content/content_kit.h"

namespace content::ui_look {

// Palette (RGBA 0..1).
inline constexpr Vec4 kWhite{1, 1, 1, 1};
inline constexpr Vec4 kInk{0.22f, 0.16f, 0.10f, 1};
inline constexpr Vec4 kGreen{0.36f, 0.72f, 0.28f, 1};
inline constexpr Vec4 kGreenDark{0.22f, 0.50f, 0.16f, 1};
inline constexpr Vec4 kOrange{0.98f, 0.62f, 0.16f, 1};
inline constexpr Vec4 kOrangeDark{0.82f, 0.40f, 0.08f, 1};
inline constexpr Vec4 kRed{0.90f, 0.22f, 0.24f, 1};
inline constexpr Vec4 kRedDark{0.66f, 0.12f, 0.14f, 1};
inline constexpr Vec4 kCream{1.0f, 0.96f, 0.86f, 1};
inline constexpr Vec4 kBrown{0.55f, 0.36f, 0.20f, 1};
inline constexpr Vec4 kGold{1.0f, 0.84f, 0.20f, 1};
inline constexpr Vec4 kGoldDark{0.80f, 0.56f, 0.08f, 1};
inline constexpr Vec4 kDim{0, 0, 0, 0.55f};
inline constexpr Vec4 kChip{0.12f, 0.10f, 0.08f, 0.45f};

// Font sizes, in canvas units of a 1080-wide screen.
inline constexpr int kTitleSize = 64;
inline constexpr int kHeadingSize = 56;
inline constexpr int kButtonSize = 56;
inline constexpr int kBodySize = 40;
inline constexpr int kSmallSize = 34;

// A raised button: a darker lip under a gradient face with a light rim. Border 24.
inline Picture ButtonPicture(const char* name, Vec4 top, Vec4 bottom) {
    return CachedPicture(
        name,
        [&] {
            Bitmap b(96, 96);
            b.Fill(Shape::RoundedRect({2, 2}, {94, 94}, 22), Paint::Solid(bottom));
            b.Fill(Shape::RoundedRect({2, 10}, {94, 94}, 22),
                   Paint::Linear({0, 94}, {0, 10}, top, top * 0.9f + bottom * 0.1f));
            b.Stroke(Shape::RoundedRect({2, 2}, {94, 94}, 22), 3, Paint::Solid(kWhite * 0.9f));
            return b;
        },
        Vec4(24));
}

// A cream card with a brown frame. Border 32.
inline Picture CardPicture() {
    return CachedPicture(
        "UI.Card",
        [] {
            Bitmap b(128, 128);
            b.Fill(Shape::RoundedRect({2, 2}, {126, 126}, 30), Paint::Solid(kBrown));
            b.Fill(Shape::RoundedRect({8, 8}, {120, 120}, 26),
                   Paint::Linear({0, 120}, {0, 8}, kCream, kCream * 0.92f));
            return b;
        },
        Vec4(32));
}

// A translucent dark chip behind HUD numbers. Border 28.
inline Picture ChipPicture() {
    return CachedPicture(
        "UI.Chip",
        [] {
            Bitmap b(96, 96);
            b.Fill(Shape::RoundedRect({1, 1}, {95, 95}, 26), Paint::Solid(kChip));
            return b;
        },
        Vec4(28));
}

inline Picture GreenButton() {
    return ButtonPicture("UI.GreenButton", kGreen, kGreenDark);
}
inline Picture OrangeButton() {
    return ButtonPicture("UI.OrangeButton", kOrange, kOrangeDark);
}

// A round red close button with a white cross, drawn at 128 pixels.
// A seed: the plant level's counter and its "out of seeds" picture.
inline Picture SeedPicture() {
    return CachedPicture("UI.Seed", [] {
        Bitmap b(96, 96);
        const Vec4 husk{0.50f, 0.32f, 0.14f, 1}, light{0.86f, 0.66f, 0.38f, 1};
        b.Fill(Shape::Ellipse({48, 46}, {28, 40}), Paint::Solid(husk));
        b.Fill(Shape::Ellipse({48, 48}, {22, 34}), Paint::Radial({40, 62}, 40, light, husk));
        b.Fill(Shape::Line({48, 20}, {48, 74}, 3), Paint::Solid(husk));
        b.Fill(Shape::Ellipse({62, 84}, {14, 7}), Paint::Solid({0.30f, 0.62f, 0.22f, 1}));
        return b;
    });
}

inline Picture ClosePicture() {
    return CachedPicture("UI.Close", [] {
        Bitmap b(128, 128);
        b.Fill(Shape::Circle({64, 64}, 60), Paint::Solid(kRedDark));
        b.Fill(Shape::Circle({64, 68}, 56), Paint::Radial({54, 84}, 70, kRed * 1.1f, kRed));
        b.Stroke(Shape::Circle({64, 64}, 60), 4, Paint::Solid(kWhite));
        b.Fill(Shape::Line({44, 48}, {84, 88}, 12), Paint::Solid(kWhite));
        b.Fill(Shape::Line({44, 88}, {84, 48}, 12), Paint::Solid(kWhite));
        return b;
    });
}

}  // namespace content::ui_look
