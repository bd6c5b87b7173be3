// The farm scene SCE_Home: the farm manager with its six buildings (objectives, plots, the cows'
// field, materials, effect anchors) and two vehicles (the delivery truck's three looks, dust and
// route; the harvest machine), the tap detector, the farm camera with its flights and touch
// navigation, and the farm UI: coin display, daily countdown with its daily gift, the two unlock
// panels, the farm tutorial and the fade image as the UI controller's last child. Pictures and
// meshes are made here in code.
#include <algorithm>
#include <string>
#include <vector>

#include "content/content_kit.h"
#include "content/farm_look.h"
#include "content/scenes.h"
#include "content/settings_panel.h"
#include "content/sound_set.h"
#include "content/ui_look.h"
#include "core/coins/coin_balance.h"
#include "core/coins/pick_up_path.h"
#include "core/daily/daily_timer.h"
#include "core/save/game_progress.h"
#include "farm/building_kinds.h"
#include "farm/daily_gift.h"
#include "farm/delivery_truck.h"
#include "farm/gameplay_objective.h"
#include "farm/harvest_machine.h"
#include "farm/home_back_control.h"
#include "farm/home_camera.h"
#include "farm/home_haptics.h"
#include "farm/home_manager.h"
#include "farm/home_tutorial.h"
#include "farm/home_ui_manager.h"
#include "farm/home_vehicle.h"
#include "farm/home_vehicle_ui.h"
#include "farm/objective_info_ui.h"
#include "farm/scroll_and_pinch.h"
#include "farm/unlock_building_panel.h"
#include "farm/unlock_level_panel.h"
#include "farm/upgrade_vehicle_panel.h"
#include "input/tap_detector.h"
#include "platform/camera.h"
#include "platform/media/material.h"
#include "platform/media/mesh.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ui_builders.h"
#include "shared/player_choices.h"

