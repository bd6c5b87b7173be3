#include "content/home_ui.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "content/build_list.h"
#include "content/content_kit.h"
#include "content/home_buildings.h"
#include "content/home_pictures.h"
#include "content/settings_panel.h"
#include "content/ui_look.h"
#include "core/coins/coin_balance.h"
#include "core/coins/pick_up_path.h"
#include "core/daily/daily_timer.h"
#include "farm/daily_gift.h"
#include "farm/home_back_control.h"
#include "farm/home_tutorial.h"
#include "farm/home_ui_manager.h"
#include "farm/unlock_building_panel.h"
#include "farm/unlock_level_panel.h"
#include "platform/screen.h"
#include "shared/texts/local_text.h"

namespace content::home {
namespace {

// Coins of the daily gift, paid when the countdown has run out.
constexpr int kDailyGiftCoins = 50;

// The tutorial's seven sentences, one per step, as keys of the text table.
const std::vector<std::string> kTutorialSentences = {
    "farm_tutorial.welcome",       "farm_tutorial.purpose", "farm_tutorial.tap_wheat",
    "farm_tutorial.buy_level",     "farm_tutorial.collect", "farm_tutorial.expand",
    "farm_tutorial.upgrade_truck",
};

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
                       {0, 110}, {360, 150}, texts::Number(150), ui_look::kButtonSize);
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
    Text* title = ui::MakeText(card, "Title", "", ui::kTop, ui::kTop, {0, -110}, {580, 150},
                               ui_look::kHeadingSize - 4, ui_look::kInk);
    title->bold = true;
    texts::Show(title, texts::TextId::UnlockNextLevel);
    panel->image =
        ui::MakeImage(card, "LevelImage", Picture{}, ui::kCenter, ui::kCenter, {0, 40}, {240, 240});
    panel->purchaseButton =
        ui::MakeButton(card, "BuyButton", ui_look::GreenButton(), ui::kBottom, ui::kBottom,
                       {0, 100}, {360, 150}, texts::Number(50), ui_look::kButtonSize);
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

// The levels a vehicle's departure opens (the camera flies to it and it leaves before the level
// loads), from the level table: those played at the delivery truck.
std::map<int, std::string> VehicleDepartures() {
    std::map<int, std::string> departures;
    for (const LevelRow& level : Levels())
        if (std::string_view(level.playedAt) == kDeliveryTruck)
            departures.emplace(level.number, level.playedAt);
    return departures;
}

}  // namespace

void FarmUI() {
    platform::Canvas* hud = ui::MakeCanvas("HomeUI", 10);
    // Laid out for a 1080-unit-wide portrait screen, scaled to the phone's width like the levels.
    hud->referenceResolution = Vec2(1080, 1920);
    hud->matchWidthOrHeight = 0;
    auto* home = hud->gameObject()->AddComponent<HomeUIManager>();
    home->sceneTransitions.dictionary = VehicleDepartures();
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

}  // namespace content::home
