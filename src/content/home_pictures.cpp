/*
 * Paints flat shapes onto small bitmaps and hands each drawing, as a lambda, to CachedPicture
 * under a name. The name alone identifies a picture, so a second colour under a used name gives
 * the first drawing again; callers who choose names must keep one per look. Inside a lambda, later
 * shapes cover earlier ones, so the order of Fill and Stroke calls is part of the drawing.
 * Coordinates are bitmap units with y growing upwards, which is why roofs and sky have the larger
 * y values.
 */
#include "content/home_pictures.h"

namespace content::home {

Picture Disc(const std::string& name, const Vec4& color, const Vec4& mark) {
    // The lambda refers to the caller's arguments instead of copying them, so it is valid only
    // during this call.
    return CachedPicture(name, [&] {
        Bitmap b(96, 96);
        // The gradient's centre lies up and to the left of the disc's, which puts the brighter
        // colour there like a highlight. Radius 44 around 48 ends at 92, leaving 4 units of the
        // bitmap for the rim.
        b.Fill(Shape::Circle({48, 48}, 44), Paint::Radial({40, 56}, 52, color * 1.15f, color));
        b.Stroke(Shape::Circle({48, 48}, 44), 4, Paint::Solid(Vec4(1, 1, 1, 1)));
        b.Fill(Shape::Star({48, 48}, 22, 10, 5), Paint::Solid(mark));
        return b;
    });
}

Picture RoundedPanel(const std::string& name, const Vec4& color) {
    return CachedPicture(
        name,
        [&] {
            Bitmap b(64, 64);
            // The corner curve must stay inside the 16-unit border, or stretching would distort
            // it: inset 1 plus radius 14 ends at 15.
            b.Fill(Shape::RoundedRect({1, 1}, {63, 63}, 14), Paint::Solid(color));
            return b;
        },
        Vec4(16));
}

Picture CashPicture() {
    return CachedPicture("FarmCash", [] {
        Bitmap b(96, 96);
        const Vec4 gold(1.0f, 0.8f, 0.2f, 1), dark(0.75f, 0.5f, 0.1f, 1);
        b.Fill(Shape::Circle({48, 48}, 42), Paint::Radial({40, 58}, 50, gold, dark));
        // An inner ring in the gradient's edge colour, so the coin looks embossed.
        b.Stroke(Shape::Circle({48, 48}, 32), 4, Paint::Solid(dark));
        return b;
    });
}

// A wrapped present: a red box and lid with a gold ribbon and bow.
Picture GiftPicture() {
    return CachedPicture("FarmGift", [] {
        Bitmap b(96, 96);
        const Vec4 red(0.88f, 0.22f, 0.24f, 1), dark(0.62f, 0.10f, 0.14f, 1);
        const Vec4 gold(1.0f, 0.82f, 0.25f, 1);
        b.Fill(Shape::RoundedRect({14, 6}, {82, 62}, 6), Paint::Linear({0, 62}, {0, 6}, red, dark));
        // The lid overhangs the box by 6 on each side (8 to 88 against 14 to 82) and overlaps its
        // top from 56 to 62, so no gap shows between them.
        b.Fill(Shape::RoundedRect({8, 56}, {88, 74}, 5), Paint::Solid(red * 1.08f));
        b.Fill(Shape::RoundedRect({42, 6}, {54, 74}, 2), Paint::Solid(gold));
        // The two loops touch at x = 48; the darker knot is drawn last to cover the spot where
        // they meet.
        b.Fill(Shape::Circle({38, 82}, 10), Paint::Solid(gold));
        b.Fill(Shape::Circle({58, 82}, 10), Paint::Solid(gold));
        b.Fill(Shape::Circle({48, 76}, 6), Paint::Solid(gold * 0.85f));
        return b;
    });
}

Picture LockPicture() {
    return CachedPicture("FarmLock", [] {
        Bitmap b(96, 96);
        const Vec4 grey(0.3f, 0.3f, 0.35f, 1);
        // The shackle is a whole circle. The body, drawn next up to y = 56, the circle's centre,
        // hides the lower half and leaves an arch.
        b.Stroke(Shape::Circle({48, 56}, 18), 8, Paint::Solid(grey));
        b.Fill(Shape::RoundedRect({24, 16}, {72, 56}, 8), Paint::Solid(grey));
        return b;
    });
}

Picture RingPicture() {
    return CachedPicture("FarmFocusRing", [] {
        Bitmap b(128, 128);
        b.Fill(Shape::Ring({64, 64}, 60, 48), Paint::Solid(Vec4(1, 1, 0.6f, 1)));
        return b;
    });
}

// What a building for sale looks like: a 256 x 192 postcard of the building on its patch of
// meadow under a sky, drawn for the buy panel.
Picture BuildingPicture(const std::string& building) {
    // The building's name is part of the key, so each building has its own entry. An unknown name
    // is also stored under its own key, even though it shows the same coop as other unknown names.
    return CachedPicture("FarmSale" + building, [&building] {
        Bitmap b(256, 192);
        const Vec4 sky(0.62f, 0.82f, 0.98f, 1), grass(0.45f, 0.74f, 0.32f, 1);
        const Vec4 soil(0.55f, 0.38f, 0.22f, 1), white(1, 1, 1, 1), gold(1.0f, 0.82f, 0.25f, 1);
        const Vec4 red(0.80f, 0.20f, 0.18f, 1), green(0.25f, 0.58f, 0.22f, 1);
        const Vec4 wood(0.55f, 0.36f, 0.20f, 1), dark(0.18f, 0.16f, 0.14f, 1);
        b.Fill(Shape::RoundedRect({2, 2}, {254, 190}, 18),
               Paint::Linear({0, 190}, {0, 70}, sky * 1.05f, sky));
        // The far meadow's side edges start at y = 20, where the card's rounded corners end (2 +
        // 18); starting lower would put square corners outside the card. Its uneven top, between
        // 84 and 104, is the horizon.
        b.Fill(Shape::Polygon({{2, 20}, {2, 84}, {80, 100}, {170, 92}, {254, 104}, {254, 20}}),
               Paint::Solid(grass * 0.92f));
        // The near meadow stops at y = 80, so a darker strip of the far one stays visible above
        // it.
        b.Fill(Shape::RoundedRect({2, 2}, {254, 80}, 16), Paint::Solid(grass));
        // Posts reach from y - 4 to y + 26, with two rails across them. Call it before drawing
        // whatever stands in front of the fence.
        const auto fence = [&](float y) {
            // Seven posts, at x = 22, 58 and so on up to 238.
            for (float x = 22; x < 240; x += 36)
                b.Fill(Shape::Rect({x, y - 4}, {x + 6, y + 26}), Paint::Solid(white));
            b.Fill(Shape::Rect({18, y + 6}, {242, y + 12}), Paint::Solid(white));
            b.Fill(Shape::Rect({18, y + 17}, {242, y + 22}), Paint::Solid(white));
        };
        // Names are compared exactly, including case; a renamed building object would fall through
        // to the coop at the end.
        if (building == "WheatField") {
            b.Fill(Shape::Polygon({{30, 18}, {226, 18}, {196, 108}, {60, 108}}),
                   Paint::Solid(soil));
            for (int row = 0; row < 5; ++row) {
                // Here a row runs away from the viewer: x0 is its nearest stalk, from 48 to 208,
                // and k counts into the distance.
                const float x0 = 48 + 40 * static_cast<float>(row);
                for (int k = 0; k < 4; ++k) {
                    const float y = 30 + 20 * static_cast<float>(k);
                    // Pulls stalks towards the middle, x = 128, as they recede, by 12% per step.
                    // The leftmost row goes from 48 to 76.8 at k = 3, while the middle row stays
                    // straight.
                    const float x = x0 + (128 - x0) * (static_cast<float>(k) * 0.12f);
                    b.Fill(Shape::Line({x, y}, {x, y + 26}, 3), Paint::Solid(gold * 0.8f));
                    b.Fill(Shape::Ellipse({x, y + 30}, {5, 9}), Paint::Solid(gold));
                }
            }
        } else if (building == "VegetablesFields") {
            b.Fill(Shape::Polygon({{30, 18}, {226, 18}, {196, 108}, {60, 108}}),
                   Paint::Solid(soil));
            for (int row = 0; row < 3; ++row)
                for (int k = 0; k < 5; ++k) {
                    const float x = 66 + 44 * static_cast<float>(k) - 4 * static_cast<float>(row);
                    const float y = 34 + 28 * static_cast<float>(row);
                    // The nearest row is carrots, their tips pointing down into the soil; the two
                    // behind are round green heads, the nearer one lighter.
                    if (row == 0) {
                        b.Fill(Shape::Triangle({x - 7, y + 4}, {x + 7, y + 4}, {x, y - 12}),
                               Paint::Solid({0.98f, 0.52f, 0.12f, 1}));
                        b.Fill(Shape::Ellipse({x, y + 10}, {4, 9}), Paint::Solid(green));
                    } else {
                        b.Fill(Shape::Circle({x, y}, 11),
                               Paint::Solid(green * (row == 1 ? 1.3f : 1.0f)));
                        b.Fill(Shape::Circle({x - 3, y + 3}, 5), Paint::Solid(green * 1.6f));
                    }
                }
        } else if (building == "Cows") {
            // Drawn first so that the cow's legs, from y = 42 to 64, stand in front of the rails.
            fence(34);
            b.Fill(Shape::Polygon({{150, 70}, {150, 124}, {190, 150}, {230, 124}, {230, 70}}),
                   Paint::Solid(red));
            b.Fill(Shape::Polygon(
                       {{142, 122}, {190, 156}, {238, 122}, {232, 116}, {190, 146}, {148, 116}}),
                   Paint::Solid(white));
            b.Fill(Shape::Rect({176, 70}, {204, 104}), Paint::Solid(red * 0.6f));
            // A cow: white body with dark patches, head, legs.
            b.Fill(Shape::RoundedRect({52, 60}, {128, 100}, 14), Paint::Solid(white));
            b.Fill(Shape::Circle({74, 86}, 10), Paint::Solid(dark));
            b.Fill(Shape::Circle({106, 72}, 9), Paint::Solid(dark));
            b.Fill(Shape::RoundedRect({30, 78}, {60, 108}, 9), Paint::Solid(white));
            b.Fill(Shape::RoundedRect({26, 78}, {46, 92}, 6),
                   Paint::Solid({0.95f, 0.70f, 0.70f, 1}));
            // The legs reach 4 units into the body, whose underside is at y = 60, so they join
            // without a gap.
            for (float x : {58.0f, 72.0f, 108.0f, 120.0f})
                b.Fill(Shape::Rect({x, 42}, {x + 7, 64}), Paint::Solid(white * 0.9f));
        } else if (building == "CheeseFactory") {
            b.Fill(Shape::Rect({52, 30}, {204, 118}), Paint::Solid({0.93f, 0.88f, 0.76f, 1}));
            // The roof overhangs the walls by 12 on each side and starts 2 below their top to
            // close the seam.
            b.Fill(Shape::Polygon({{40, 116}, {128, 162}, {216, 116}}),
                   Paint::Solid({0.30f, 0.42f, 0.70f, 1}));
            b.Fill(Shape::Rect({108, 30}, {148, 80}), Paint::Solid(wood));
            for (float x : {66.0f, 168.0f})
                b.Fill(Shape::Rect({x, 70}, {x + 24, 96}), Paint::Solid(sky * 0.8f));
            // The cheese sign rises to y = 122, past the roof's lower edge at 116, so it has to
            // come after the roof.
            b.Fill(Shape::Polygon({{104, 96}, {152, 96}, {152, 122}, {104, 110}}),
                   Paint::Solid(gold));
            b.Fill(Shape::Circle({120, 104}, 4), Paint::Solid(gold * 0.75f));
            b.Fill(Shape::Circle({140, 110}, 3), Paint::Solid(gold * 0.75f));
        } else if (building == "AppleFarm") {
            for (float x : {60.0f, 128.0f, 196.0f}) {
                b.Fill(Shape::Rect({x - 6, 26}, {x + 6, 70}), Paint::Solid(wood));
                b.Fill(Shape::Circle({x, 94}, 34), Paint::Solid(green));
                b.Fill(Shape::Circle({x - 10, 104}, 18), Paint::Solid(green * 1.2f));
                // In these offsets x is relative to the trunk but y is an absolute height: the
                // first apple of the tree at 60 lands at (46, 84).
                for (Vec2 d : {Vec2(-14, 84), Vec2(12, 100), Vec2(4, 76), Vec2(-4, 112)})
                    b.Fill(Shape::Circle({x + d.x, d.y}, 6), Paint::Solid(red));
            }
        } else {
            // The coop's wall, drawn next from y = 44, hides the upper rail (47 to 52) behind it,
            // while the lower rail passes in front at 36 to 42.
            fence(30);
            b.Fill(Shape::Rect({70, 44}, {186, 116}), Paint::Solid(red));
            b.Fill(Shape::Polygon({{58, 114}, {128, 156}, {198, 114}}), Paint::Solid(wood));
            b.Fill(Shape::RoundedRect({110, 44}, {146, 82}, 16), Paint::Solid(dark));
            b.Fill(Shape::Ellipse({212, 40}, {14, 18}), Paint::Solid({1, 0.97f, 0.88f, 1}));
            // A hen facing left: the comb rests on the top of this circle at y = 68 and the beak
            // starts at its left edge, x = 34.
            b.Fill(Shape::Circle({48, 54}, 14), Paint::Solid(white));
            b.Fill(Shape::Triangle({44, 68}, {52, 68}, {48, 76}), Paint::Solid(red));
            b.Fill(Shape::Triangle({34, 52}, {26, 56}, {34, 58}), Paint::Solid(gold));
        }
        return b;
    });
}

// A rounded bar end to end (border 8), for the progress bar's back and fill.
Picture PillPicture(const std::string& name, const Vec4& color) {
    return CachedPicture(
        name,
        [&] {
            Bitmap b(32, 18);
            // The radius is half the bar's height of 17, which makes both ends full half circles.
            b.Fill(Shape::RoundedRect({0.5f, 0.5f}, {31.5f, 17.5f}, 8.5f), Paint::Solid(color));
            return b;
        },
        Vec4(8));
}

// An upgrade arrow on a blue disc: what the upgrade button buys.
Picture UpgradeArrowPicture() {
    return CachedPicture("FarmUpgradeArrow", [] {
        Bitmap b(96, 96);
        const Vec4 blue(0.30f, 0.60f, 1.0f, 1);
        b.Fill(Shape::Circle({48, 48}, 44), Paint::Radial({40, 58}, 52, blue * 1.15f, blue));
        b.Stroke(Shape::Circle({48, 48}, 44), 4, Paint::Solid(Vec4(1)));
        // The outline runs clockwise from the tip and mirrors around x = 48. No corner is more
        // than 32 from the disc's centre, so the arrow stays clear of the rim.
        b.Fill(
            Shape::Polygon({{48, 80}, {74, 50}, {58, 50}, {58, 18}, {38, 18}, {38, 50}, {22, 50}}),
            Paint::Solid(Vec4(1)));
        return b;
    });
}

}  // namespace content::home