namespace content {
namespace {
using platform::Material;
using platform::MaterialHandle;
using platform::Materials;
using platform::Mesh;
using platform::Meshes;
using platform::MeshHandle;

// Coins of the daily gift, paid when the countdown has run out.
constexpr int kDailyGiftCoins = 50;

// The tutorial's seven sentences, one per step.
const std::vector<std::string> kTutorialSentences = {
    "Welcome to your own little farm! Tap here to go on.",
    "Grow crops, care for the animals and earn coins to make your farm bigger.",
    "Let's bring in the harvest. Tap the wheat field!",
    "Good work! The delivery is locked. Tap the button to buy it.",
    "The wheat is delivered. Tap the coins to collect your reward.",
    "Time to expand! Buy the vegetable fields with your coins.",
    "One last thing: upgrade your delivery truck.",
};

// The names a player reads for the buildings (the object names are the save's keys and stay).
struct BuildingWords {
    const char* building;
    const char* playerName;
};
const BuildingWords kBuildingNames[] = {
    {"WheatField", "Wheat field"},  {"VegetablesFields", "Vegetable fields"},
    {"Cows", "Cow pasture"},        {"CheeseFactory", "Cheese factory"},
    {"AppleFarm", "Apple orchard"}, {"ChickenField", "Chicken coop"},
};

std::string PlayerNameOf(const std::string& building) {
    for (const BuildingWords& w : kBuildingNames)
        if (building == w.building) return w.playerName;
    return building;
}

// --- Pictures -----------------------------------------------------------------------------

Picture Disc(const std::string& name, const Vec4& color, const Vec4& mark) {
    return CachedPicture(name, [&] {
        Bitmap b(96, 96);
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
        b.Fill(Shape::RoundedRect({8, 56}, {88, 74}, 5), Paint::Solid(red * 1.08f));
        b.Fill(Shape::RoundedRect({42, 6}, {54, 74}, 2), Paint::Solid(gold));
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

// What an icon shows: the six level kinds (1 delivery, 2 milk, 3 cheese, 4 harvest, 5 plant,
// 6 scarecrow), then an apple and an egg for the objectives without a level of their own kind.
enum IconKind { kParcel = 1, kMilk, kCheese, kWheat, kCarrot, kScarecrow, kApple, kEgg };

// A 192-pixel badge: a coloured disc with a white rim and the kind's symbol, drawn at about the
// size it is shown on the win panel so it stays sharp.
Picture KindIcon(IconKind kind, const std::string& name) {
    return CachedPicture(name, [kind] {
        static const Vec4 backs[] = {
            {0.55f, 0.75f, 0.95f, 1}, {0.95f, 0.62f, 0.25f, 1}, {0.40f, 0.62f, 0.90f, 1},
            {0.90f, 0.40f, 0.25f, 1}, {0.45f, 0.70f, 0.35f, 1}, {0.35f, 0.62f, 0.85f, 1},
            {0.60f, 0.45f, 0.80f, 1}, {0.45f, 0.75f, 0.40f, 1}, {0.95f, 0.60f, 0.30f, 1}};
        const Vec4 back = backs[static_cast<int>(kind)];
        const Vec4 white(1, 1, 1, 1), gold(1.0f, 0.82f, 0.25f, 1), green(0.25f, 0.60f, 0.22f, 1);
        const Vec4 brown(0.62f, 0.42f, 0.24f, 1), red(0.88f, 0.18f, 0.16f, 1);
        Bitmap b(192, 192);
        b.Fill(Shape::Circle({96, 96}, 90), Paint::Radial({80, 116}, 110, back * 1.12f, back));
        b.Stroke(Shape::Circle({96, 96}, 88), 7, Paint::Solid(white));
        switch (kind) {
            case kParcel:
                b.Fill(Shape::RoundedRect({54, 52}, {138, 132}, 6), Paint::Solid(brown));
                b.Fill(Shape::Rect({89, 52}, {103, 132}), Paint::Solid(gold));
                b.Fill(Shape::Rect({54, 104}, {138, 114}), Paint::Solid(brown * 0.8f));
                break;
            case kMilk:
                b.Fill(Shape::RoundedRect({66, 38}, {126, 122}, 14), Paint::Solid(white));
                b.Fill(Shape::Polygon({{70, 118}, {122, 118}, {108, 138}, {84, 138}}),
                       Paint::Solid(white));
                b.Fill(Shape::RoundedRect({82, 136}, {110, 158}, 5), Paint::Solid(back * 0.6f));
                b.Fill(Shape::Rect({66, 66}, {126, 90}), Paint::Solid(back * 0.85f));
                break;
            case kCheese:
                b.Fill(Shape::Polygon({{44, 62}, {148, 62}, {148, 118}, {44, 96}}),
                       Paint::Solid(gold));
                b.Fill(Shape::Polygon({{44, 96}, {148, 118}, {148, 130}}),
                       Paint::Solid(gold * 1.1f));
                for (Vec2 c : {Vec2(76, 78), Vec2(118, 90), Vec2(130, 72)})
                    b.Fill(Shape::Circle(c, 8), Paint::Solid(gold * 0.78f));
                break;
            case kWheat:
                b.Fill(Shape::Line({96, 34}, {96, 150}, 6), Paint::Solid(gold * 0.85f));
                for (int i = 0; i < 4; ++i) {
                    const float y = 78 + 20 * static_cast<float>(i);
                    b.Fill(Shape::Ellipse({82, y}, {11, 17}), Paint::Solid(gold));
                    b.Fill(Shape::Ellipse({110, y}, {11, 17}), Paint::Solid(gold));
                }
                b.Fill(Shape::Ellipse({96, 160}, {10, 16}), Paint::Solid(gold));
                break;
            case kCarrot:
                b.Fill(Shape::Triangle({70, 128}, {122, 128}, {96, 34}),
                       Paint::Solid({0.98f, 0.52f, 0.12f, 1}));
                for (float dx : {-16.0f, 0.0f, 16.0f})
                    b.Fill(Shape::Ellipse({96 + dx, 146}, {9, 22}), Paint::Solid(green));
                break;
            case kScarecrow:
                b.Fill(Shape::Circle({96, 82}, 30), Paint::Solid({0.98f, 0.86f, 0.60f, 1}));
                b.Fill(Shape::RoundedRect({40, 106}, {152, 120}, 6), Paint::Solid(brown));
                b.Fill(Shape::RoundedRect({68, 118}, {124, 160}, 8), Paint::Solid(brown));
                b.Fill(Shape::Rect({68, 122}, {124, 130}), Paint::Solid(red));
                b.Fill(Shape::Circle({85, 86}, 5), Paint::Solid(brown * 0.5f));
                b.Fill(Shape::Circle({107, 86}, 5), Paint::Solid(brown * 0.5f));
                break;
            case kApple:
                b.Fill(Shape::Circle({82, 86}, 36), Paint::Solid(red));
                b.Fill(Shape::Circle({110, 86}, 36), Paint::Solid(red));
                b.Fill(Shape::Circle({84, 100}, 10), Paint::Solid(red * 1.15f));
                b.Fill(Shape::Line({96, 116}, {102, 146}, 6), Paint::Solid(brown));
                b.Fill(Shape::Ellipse({118, 140}, {16, 8}), Paint::Solid(green));
                break;
            case kEgg:
                b.Fill(Shape::Ellipse({96, 92}, {38, 50}), Paint::Solid({1, 0.97f, 0.88f, 1}));
                b.Fill(Shape::Ellipse({84, 108}, {8, 12}), Paint::Solid(white));
                break;
        }
        return b;
    });
}

// What a building for sale looks like: a 256 x 192 postcard of the building on its patch of
// meadow under a sky, drawn for the buy panel.
Picture BuildingPicture(const std::string& building) {
    return CachedPicture("FarmSale" + building, [&building] {
        Bitmap b(256, 192);
        const Vec4 sky(0.62f, 0.82f, 0.98f, 1), grass(0.45f, 0.74f, 0.32f, 1);
        const Vec4 soil(0.55f, 0.38f, 0.22f, 1), white(1, 1, 1, 1), gold(1.0f, 0.82f, 0.25f, 1);
        const Vec4 red(0.80f, 0.20f, 0.18f, 1), green(0.25f, 0.58f, 0.22f, 1);
        const Vec4 wood(0.55f, 0.36f, 0.20f, 1), dark(0.18f, 0.16f, 0.14f, 1);
        b.Fill(Shape::RoundedRect({2, 2}, {254, 190}, 18),
               Paint::Linear({0, 190}, {0, 70}, sky * 1.05f, sky));
        b.Fill(Shape::Polygon({{2, 20}, {2, 84}, {80, 100}, {170, 92}, {254, 104}, {254, 20}}),
               Paint::Solid(grass * 0.92f));
        b.Fill(Shape::RoundedRect({2, 2}, {254, 80}, 16), Paint::Solid(grass));
        const auto fence = [&](float y) {
            for (float x = 22; x < 240; x += 36)
                b.Fill(Shape::Rect({x, y - 4}, {x + 6, y + 26}), Paint::Solid(white));
            b.Fill(Shape::Rect({18, y + 6}, {242, y + 12}), Paint::Solid(white));
            b.Fill(Shape::Rect({18, y + 17}, {242, y + 22}), Paint::Solid(white));
        };
        if (building == "WheatField") {
            b.Fill(Shape::Polygon({{30, 18}, {226, 18}, {196, 108}, {60, 108}}),
                   Paint::Solid(soil));
            for (int row = 0; row < 5; ++row) {
                const float x0 = 48 + 40 * static_cast<float>(row);
                for (int k = 0; k < 4; ++k) {
                    const float y = 30 + 20 * static_cast<float>(k);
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
            for (float x : {58.0f, 72.0f, 108.0f, 120.0f})
                b.Fill(Shape::Rect({x, 42}, {x + 7, 64}), Paint::Solid(white * 0.9f));
        } else if (building == "CheeseFactory") {
            b.Fill(Shape::Rect({52, 30}, {204, 118}), Paint::Solid({0.93f, 0.88f, 0.76f, 1}));
            b.Fill(Shape::Polygon({{40, 116}, {128, 162}, {216, 116}}),
                   Paint::Solid({0.30f, 0.42f, 0.70f, 1}));
            b.Fill(Shape::Rect({108, 30}, {148, 80}), Paint::Solid(wood));
            for (float x : {66.0f, 168.0f})
                b.Fill(Shape::Rect({x, 70}, {x + 24, 96}), Paint::Solid(sky * 0.8f));
            b.Fill(Shape::Polygon({{104, 96}, {152, 96}, {152, 122}, {104, 110}}),
                   Paint::Solid(gold));
            b.Fill(Shape::Circle({120, 104}, 4), Paint::Solid(gold * 0.75f));
            b.Fill(Shape::Circle({140, 110}, 3), Paint::Solid(gold * 0.75f));
        } else if (building == "AppleFarm") {
            for (float x : {60.0f, 128.0f, 196.0f}) {
                b.Fill(Shape::Rect({x - 6, 26}, {x + 6, 70}), Paint::Solid(wood));
                b.Fill(Shape::Circle({x, 94}, 34), Paint::Solid(green));
                b.Fill(Shape::Circle({x - 10, 104}, 18), Paint::Solid(green * 1.2f));
                for (Vec2 d : {Vec2(-14, 84), Vec2(12, 100), Vec2(4, 76), Vec2(-4, 112)})
                    b.Fill(Shape::Circle({x + d.x, d.y}, 6), Paint::Solid(red));
            }
        } else {
            fence(30);
            b.Fill(Shape::Rect({70, 44}, {186, 116}), Paint::Solid(red));
            b.Fill(Shape::Polygon({{58, 114}, {128, 156}, {198, 114}}), Paint::Solid(wood));
            b.Fill(Shape::RoundedRect({110, 44}, {146, 82}, 16), Paint::Solid(dark));
            b.Fill(Shape::Ellipse({212, 40}, {14, 18}), Paint::Solid({1, 0.97f, 0.88f, 1}));
            b.Fill(Shape::Circle({48, 54}, 14), Paint::Solid(white));
            b.Fill(Shape::Triangle({44, 68}, {52, 68}, {48, 76}), Paint::Solid(red));
            b.Fill(Shape::Triangle({34, 52}, {26, 56}, {34, 58}), Paint::Solid(gold));
        }
        return b;
    });
}

// One picture per level kind (level-scene number 1..6).
Picture LevelPicture(int scene) {
    return KindIcon(static_cast<IconKind>((scene - 1) % 6 + 1),
                    "FarmLevel" + std::to_string(scene));
}

IconKind ObjectiveIconKind(const std::string& objective) {
    if (objective == "Wheat") return kWheat;
    if (objective == "Vegetables") return kCarrot;
    if (objective == "Milk") return kMilk;
    if (objective == "Cheese") return kCheese;
    if (objective == "Apples") return kApple;
    return kEgg;
}

// --- Meshes and materials ------------------------------------------------------------------

MeshHandle MeshOf(const std::string& name, Mesh mesh) {
    if (MeshHandle h = Meshes::Find(name)) return h;
    return Meshes::Add(std::move(mesh.Named(name)));
}

MaterialHandle MaterialOf(const std::string& name, const Vec4& color) {
    if (MaterialHandle h = Materials::Find(name)) return h;
    return Materials::Add(Material::Colored(name, color));
}

SceneObject* Model(SceneObject* parent, const std::string& name, MeshHandle mesh,
                   MaterialHandle material, const Vec3& localPosition) {
    SceneObject* o = Runtime::Get().CreateObject(name, parent);
    o->AddComponent<platform::MeshRenderer>(mesh, material);
    o->transform().SetLocalPosition(localPosition);
    return o;
}

// Shows a building's model with its owned material once the player owns it and with the locked
// wash before, for the kinds whose own visuals leave the model as it is (the apple farm and the
// chicken field), so every plot for sale reads alike. It follows the building's ownership as the
// save, a purchase or a reset changes it.
class OwnershipTint : public platform::Component {
  public:
    platform::Handle<HomeBuilding> building;
    platform::Handle<platform::MeshRenderer> model;

  protected:
    void OnUpdate() override {
        HomeBuilding* b = building.get();
        platform::MeshRenderer* r = model.get();
        if (!b || !r) return;
        const int owned = b->GetIsUnlocked() ? 1 : 0;
        if (owned == shown_) return;
        shown_ = owned;
        r->SetMaterial(owned ? b->GetUnlockedMat() : b->GetLockedMat());
    }

  private:
    int shown_ = -1;
};

// The "coming soon" words on the chicken coop's board, a small world-space label in front of it.
void ComingSoonBoard(SceneObject* coop) {
    platform::Canvas* canvas =
        ui::MakeWorldCanvas("ComingSoonBoard", coop, Vec2(500, 90), 0.005f, 1);
    canvas->transform().SetLocalPosition(Vec3(0, 0.78f, -1.66f));
    Text* words = ui::MakeText(canvas, "Text", "Coming soon", Vec2(0), Vec2(1), {0, 0}, {0, 0}, 56,
                               ui_look::kRedDark);
    words->bold = true;
    words->raycastTarget = false;
}

// A short burst of sparkles that removes itself.
platform::Template Sparkles(const std::string& name, const Vec4& color) {
    return {name, [color, name](SceneObject* parent) {
                SceneObject* o = Runtime::Get().CreateObject(name, parent);
                auto* ps = o->AddComponent<platform::ParticleSystem>();
                ps->main.duration = 0.5f;
                ps->main.loop = false;
                ps->main.startLifetime = platform::MinMaxFloat(0.8f);
                ps->main.startSpeed = platform::MinMaxFloat(2.0f);
                ps->main.startSize = platform::MinMaxFloat(0.2f);
                ps->main.startColor = platform::MinMaxColor(color);
                ps->emission.rateOverTime = 0;
                ps->emission.bursts = {{0, 20}};
                Runtime::Get().Destroy(o, 2.0f);
                return o;
            }};
}

// --- Objective panels ------------------------------------------------------------------------

// A rounded bar end to end (border 8), for the progress bar's back and fill.
Picture PillPicture(const std::string& name, const Vec4& color) {
    return CachedPicture(
        name,
        [&] {
            Bitmap b(32, 18);
            b.Fill(Shape::RoundedRect({0.5f, 0.5f}, {31.5f, 17.5f}, 8.5f), Paint::Solid(color));
            return b;
        },
        Vec4(8));
}

// A price button's two looks: a green call to action while what it sells can be bought now,
// otherwise the price quietly on a translucent chip. `alpha` 0 hides it altogether.
void ShowPriceLook(Image* face, Text* price, Image* coin, bool buy, float alpha = 1) {
    if (face) {
        face->picture = buy ? ui_look::GreenButton() : ui_look::ChipPicture();
        face->color = Vec4(1, 1, 1, alpha);
    }
    if (price) price->color = buy ? Vec4(1, 1, 1, alpha) : Vec4(0.92f, 0.92f, 0.88f, 0.85f * alpha);
    if (coin) coin->color = Vec4(1, 1, 1, (buy ? 1.0f : 0.7f) * alpha);
}

// The unowned building's sale tag on its objective panel: one call to action, a green button
// with the price, while the building can be bought now (the farm tutorial lets it be tapped and
// the coins cover it); otherwise the price quietly, on a translucent chip that leaves taps to
// the building; nothing for a building with nothing to play yet (its own board says so).
class SaleTag : public platform::Component {
  public:
    platform::Handle<HomeBuilding> building;
    platform::Handle<Image> face;
    platform::Handle<Text> price, name;
    platform::Handle<Image> coin;

  protected:
    void OnUpdate() override {
        HomeBuilding* b = building.get();
        Image* f = face.get();
        if (!b || !f) return;
        if (!home_) home_ = Runtime::Get().FindComponent<HomeUIManager>(true);
        if (!sale_) sale_ = Runtime::Get().FindComponent<UnlockBuildingPanel>(true);
        const int cost = sale_ ? sale_->buildingPrice : 0;
        GameplayObjective* objective = b->GetObjective();
        int state = kQuiet;
        if (!objective || objective->GetLevelSceneByProgress() < 0)
            state = kNone;
        else if (home_ && home_->AcceptsTapOn(b) && CoinManager::CanSubstractCoins(cost))
            state = kBuy;
        if (state == shown_ && cost == shownCost_) return;
        shown_ = state;
        shownCost_ = cost;
        const bool buy = state == kBuy;
        const float alpha = state == kNone ? 0.0f : 1.0f;
        f->raycastTarget = buy;
        if (auto* button = f->GetComponent<Button>()) button->interactable = buy;
        if (Text* t = price.get()) t->text = std::to_string(cost);
        ShowPriceLook(f, price.get(), coin.get(), buy, alpha);
        if (Text* t = name.get()) t->color = Vec4(1, 1, 1, alpha);
    }

  private:
    enum { kNone, kBuy, kQuiet };
    int shown_ = -1, shownCost_ = -1;
    platform::Handle<HomeUIManager> home_;
    platform::Handle<UnlockBuildingPanel> sale_;
};

// The panel above a building, kept small so that neighbours' panels stay apart at the farm's
// default zoom: the play button on top, the level under it and, while a run is under way, a
// slim progress bar. Children in order: LevelText, PlayLevelButton (first child the action
// image, whose first child is the lock overlay), UnlockBuildingButton, ProgressGroup.
ObjectiveInfoUI* ObjectivePanel(SceneObject* building, HomeBuilding* owner, int rewardCoins) {
    platform::Canvas* canvas =
        ui::MakeWorldCanvas("ObjectivePanel", building, Vec2(300, 200), 0.02f, 1);
    canvas->transform().SetLocalPosition(Vec3(0, 3.0f, 0));
    auto* panel = canvas->gameObject()->AddComponent<ObjectiveInfoUI>();
    panel->cashAmountToCollect = rewardCoins;
    panel->cashSprite = CashPicture();

    Text* level = ui::MakeText(canvas, "LevelText", "Level 1", ui::kCenter, ui::kCenter, {0, -46},
                               {240, 40}, 32, Vec4(1), platform::TextAlignment::MiddleCenter);
    level->raycastTarget = false;
    level->bold = true;
    Button* play = ui::MakeButton(canvas, "PlayLevelButton", RoundedPanel("FarmButton", Vec4(1)),
                                  ui::kCenter, ui::kCenter, {0, 40}, {126, 126});
    Image* action =
        ui::MakeImage(play, "ActionImage", Picture{}, ui::kCenter, ui::kCenter, {0, 0}, {104, 104});
    action->raycastTarget = false;
    Image* lock =
        ui::MakeImage(action, "Lock", LockPicture(), ui::kCenter, ui::kCenter, {0, 0}, {68, 68});
    lock->raycastTarget = false;

    // The sale tag: the price with a coin, the building's name under it.
    Button* unlock = ui::MakeButton(canvas, "UnlockBuildingButton", ui_look::GreenButton(),
                                    ui::kCenter, ui::kCenter, {0, 30}, {210, 124});
    Image* coin =
        ui::MakeImage(unlock, "CoinIcon", CashPicture(), ui::kLeft, ui::kLeft, {44, 0}, {58, 58});
    coin->raycastTarget = false;
    Text* price = ui::MakeText(unlock, "Price", "", ui::kCenter, ui::kCenter, {30, 0}, {120, 70},
                               44, Vec4(1));
    price->bold = true;
    price->raycastTarget = false;
    Text* name = ui::MakeText(unlock, "Name", owner->GetPlayerName(), ui::kCenter, ui::kCenter,
                              {0, -86}, {280, 40}, 28, Vec4(1));
    name->bold = true;
    name->raycastTarget = false;
    auto* tag = unlock->gameObject()->AddComponent<SaleTag>();
    tag->building = owner;
    tag->face = unlock->GetComponent<Image>();
    tag->price = price;
    tag->name = name;
    tag->coin = coin;

    SceneObject* group =
        ui::MakeRect(canvas, "ProgressGroup", ui::kCenter, ui::kCenter, {0, -80}, {170, 16})
            ->gameObject();
    ui::SliderLook look;
    look.background = PillPicture("FarmBarBack", Vec4(0.1f, 0.1f, 0.08f, 0.45f));
    look.fill = PillPicture("FarmBarFill", Vec4(0.45f, 0.88f, 0.32f, 1));
    ui::MakeSlider(group, "ProgressBar", {0, 0}, {1, 1}, {0, 0}, {0, 0},
                   platform::SliderDirection::LeftToRight, look)
        ->interactable = false;
    panel->playLevelButton = play;
    panel->UnlockBuildingButton = unlock;
    return panel;
}

// --- Buildings -------------------------------------------------------------------------------

struct BuildingRow {
    const char* name;
    const char* objective;
    std::vector<int> levelScenes;
    int levelCount;  // pictures: one per level
    int deliveryPosition;
    bool owned;
    int rewardCoins;
    Vec3 position;
    Vec4 color;
};

template <class Objective>
Objective* AddObjective(SceneObject* building, const BuildingRow& row) {
    auto* o = building->AddComponent<Objective>();
    o->nameID = row.objective;
    o->levelScenes = row.levelScenes;
    o->deliveryLevelPosition = row.deliveryPosition;
    for (int i = 0; i < row.levelCount; ++i)
        o->levelsSprites.push_back(
            LevelPicture(row.levelScenes.empty() ? 6 - i % 6 : row.levelScenes[i]));
    o->Icon = KindIcon(ObjectiveIconKind(row.objective), std::string("FarmIcon") + row.objective);
    o->SpriteFill = RoundedPanel(std::string("FarmFill") + row.objective, row.color);
    return o;
}

// Plots: `count` children of a "Plots" object, in a row.
// Plots: `count` children of a "Plots" object, in a row; plot i has mesh `mesh(i)`.
template <class MeshFor>
SceneObject* Plots(SceneObject* building, int count, MeshFor mesh, MaterialHandle material) {
    SceneObject* plots = Runtime::Get().CreateObject("Plots", building);
    for (int i = 0; i < count; ++i)
        Model(plots, "Plot" + std::to_string(i), mesh(i), material,
              Vec3(-1.2f + 1.2f * static_cast<float>(i), 0.0f, -0.3f));
    return plots;
}

void Feedback(HomeBuilding* b, SceneObject* building) {
    SceneObject* anchor = Runtime::Get().CreateObject("FX", building);
    anchor->transform().SetLocalPosition(Vec3(0, 1, 0));
    HomeBuildingFeedback& fx = b->homeBuildingFeedback;
    fx.pos = anchor;
    fx.buildingUnlockedParticles = {Sparkles("UnlockSparkles", Vec4(1, 0.9f, 0.3f, 1))};
    fx.buildingUpgradeParticles = {Sparkles("GrowSparkles", Vec4(0.5f, 1, 0.4f, 1))};
    fx.levelUnlockedParticles = {Sparkles("LevelSparkles", Vec4(0.4f, 0.8f, 1, 1))};
    fx.cashCollectedParticles = {Sparkles("CashSparkles", Vec4(1, 0.8f, 0.2f, 1))};
}

void Buildings(SceneObject* farm) {
    const BuildingRow rows[] = {
        {"WheatField", "Wheat", {4, 1}, 2, 1, true, 100, {-6, 0, -2}, {0.95f, 0.8f, 0.3f, 1}},
        {"VegetablesFields",
         "Vegetables",
         {5, 1},
         2,
         1,
         false,
         100,
         {0, 0, -2},
         {0.4f, 0.75f, 0.3f, 1}},
        {"Cows", "Milk", {2, 1}, 2, 1, false, 120, {6, 0, -2}, {0.95f, 0.95f, 1, 1}},
        {"CheeseFactory", "Cheese", {3, 1}, 2, 1, false, 150, {-6, 0, 5}, {1, 0.85f, 0.35f, 1}},
        {"AppleFarm", "Apples", {6}, 1, 0, false, 80, {0, 0, 5}, {0.85f, 0.25f, 0.2f, 1}},
        {"ChickenField", "Chickens", {}, 1, 1, false, 0, {6, 0, 5}, {0.9f, 0.9f, 0.7f, 1}},
    };
    Runtime& rt = Runtime::Get();
    // Models carry their own colours: owned buildings are drawn untinted, the locked material
    // washes a building grey until it is bought.
    const MeshHandle wheatPlot = MeshOf("FarmWheatPlot", look::WheatPlot());
    const MeshHandle vegetablePlots[] = {MeshOf("FarmCarrotPlot", look::VegetablePlot(0)),
                                         MeshOf("FarmRadishPlot", look::VegetablePlot(1)),
                                         MeshOf("FarmLettucePlot", look::VegetablePlot(2))};
    const MaterialHandle locked = MaterialOf("FarmLocked", Vec4(0.62f, 0.62f, 0.64f, 1));

    for (const BuildingRow& row : rows) {
        SceneObject* o = rt.CreateObject(row.name, farm);
        o->transform().SetPosition(row.position);
        o->AddComponent<platform::BoxCollider>()->size = Vec3(4, 2, 4);
        const MaterialHandle owned = MaterialOf(std::string("Farm") + row.name, Vec4(1));
        HomeBuilding* b = nullptr;
        const std::string name = row.name;
        if (name == "WheatField") {
            auto* k = o->AddComponent<WheatField>();
            Model(o, "Field", MeshOf("FarmWheatField", look::WheatFieldBase()), owned, Vec3(0));
            k->wheatFields = Plots(
                o, 3, [&](int) { return wheatPlot; }, owned);
            b = k;
            AddObjective<Wheat>(o, row);
        } else if (name == "VegetablesFields") {
            auto* k = o->AddComponent<VegetablesFields>();
            Model(o, "Field", MeshOf("FarmVegetableField", look::VegetablesBase()), owned, Vec3(0));
            k->vegetableFields = Plots(
                o, 3, [&](int i) { return vegetablePlots[i]; }, owned);
            k->carrotsField = k->vegetableFields->transform().GetChildObject(0);
            k->radishField = k->vegetableFields->transform().GetChildObject(1);
            k->lettucesField = k->vegetableFields->transform().GetChildObject(2);
            b = k;
            AddObjective<Vegetables>(o, row);
        } else if (name == "Cows") {
            auto* k = o->AddComponent<Cows>();
            k->Ground = Model(o, "Ground", MeshOf("FarmPasture", look::PastureGround()), locked,
                              Vec3(0, 0.02f, 0));
            k->CowsField = Model(o, "CowsField", MeshOf("FarmCows", look::CowsPasture()), locked,
                                 Vec3(0, 0.03f, 0));
            k->GroundMat = MaterialOf("FarmGrass", Vec4(0.35f, 0.7f, 0.3f, 1));
            b = k;
            AddObjective<Milk>(o, row);
        } else if (name == "CheeseFactory") {
            auto* k = o->AddComponent<CheeseFactory>();
            Model(o, "Factory", MeshOf("FarmDairy", look::Dairy()), locked, Vec3(0));
            b = k;
            AddObjective<Cheese>(o, row);
        } else if (name == "AppleFarm") {
            b = o->AddComponent<AppleFarm>();
            SceneObject* orchard =
                Model(o, "Orchard", MeshOf("FarmOrchard", look::Orchard()), owned, Vec3(0));
            auto* tint = orchard->AddComponent<OwnershipTint>();
            tint->building = b;
            tint->model = orchard->GetComponent<platform::MeshRenderer>();
            AddObjective<Apples>(o, row);
        } else {
            b = o->AddComponent<ChickenField>();
            SceneObject* coop =
                Model(o, "Coop", MeshOf("FarmCoop", look::ChickenCoop()), owned, Vec3(0));
            auto* tint = coop->AddComponent<OwnershipTint>();
            tint->building = b;
            tint->model = coop->GetComponent<platform::MeshRenderer>();
            ComingSoonBoard(coop);
            AddObjective<Chickens>(o, row);
        }
        b->isUnlocked = row.owned;
        b->playerName = PlayerNameOf(row.name);
        b->picture = BuildingPicture(row.name);
        b->UnlockedMat = owned;
        b->LockedMat = locked;
        Feedback(b, o);
        ObjectivePanel(o, b, row.rewardCoins);
    }
}

// --- Vehicles --------------------------------------------------------------------------------

// World units per canvas unit of a vehicle's upgrade UI, and where it sits beside the vehicle.
constexpr float kUpgradeUIScale = 0.02f;
// In front of the vehicle (towards the camera, so lower on the screen), where the road's verge
// leaves room on every screen shape.
constexpr Vec3 kUpgradeUIOffset{0, 2.0f, -3.4f};

// An upgrade arrow on a blue disc: what the upgrade button buys.
Picture UpgradeArrowPicture() {
    return CachedPicture("FarmUpgradeArrow", [] {
        Bitmap b(96, 96);
        const Vec4 blue(0.30f, 0.60f, 1.0f, 1);
        b.Fill(Shape::Circle({48, 48}, 44), Paint::Radial({40, 58}, 52, blue * 1.15f, blue));
        b.Stroke(Shape::Circle({48, 48}, 44), 4, Paint::Solid(Vec4(1)));
        b.Fill(
            Shape::Polygon({{48, 80}, {74, 50}, {58, 50}, {58, 18}, {38, 18}, {38, 50}, {22, 50}}),
            Paint::Solid(Vec4(1)));
        return b;
    });
}

// The upgrade UI beside a vehicle (in front of it, so the vehicle itself stays in view): a world
// panel with UpgradePanel > (UpgradeImage, UpgradeButton > (CoinIcon, Price)).
void UpgradeUI(SceneObject* vehicle) {
    platform::Canvas* canvas =
        ui::MakeWorldCanvas("UpgradeUI", vehicle, Vec2(200, 220), kUpgradeUIScale, 1);
    canvas->transform().SetLocalPosition(kUpgradeUIOffset);
    canvas->gameObject()->AddComponent<HomeVehicleUI>();
    SceneObject* panelObject =
        ui::MakeRect(canvas, "UpgradePanel", {0, 0}, {1, 1}, {0, 0}, {0, 0})->gameObject();
    auto* panel = panelObject->AddComponent<UpgradeVehiclePanel>();
    Button* buy = ui::MakeButton(panelObject, "UpgradeButton", ui_look::GreenButton(), ui::kCenter,
                                 ui::kCenter, {0, -40}, {172, 124});
    panel->purchaseButton = buy;
    // The button's price: the panel's text; a coin before it says it is paid in coins.
    ui::MakeImage(buy, "CoinIcon", CashPicture(), ui::kLeft, ui::kLeft, {38, 0}, {54, 54})
        ->raycastTarget = false;
    panel->text =
        ui::MakeText(buy, "Price", "50", ui::kCenter, ui::kCenter, {28, 0}, {110, 80}, 42);
    panel->text->bold = true;
    panel->text->raycastTarget = false;
    // The arrow rides on the button's corner like a badge. It bobs to the absolute local height
    // 5 and back, so it sits at 0 in a holder of its own and bobs a little.
    SceneObject* badge =
        ui::MakeRect(panelObject, "UpgradeBadge", ui::kCenter, ui::kCenter, {-84, 22}, {68, 68})
            ->gameObject();
    panel->upgradeImage = ui::MakeImage(badge, "UpgradeImage", UpgradeArrowPicture(), ui::kCenter,
                                        ui::kCenter, {0, 0}, {68, 68});
    panel->upgradeImage->raycastTarget = false;
}

// Shows a bought upgrade on the vehicle itself: the model takes the look of its new level (the
// harvest machine's; the truck swaps its own) and gives a short bounce. It also keeps the
// vehicle's upgrade UI at one size while the harvest machine grows with its level.
class UpgradeShow : public platform::Component {
  public:
    platform::Handle<HomeVehicle> vehicle;
    std::vector<MeshHandle> looks;  // per upgrade level; empty: the vehicle keeps its own mesh
    Vec3 uiOffset{0};               // where the upgrade UI sits from the vehicle, world units

  private:
    float shownScale_ = -1;
    int shownLook_ = -1;

  protected:
    void OnCreate() override {
        SubscribeUntilDisable(HomeVehicle::OnUpgrade, &UpgradeShow::Upgraded);
    }
    void OnStart() override { ShowLook(); }
    void OnUpdate() override {
        HomeVehicle* v = vehicle.get();
        if (!v) return;
        auto* ui = v->GetComponentInChildren<HomeVehicleUI>();
        if (!ui) return;
        const float s = v->transform().localScale().x;
        if (s != shownScale_ && s > 0) {
            shownScale_ = s;
            ui->transform().SetLocalScale(Vec3(kUpgradeUIScale / s));
            ui->transform().SetLocalPosition(uiOffset / s);
        }
        // The button is a call to action only while the upgrade can be bought now: the farm
        // tutorial has reached it (or is over) and the coins cover it. It stays pressable.
        auto* panel = ui->GetComponentInChildren<UpgradeVehiclePanel>();
        if (!panel || !panel->purchaseButton) return;
        const auto& tutorial = GameProgress::tutorialData;
        const bool allowed = !tutorial || tutorial->_isFinished || tutorial->_currentStep == 6;
        const int look =
            allowed && CoinManager::CanSubstractCoins(panel->GetUpgradePrice()) ? 1 : 0;
        if (look == shownLook_) return;
        shownLook_ = look;
        Button* buy = panel->purchaseButton.get();
        auto* coin = buy->transform().childCount() > 0
                         ? buy->transform().GetChildObject(0)->GetComponent<Image>()
                         : nullptr;
        ShowPriceLook(buy->GetComponent<Image>(), panel->text.get(), coin, look == 1);
    }

  private:
    void ShowLook() {
        HomeVehicle* v = vehicle.get();
        if (!v || looks.empty() || !v->vehicleMesh) return;
        const int level = std::clamp(v->GetUpgradeLevel(), 0, static_cast<int>(looks.size()) - 1);
        if (auto* r = v->vehicleMesh->GetComponent<platform::MeshRenderer>())
            r->SetMesh(looks[level]);
    }
    void Upgraded(std::string name) {
        HomeVehicle* v = vehicle.get();
        if (!v || name != v->GetNameID() || !v->vehicleMesh) return;
        ShowLook();
        if (PlayerChoices::ReducedMotion()) return;  // the new look shows without the bounce
        SceneObject* model = v->vehicleMesh.get();
        platform::tween::KillTweens(model, true);
        const Vec3 at = model->transform().localPosition();
        platform::tween::LocalJump(model, at, 0.8f, 1, 0.45f).SetLink(this);
        platform::tween::PunchScale(model, Vec3(0.25f), 0.5f, 6, 0.6f).SetLink(this);
    }
};

void Vehicles(SceneObject* farm) {
    Runtime& rt = Runtime::Get();
    // The delivery truck: three looks, dust at three heights, a route out of the farm.
    SceneObject* truck = rt.CreateObject("DeliveryTruck", farm);
    truck->transform().SetPosition(Vec3(3, 0.79f, -8));
    auto* t = truck->AddComponent<DeliveryTruck>();
    t->Upgrades = {MeshOf("TruckLook0", look::Truck(0, 0.79f)),
                   MeshOf("TruckLook1", look::Truck(1, 0.79f)),
                   MeshOf("TruckLook2", look::Truck(2, 0.79f))};
    t->vehicleMesh =
        Model(truck, "Model", t->Upgrades[0], MaterialOf("FarmTruck", Vec4(1)), Vec3(0, 0, 0));
    SceneObject* dust = rt.CreateObject("Dust", truck);
    auto* dustSystem = dust->AddComponent<platform::ParticleSystem>();
    dustSystem->main.playOnAwake = false;
    dustSystem->main.startColor = platform::MinMaxColor(Vec4(0.7f, 0.6f, 0.45f, 0.7f));
    t->dustParticles = dustSystem;
    for (int i = 0; i < 3; ++i) {
        SceneObject* p = rt.CreateObject("DustPos" + std::to_string(i), truck);
        p->transform().SetLocalPosition(Vec3(0, -0.3f - 0.1f * static_cast<float>(i), -1.2f));
        t->dustParticlesPos.push_back(p);
    }
    SceneObject* route = rt.CreateObject("TruckRoute", farm);
    const Vec3 points[] = {{3, 0.79f, -10}, {6, 0.79f, -12}, {12, 0.79f, -12}};
    for (int i = 0; i < 3; ++i)
        rt.CreateObject("RoutePoint" + std::to_string(i), route)
            ->transform()
            .SetPosition(points[i]);
    t->animTransforms = route;
    t->vehicleFeedback.pos = truck;
    t->vehicleFeedback.VehicleUpgradeParticles = {Sparkles("TruckSparkles", Vec4(1))};
    UpgradeUI(truck);
    auto* truckShow = truck->AddComponent<UpgradeShow>();
    truckShow->vehicle = t;
    truckShow->uiOffset = kUpgradeUIOffset;

    // The harvest machine: five sizes.
    SceneObject* harvester = rt.CreateObject("HarvestMachine", farm);
    harvester->transform().SetPosition(Vec3(-3, 0, -8));
    auto* h = harvester->AddComponent<HarvestMachine>();
    auto* show = harvester->AddComponent<UpgradeShow>();
    show->vehicle = h;
    show->uiOffset = kUpgradeUIOffset;
    for (int level = 0; level < h->maxUpgrades; ++level)
        show->looks.push_back(MeshOf("Harvester" + std::to_string(level), look::Harvester(level)));
    h->vehicleMesh =
        Model(harvester, "Model", show->looks[0], MaterialOf("FarmHarvester", Vec4(1)), Vec3(0));
    h->vehicleFeedback.pos = harvester;
    h->vehicleFeedback.VehicleUpgradeParticles = {Sparkles("HarvesterSparkles", Vec4(1))};
    UpgradeUI(harvester);
}

// --- Camera and navigation -------------------------------------------------------------------

void CameraRig() {
    Runtime& rt = Runtime::Get();
    SceneObject* cam = rt.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<platform::Camera>()->backgroundColor = look::kSky;
    // Far enough back that all three columns of buildings fit across a narrow portrait screen.
    cam->transform().SetPosition(Vec3(0, 25, -21));
    cam->transform().SetEulerAngles(Vec3(52, 0, 0));
    auto* flights = cam->AddComponent<HomeCamera>();

    SceneObject* views = rt.CreateObject("CameraViews");
    SceneObject* truckView = rt.CreateObject("DeliveryTruckView", views);
    truckView->transform().SetPosition(Vec3(3, 15, -20));
    flights->deliveryTruckPos = truckView;
    SceneObject* tutorial = rt.CreateObject("TutorialPositions", views);
    const std::pair<const char*, Vec3> tutorialViews[] = {
        {"2", Vec3(-4, 17, -16)}, {"5", Vec3(1, 17, -16)}, {"6", Vec3(3, 15, -20)}};
    for (const auto& [name, position] : tutorialViews)
        rt.CreateObject(name, tutorial)->transform().SetPosition(position);
    flights->TutorialPositions = tutorial;

    SceneObject* ground = rt.CreateObject("Ground");
    Model(ground, "Grass", MeshOf("FarmGround", Mesh::Plane({60, 60}, Vec4(1))),
          MaterialOf("FarmMeadow", look::kGrass), Vec3(0, 0, 0));
    // Grass patches, the dirt road, fences, trees, the pond and hills: one untinted model.
    Model(rt.CreateObject("Scenery"), "Surroundings", MeshOf("FarmScenery", look::FarmScenery()),
          MaterialOf("FarmPlain", Vec4(1)), Vec3(0));
    auto* nav = ground->AddComponent<ScrollAndPinch>();
    nav->hasLimits = true;
    SceneObject* limits = rt.CreateObject("Limits");
    limits->AddComponent<HomeLimits>();
    auto limit = [&](const char* name, const Vec3& position) {
        SceneObject* l = rt.CreateObject(name, limits);
        l->transform().SetPosition(position);
        return l;
    };
    nav->frontLimit = limit("FrontLimit", Vec3(12, 0, 0));
    nav->backLimit = limit("BackLimit", Vec3(-12, 0, 0));
    nav->rightLimit = limit("RightLimit", Vec3(0, 0, -26));
    nav->leftLimit = limit("LeftLimit", Vec3(0, 0, -4));
    nav->bottomLimit = limit("BottomLimit", Vec3(0, 8, 0));
    nav->topLimit = limit("TopLimit", Vec3(0, 26, 0));
}

// --- Farm UI ---------------------------------------------------------------------------------

UnlockBuildingPanel* BuildingSalePanel(platform::Canvas* hud) {
    SceneObject* o = ui::MakeStretched(hud, "UnlockBuildingPanel")->gameObject();
    auto* panel = o->AddComponent<UnlockBuildingPanel>();
    ui::MakeImage(o, "Dim", Picture{}, {0, 0}, {1, 1}, {0, 0}, {0, 0}, Vec4(0, 0, 0, 0.5f));
    Image* card = ui::MakeImage(o, "Card", ui_look::CardPicture(), ui::kCenter, ui::kCenter, {0, 0},
                                {800, 820});
    panel->text = ui::MakeText(card, "Title", "", ui::kTop, ui::kTop, {0, -120}, {580, 150},
                               ui_look::kHeadingSize - 4, ui_look::kInk);
    panel->text->bold = true;
    // The picture of what is bought, between the title and the price.
    panel->image = ui::MakeImage(card, "BuildingImage", Picture{}, ui::kCenter, ui::kCenter,
                                 {0, 30}, {384, 288});
    panel->image->raycastTarget = false;
    panel->purchaseButton =
        ui::MakeButton(card, "BuyButton", ui_look::GreenButton(), ui::kBottom, ui::kBottom,
                       {0, 110}, {360, 150}, "150", ui_look::kButtonSize);
    ui::MakeImage(panel->purchaseButton.get(), "CoinIcon", CashPicture(), ui::kLeft, ui::kLeft,
                  {62, 0}, {76, 76})
        ->raycastTarget = false;
    panel->closeButton = ui::MakeButton(card, "CloseButton", ui_look::ClosePicture(), ui::kTopRight,
                                        ui::kTopRight, {-24, -24}, {130, 130});
    return panel;
}

UnlockLevelPanel* LevelSalePanel(platform::Canvas* hud) {
    SceneObject* o = ui::MakeStretched(hud, "UnlockLevelPanel")->gameObject();
    auto* panel = o->AddComponent<UnlockLevelPanel>();
    ui::MakeImage(o, "Dim", Picture{}, {0, 0}, {1, 1}, {0, 0}, {0, 0}, Vec4(0, 0, 0, 0.5f));
    Image* card = ui::MakeImage(o, "Card", ui_look::CardPicture(), ui::kCenter, ui::kCenter, {0, 0},
                                {800, 700});
    ui::MakeText(card, "Title", "Unlock the next level", ui::kTop, ui::kTop, {0, -110}, {580, 150},
                 ui_look::kHeadingSize - 4, ui_look::kInk)
        ->bold = true;
    panel->image =
        ui::MakeImage(card, "LevelImage", Picture{}, ui::kCenter, ui::kCenter, {0, 40}, {240, 240});
    panel->purchaseButton =
        ui::MakeButton(card, "BuyButton", ui_look::GreenButton(), ui::kBottom, ui::kBottom,
                       {0, 100}, {360, 150}, "50", ui_look::kButtonSize);
    ui::MakeImage(panel->purchaseButton.get(), "CoinIcon", CashPicture(), ui::kLeft, ui::kLeft,
                  {62, 0}, {76, 76})
        ->raycastTarget = false;
    panel->closeButton = ui::MakeButton(card, "CloseButton", ui_look::ClosePicture(), ui::kTopRight,
                                        ui::kTopRight, {-24, -24}, {130, 130});
    return panel;
}

// Focus ring (its first child carries the ring image) and, in its own group, the text box with
// its label and the next-step indicator.
void Tutorial(platform::Canvas* hud, HomeUIManager* home) {
    SceneObject* o = ui::MakeStretched(hud, "HomeTutorial")->gameObject();
    auto* tutorial = o->AddComponent<HomeTutorial>();
    tutorial->sentences = kTutorialSentences;
    tutorial->homeUI = home;
    Image* focus = ui::MakeImage(o, "Focus", RingPicture(), {0, 0}, {0, 0}, {540, 960}, {220, 220},
                                 Vec4(1, 1, 1, 0));
    ui::MakeImage(focus, "Ring", RingPicture(), ui::kCenter, ui::kCenter, {0, 0}, {170, 170},
                  Vec4(1, 1, 1, 0));
    tutorial->focus = focus;
    SceneObject* group = ui::MakeStretched(o, "TextGroup")->gameObject();
    // Sized by the screen's short side as a phone of its height would have it: on a wide screen
    // (3:4) the UI's width scale would make the box cover much of the farm, so it shrinks there.
    const float width = static_cast<float>(platform::Screen::width());
    const float compact = std::clamp(
        static_cast<float>(platform::Screen::height()) * (1080.0f / 1920.0f) / width, 0.6f, 1.0f);
    Button* box = ui::MakeButton(group, "TutorialBox", ui_look::CardPicture(), ui::kBottom,
                                 ui::kBottom, Vec2(0, 200) * compact, Vec2(1000, 300) * compact);
    box->GetComponent<Image>()->color.w = 0;
    // The tutorial scales its font size with the screen's width (for a UI laid out in pixels);
    // this UI already scales with the width, so the label is shrunk by that same factor and
    // drawn at its inverse, which keeps the sentence 40 canvas units tall on every phone (and
    // the box's compact share of that on wide screens).
    const float widthScale = width / 1080.0f;
    Text* label = ui::MakeText(box, "Text", "", ui::kCenter, ui::kCenter, {0, 0},
                               Vec2(940, 260) * widthScale, 40, ui_look::kInk);
    label->transform().SetLocalScale(Vec3(compact / widthScale));
    label->raycastTarget = false;
    box->onClick.Subscribe(tutorial, &HomeTutorial::IncrementStepNum);
    Image* next = ui::MakeImage(
        group, "NextStep", Disc("FarmNext", Vec4(0.3f, 0.7f, 0.3f, 1), Vec4(1)), ui::kBottom,
        ui::kBottom, Vec2(430, 90) * compact, Vec2(90, 90) * compact, Vec4(1, 1, 1, 0));
    next->raycastTarget = false;
    tutorial->NextTutorialStep = next->gameObject();
    tutorial->wheatFieldsRef = Runtime::Get().Find("WheatField");
    tutorial->vegetablesFieldsRef = Runtime::Get().Find("VegetablesFields");
    tutorial->vehicleRef = Runtime::Get().Find("DeliveryTruck");
}

// The daily gift below the countdown, shown when the countdown is at zero, and the flight of
// coins it sends to the coin display when tapped.
void DailyGiftButton(platform::Canvas* hud, DailyCountDown* daily, CoinManager* coins,
                     Image* coinBox) {
    Button* button = ui::MakeButton(hud, "DailyGift", GiftPicture(), ui::kTopLeft, ui::kTopLeft,
                                    {110, -230}, {140, 140});
    auto* gift = button->gameObject()->AddComponent<DailyGift>();
    gift->rewardCoins = kDailyGiftCoins;
    gift->countdown = daily;
    gift->coins = coins;
    button->onClick.Subscribe(gift, &DailyGift::Collect);

    platform::RectTransform* flight = ui::MakeStretched(hud, "DailyGiftCoinFlight");
    platform::RectTransform* from =
        ui::MakeRect(flight, "FlightStart", ui::kTopLeft, ui::kTopLeft, {110, -230}, {10, 10});
    platform::RectTransform* to =
        ui::MakeRect(flight, "FlightEnd", ui::kTopRight, ui::kTopRight,
                     coinBox->rectTransform()->anchoredPosition() + Vec2(-100, 0), {10, 10});
    auto* path = flight->gameObject()->AddComponent<PickUpPath>();
    path->coin = {"GiftCoin", [](SceneObject* parent) {
                      Image* c = ui::MakeImage(parent, "GiftCoin", CashPicture(), ui::kCenter,
                                               ui::kCenter, {0, 0}, {64, 64});
                      c->raycastTarget = false;
                      return c->gameObject();
                  }};
    path->parent = flight->gameObject();
    path->pointStart = from;
    path->pointEnd = to;
    path->numberOfCoins = 6;
    path->TimeSpwaning = 0.5f;
    path->SpawnDistance = 200;
    flight->gameObject()->SetActive(false);
    gift->coinFlight = path;
}

void FarmUI() {
    platform::Canvas* hud = ui::MakeCanvas("HomeUI", 10);
    // Laid out for a 1080-unit-wide portrait screen, scaled to the phone's width like the levels.
    hud->referenceResolution = Vec2(1080, 1920);
    hud->matchWidthOrHeight = 0;
    auto* home = hud->gameObject()->AddComponent<HomeUIManager>();
    hud->gameObject()->AddComponent<HomeBackControl>();

    Image* coinBox = ui::MakeImage(hud, "CoinDisplay", ui_look::ChipPicture(), ui::kTopRight,
                                   ui::kTopRight, {-180, -90}, {320, 110});
    auto* coins = coinBox->gameObject()->AddComponent<CoinManager>();
    coins->cashImage =
        ui::MakeImage(coinBox, "CoinIcon", CashPicture(), ui::kLeft, ui::kLeft, {60, 0}, {90, 90});
    ui::MakeText(coinBox, "Coins", "", ui::kCenter, ui::kCenter, {40, 0}, {200, 90}, 56);

    Image* dailyBox = ui::MakeImage(hud, "DailyReward", ui_look::ChipPicture(), ui::kTopLeft,
                                    ui::kTopLeft, {200, -90}, {360, 110});
    auto* daily = dailyBox->gameObject()->AddComponent<DailyCountDown>();
    daily->timerVec3 = Vec3(24, 0, 0);
    ui::MakeText(dailyBox, "Time", "", ui::kCenter, ui::kCenter, {0, 0}, {340, 90}, 48);
    DailyGiftButton(hud, daily, coins, coinBox);

    // The tutorial before the two sale panels: an open panel covers its ring (which points at the
    // farm behind) and the panel is what the player acts on then.
    Tutorial(hud, home);
    BuildingSalePanel(hud);
    LevelSalePanel(hud);
    MakeSettingsButton(hud->gameObject(), {-90, -230});
    // The fade image: the controller's last child, covering the screen.
    ui::MakeImage(hud, "FadeImage", Picture{}, {0, 0}, {1, 1}, {0, 0}, {0, 0},
                  Vec4(0.08f, 0.12f, 0.06f, 1));
}
}  // namespace

void BuildHomeScene() {
    Runtime& rt = Runtime::Get();
    CameraRig();
    SceneObject* farm = rt.CreateObject("Farm");
    farm->AddComponent<HomeManager>();
    farm->AddComponent<HomeHaptics>();
    Buildings(farm);
    Vehicles(farm);
    rt.CreateObject("TapDetector")->AddComponent<TapDetector>();
    FarmUI();
    AddSceneAudio<HomeAudio>();
}

}  // namespace content
