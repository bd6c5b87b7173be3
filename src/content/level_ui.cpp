/*
 * Builds the whole in-level interface on one canvas and returns pointers to its parts in a
 * LevelUI. BuildLevelUI calls the Build functions in a fixed order, and each one stores in the
 * shared LevelUI what later ones read: the settings button for the pause, the fade image for the
 * end buttons, the win panel for the effects. Creation order is also stacking order, since later
 * siblings lie above earlier ones, and a few pieces are moved afterwards to correct it. The
 * Template functions only describe objects; the pools, displays and effects that hold them are
 * handed the recipe instead of a finished object.
 */
#include "content/level_ui.h"

#include <cmath>
#include <string>
#include <utility>

#include "content/content_kit.h"
#include "content/level_tutorials.h"
#include "content/level_ui_pictures.h"
#include "content/settings_panel.h"
#include "content/ui_look.h"
#include "core/coins/coin_balance.h"
#include "core/coins/collect_coins.h"
#include "core/coins/collect_coins_animation.h"
#include "core/coins/pick_up_path.h"
#include "core/feedback/crash_impact.h"
#include "core/feedback/end_game_vfx.h"
#include "core/feedback/feedback_as_ui.h"
#include "core/feedback/health_feedback.h"
#include "core/feedback/heart_row.h"
#include "core/feedback/loose_health_image.h"
#include "core/level/loose_level_panel.h"
#include "core/level/next_level_button.h"
#include "core/level/opening_fade.h"
#include "core/level/reset_timer.h"
#include "core/level/ui_manager.h"
#include "core/level/win_level_panel.h"
#include "platform/media/particle_system.h"
#include "platform/runtime.h"
#include "platform/services/joystick.h"
#include "platform/ui/ui_builders.h"
#include "platform/ui/ui_tweens.h"
#include "services/ads/ad_manager.h"
#include "services/haptics/haptics.h"
#include "services/settings/colour_safe_look.h"
#include "services/settings/level_pause.h"
#include "shared/object_pooling.h"
#include "shared/object_pooling_random_prefab.h"
#include "shared/rotator.h"
#include "shared/show_with_child.h"
#include "shared/texts/local_text.h"

namespace content {
namespace {

// Colours of the level UI: the game's one UI palette.
using texts::TextId;
using ui_look::kDim;
using ui_look::kGold;
using ui_look::kGreen;
using ui_look::kGreenDark;
using ui_look::kInk;
using ui_look::kOrange;
using ui_look::kOrangeDark;
using ui_look::kRed;
using ui_look::kWhite;

using ui_look::ButtonPicture;
using ui_look::CardPicture;

// The level UI's own pictures (level_ui_pictures.h).
using namespace level_ui_pictures;

platform::Template CoinTemplate() {
    return {"FlyingCoin", [](SceneObject* parent) {
                Image* coin = ui::MakeImage(parent, "FlyingCoin", CoinPicture(), ui::kCenter,
                                            ui::kCenter, {0, 0}, {72, 72});
                // Coins fly across the screen, so they must not catch touches meant for the
                // buttons beneath them.
                coin->raycastTarget = false;
                return coin->gameObject();
            }};
}

platform::Template HeartTemplate() {
    return {"Heart", [](SceneObject* parent) {
                platform::RectTransform* slot =
                    ui::MakeRect(parent, "Heart", ui::kLeft, ui::kLeft, {0, 0}, {84, 84});
                // Anchors 0 to 1 with no extra size make the picture fill its 84 unit slot, so the
                // slot can be placed in the row while the picture inside it is styled separately.
                Image* image = ui::MakeImage(slot, "HeartImage", HeartPicture(), Vec2(0), Vec2(1),
                                             {0, 0}, {0, 0});
                image->raycastTarget = false;
                HeartLook(image);
                return slot->gameObject();
            }};
}

platform::Template HealthDropTemplate() {
    return {"HealthDrop", [](SceneObject* parent) {
                platform::RectTransform* root = ui::MakeRect(parent, "HealthDrop", ui::kCenter,
                                                             ui::kCenter, {0, 0}, {320, 320});
                Image* heart = ui::MakeImage(root, "BigHeart", HeartPicture(), ui::kCenter,
                                             ui::kCenter, {0, 0}, {300, 300});
                heart->raycastTarget = false;
                HeartLook(heart);
                // Both numbers share the same centre and box on top of the heart and start empty;
                // LooseHealthImage is given them as the current and the next health value.
                Text* current = ui::MakeText(root, "CurrentHP", "", ui::kCenter, ui::kCenter,
                                             {0, 0}, {300, 160}, 120, kWhite);
                Text* next = ui::MakeText(root, "NextHP", "", ui::kCenter, ui::kCenter, {0, 0},
                                          {300, 160}, 120, kWhite);
                current->raycastTarget = next->raycastTarget = false;
                current->bold = next->bold = true;
                auto* anim = root->gameObject()->AddComponent<LooseHealthImage>();
                anim->currentHP_Text = current;
                anim->nextHP_Text = next;
                return root->gameObject();
            }};
}

// A burst of `count` particles between colours `a` and `b`; with colour-safe judgement a good
// move's burst (`good`) is bright stars and a bad move's dark crosses.
platform::Template BurstTemplate(const char* name, Vec4 a, Vec4 b, int count, bool good) {
    return {
        name, [name, a, b, count, good](SceneObject* parent) {
            SceneObject* o = Runtime::Get().CreateObject(name, parent);
            auto* ps = o->AddComponent<platform::ParticleSystem>();
            ps->main.duration = 0.4f;
            ps->main.loop = false;
            // No looping and no play on awake: a burst stays still after it is made until
            // something plays it, and then it fires once.
            ps->main.playOnAwake = false;
            ps->main.startLifetime = platform::MinMaxFloat(0.4f, 0.8f);
            ps->main.startSpeed = platform::MinMaxFloat(2.0f, 5.0f);
            ps->main.startSize = platform::MinMaxFloat(0.2f, 0.5f);
            ps->main.startColor = platform::MinMaxColor(a, b);
            // With no steady rate, all particles come from the single burst at time 0. The
            // emission lasts 0.4 s but a particle lives up to 0.8 s, so the effect is only over
            // when the last particle is gone.
            ps->emission.rateOverTime = 0;
            ps->emission.bursts = {{0, count}};
            ps->shape.shapeType = platform::ParticleShapeType::Sphere;
            ps->shape.radius = 0.3f;
            // The colours are captured by value because this function is kept after the template
            // has run, and it needs them to put the normal look back when colour-safe judgement is
            // turned off.
            o->AddComponent<ColourSafeLook>()->apply = [a, b, good](SceneObject& self, bool safe) {
                auto* p = self.GetComponent<platform::ParticleSystem>();
                if (!p) return;
                // Picture id 0 stands for the plain particle without a star or cross. It is set in
                // the normal look too, so switching back clears the earlier shape.
                p->pictureId = safe ? (good ? BurstStarPicture() : BurstCrossPicture()).id : 0;
                if (!safe)
                    p->main.startColor = platform::MinMaxColor(a, b);
                else if (good)
                    p->main.startColor = platform::MinMaxColor(kWhite, {1, 0.92f, 0.55f, 1});
                else
                    p->main.startColor =
                        platform::MinMaxColor({0.08f, 0.08f, 0.08f, 1}, {0.30f, 0.05f, 0.05f, 1});
            };
            return o;
        }};
}

platform::Template ConfettiTemplate() {
    return {"Confetti", [](SceneObject* parent) {
                SceneObject* o = Runtime::Get().CreateObject("Confetti", parent);
                auto* ps = o->AddComponent<platform::ParticleSystem>();
                ps->main.duration = 1.5f;
                ps->main.loop = false;
                ps->main.playOnAwake = false;
                ps->main.startLifetime = platform::MinMaxFloat(1.5f, 3.0f);
                // Fast particles in a 35 degree cone, pulled down by part of normal gravity, rise
                // and then rain down. All 120 start together and live at most 3 s, twice the
                // system's own duration.
                ps->main.startSpeed = platform::MinMaxFloat(6.0f, 12.0f);
                ps->main.startSize = platform::MinMaxFloat(0.2f, 0.4f);
                ps->main.startColor = platform::MinMaxColor(kRed, kGold);
                ps->main.gravityModifier = 0.6f;
                ps->emission.rateOverTime = 0;
                ps->emission.bursts = {{0, 120}};
                ps->shape.shapeType = platform::ParticleShapeType::Cone;
                ps->shape.angle = 35;
                return o;
            }};
}

platform::Template FloatingTextTemplate(const char* name, int fontSize) {
    // The text is made empty; whoever takes the object fills in words and colour. As with the
    // bursts, the name is a captured pointer and has to stay valid as long as the template.
    return {name, [name, fontSize](SceneObject* parent) {
                Text* t = ui::MakeText(parent, name, "", ui::kCenter, ui::kCenter, {0, 0},
                                       {600, 140}, fontSize, kWhite);
                t->bold = true;
                t->raycastTarget = false;
                return t->gameObject();
            }};
}

// Makes a button that leaves the level. The two flags tell the three uses apart: the rewarded
// button has both set, the plain reward only `reward`, and the way back to the farm neither. The
// fade image must already exist, because its pointer is stored in the button here.
NextLevelButton* MakeEndButton(platform::ui::ParentRef parent, const std::string& name,
                               Picture picture, Vec2 position, Vec2 size, const std::string& label,
                               Image* fade, bool rewarded, bool reward,
                               const LevelUIOptions& options) {
    platform::Button* button = ui::MakeButton(parent, name, picture, ui::kCenter, ui::kCenter,
                                              position, size, label, ui_look::kButtonSize);
    auto* next = button->gameObject()->AddComponent<NextLevelButton>();
    next->FadeImage = fade;
    next->isRewarded = rewarded;
    next->hasReward = reward;
    // The amounts are copied for the farm button as well; `hasReward` is what marks that button as
    // giving nothing.
    next->rewardCoins = options.rewardCoins;
    next->rewardMultiplier = options.rewardMultiplier;
    button->onClick.Subscribe(next, &NextLevelButton::OnLoadLevel);
    return next;
}

// Progress towards the objective between the two level numbers, and the ammunition and timer
// texts below them. The bar is short enough that the current level's badge clears the settings
// gear in the top-left corner (the canvas is always 1080 units wide).
void BuildTopBar(platform::Canvas* canvas, LevelUI& out, const LevelUIOptions& options) {
    UIManager* uim = out.ui;
    ui::SliderLook barLook;
    barLook.background = BarPicture();
    barLook.fillColor = kGreen;
    // The bar spans 250 units either side of the centre and the badges 235 to 345, so each badge
    // covers 15 units of the bar's end. On the 1080 wide canvas the left badge starts at 195,
    // while the gear ends at 165. Widening the bar or the badges uses up that gap of 30.
    out.progressBar = ui::MakeSlider(canvas, "ProgressBar", ui::kTop, ui::kTop, {0, -120},
                                     {500, 44}, platform::SliderDirection::LeftToRight, barLook);
    // The slider only displays progress; left interactable, the player could drag it.
    out.progressBar->interactable = false;
    Image* currentBadge = ui::MakeImage(canvas, "CurrentLevel", BadgePicture(), ui::kTop, ui::kTop,
                                        {-290, -120}, {110, 110});
    out.currentLevelText = ui::MakeText(currentBadge, "CurrentLevelText", "1", Vec2(0), Vec2(1),
                                        {0, 0}, {0, 0}, 52, kWhite);
    Image* nextBadge = ui::MakeImage(canvas, "NextLevel", BadgePicture(), ui::kTop, ui::kTop,
                                     {290, -120}, {110, 110});
    out.nextLevelText =
        ui::MakeText(nextBadge, "NextLevelText", "2", Vec2(0), Vec2(1), {0, 0}, {0, 0}, 52, kWhite);
    currentBadge->raycastTarget = nextBadge->raycastTarget = false;
    uim->currentLevelText = out.currentLevelText;
    uim->nextLevelText = out.nextLevelText;

    out.ammoText = ui::MakeText(canvas, "AmmoText", "", ui::kTopLeft, ui::kTopLeft, {150, -260},
                                {240, 90}, 64, kWhite);
    // The countdown on a dark chip under a "TIME" label, readable over any floor; the chip shows
    // while the number does.
    Image* timerChip = ui::MakeImage(canvas, "TimerChip", ui_look::ChipPicture(), ui::kTop,
                                     ui::kTop, {0, -250}, {300, 150});
    timerChip->type = platform::ImageType::Sliced;
    timerChip->raycastTarget = false;
    out.timerText = ui::MakeText(timerChip, "TimerText", "", ui::kBottom, ui::kBottom, {0, 8},
                                 {300, 100}, 84, kWhite);
    // The label is a child of the number, not of the chip, so it moves with the number.
    Text* timerLabel = ui::MakeText(out.timerText, "TimerLabel", "", ui::kTop, ui::kTop, {0, 40},
                                    {300, 40}, 30, kGold);
    texts::Show(timerLabel, TextId::HudTime);
    timerLabel->bold = true;
    timerLabel->raycastTarget = false;
    timerChip->gameObject()->AddComponent<ShowWithChild>()->child = out.timerText;
    // Either option adds the icon, and the crate wins when both are set.
    if (options.ammoPicture || options.ammoCrate) {
        // A seed (or a crate) on the counter's left, the count beside it.
        Image* seed = ui::MakeImage(out.ammoText, "AmmoIcon",
                                    options.ammoCrate ? CratePicture() : ui_look::SeedPicture(),
                                    ui::kLeft, ui::kLeft, {40, 0}, {80, 80});
        seed->preserveAspect = true;
        seed->raycastTarget = false;
        // The icon covers the left 80 units of the 240 wide text box. Aligning the count to the
        // right keeps it in the remaining 160 units, off the icon.
        out.ammoText->alignment = platform::TextAlignment::MiddleRight;
    }
    out.ammoText->bold = out.timerText->bold = true;
    out.ammoText->raycastTarget = out.timerText->raycastTarget = false;
    uim->ammoText = out.ammoText;
    uim->timerText = out.timerText;
}

// Hearts fill the row from the left; the health-drop animation is made beside the row.
void BuildHearts(platform::Canvas* canvas, LevelUI& out) {
    // The row starts with no width and has its pivot on its left edge, so that edge stays 60 units
    // from the screen's side however wide the row becomes.
    platform::RectTransform* row = ui::MakeRect(canvas, "HealthLayout", ui::kTopLeft, ui::kTopLeft,
                                                {60, -360}, {0, 84}, ui::kLeft);
    out.hearts = row->gameObject()->AddComponent<HealthFeedback>();
    // HealthFeedback gets templates, not hearts, so no heart exists yet after this function.
    out.hearts->HealthPrefab = HeartTemplate();
    out.hearts->looseHealthFeedbackPrefab = HealthDropTemplate();
    row->gameObject()->AddComponent<HeartRow>();
}

// The coin display, and the collect-coins display that flies coins to it.
void BuildCoins(platform::Canvas* canvas, LevelUI& out, const LevelUIOptions& options) {
    // Two separate parts are made here: the counter in the corner, and a stretched display over
    // the whole canvas that holds the "+N" chip and the flying coins. BuildLevelUI later lifts
    // only the second above the end panels.
    platform::RectTransform* coinRect =
        ui::MakeRect(canvas, "CoinDisplay", ui::kTopRight, ui::kTopRight, {-180, -260}, {300, 100});
    Image* cash = ui::MakeImage(coinRect, "CashImage", CoinPicture(), ui::kLeft, ui::kLeft, {50, 0},
                                {90, 90});
    Text* coinsText = ui::MakeText(coinRect, "CoinsText", "0", ui::kLeft, ui::kLeft, {190, 0},
                                   {200, 90}, 56, kWhite, platform::TextAlignment::MiddleLeft);
    cash->raycastTarget = coinsText->raycastTarget = false;
    coinsText->bold = true;
    out.coins = coinRect->gameObject()->AddComponent<CoinManager>();
    out.coins->cashImage = cash;

    platform::RectTransform* collect = ui::MakeStretched(canvas, "CollectCoinsDisplay");
    // "+N" on a dark chip, readable over the panel and the scene alike.
    Image* chip = ui::MakeImage(collect, "CollectChip", ui_look::ChipPicture(), ui::kCenter,
                                ui::kCenter, {0, 120}, {380, 150});
    chip->type = platform::ImageType::Sliced;
    chip->color = Vec4(1, 1, 1, 1);
    chip->raycastTarget = false;
    Text* plus = ui::MakeText(chip, "CollectText", "", Vec2(0), Vec2(1), {0, 0}, {0, 0}, 96, kGold);
    plus->bold = true;
    plus->raycastTarget = false;
    platform::RectTransform* flight = ui::MakeStretched(collect, "CoinFlight");
    platform::RectTransform* from =
        ui::MakeRect(flight, "FlightStart", ui::kCenter, ui::kCenter, {0, 0}, {10, 10});
    // The flight ends on the counter's coin picture. The counter is centred at -180 and 300 wide,
    // so its left edge is at -330; the picture sits 50 further right, at -280. Moving or resizing
    // the counter means changing this point by hand.
    platform::RectTransform* to =
        ui::MakeRect(flight, "FlightEnd", ui::kTopRight, ui::kTopRight, {-280, -260}, {10, 10});
    out.collectCoins = collect->gameObject()->AddComponent<CollectCoins>();
    auto* collectAnim = collect->gameObject()->AddComponent<CollectCoinsAnimation>();
    // This time has to stay longer than the whole flight. For 8 coins the last one starts at 0.1 +
    // 0.35 = 0.45 s and lands at 1.45 s; by the same sum more coins come close to 1.5 s but never
    // reach it.
    collectAnim->seconds = options.collectSeconds;
    collectAnim->amountText = plus;
    collectAnim->counter = coinRect->gameObject();
    out.coinFlight = flight->gameObject()->AddComponent<PickUpPath>();
    out.coinFlight->coin = CoinTemplate();
    // Coins are made under this stretched rectangle, next to the start and end points, so all of
    // them share one coordinate space.
    out.coinFlight->parent = flight->gameObject();
    out.coinFlight->pointStart = from;
    out.coinFlight->pointEnd = to;
    out.coinFlight->numberOfCoins = options.flyingCoins;
    collectAnim->flight = out.coinFlight;
    // Every coin lands (0.1 + 0.4 * 7/8 + 1 s) before the collection ends and credits them.
    out.coinFlight->TimeToStart = 0.1f;
    out.coinFlight->TimeSpwaning = 0.4f;
    out.coinFlight->SpawnDistance = 220;
    out.coinFlight->shift = 0;
    // Links the counter to the collection display; it can only be done here, after both exist.
    out.coins->collectCoins = out.collectCoins;
}

// The settings slot, the joystick and the play button.
void BuildControls(platform::Canvas* canvas, LevelUI& out) {
    UIManager* uim = out.ui;
    // Filled by the settings UI; the level UI hides it while an end panel shows.
    out.settingsSlot = ui::MakeButton(canvas, "SettingsButton", GearPicture(), ui::kTopLeft,
                                      ui::kTopLeft, {100, -110}, {130, 130})
                           ->gameObject();
    uim->SettingsButton = out.settingsSlot;
    // The settings panel builder is given the address of `backToFarmButton` to fill in. BuildPause
    // reads that pointer later, so controls have to be built before the pause.
    BuildSettingsPanel(out.settingsSlot->GetComponent<platform::Button>(), false,
                       &out.backToFarmButton);
    Runtime::Get().CreateObject("Haptics")->AddComponent<Haptics>();

    // The joystick takes touches over the full width and the lower 45 percent of the screen, which
    // is 864 units on a 1920 high canvas.
    out.joystick = platform::MakeFloatingJoystick(canvas, "Joystick", Vec2(0, 0), Vec2(1, 0.45f),
                                                  {0, 0}, {0, 0});

    // The button spans 270 to 450 units above the bottom edge, inside the joystick's area. It is
    // made after the joystick so that it lies above it and gets the tap; the other way round, the
    // joystick would cover it.
    platform::Button* play = ui::MakeButton(
        canvas, "PlayButton", ButtonPicture("LevelUI.Green", kGreen, kGreenDark), ui::kBottom,
        ui::kBottom, {0, 360}, {520, 180}, texts::Tr(TextId::HudPlay), 72);
    texts::Show(play->GetComponentInChildren<Text>(true), TextId::HudPlay);
    play->onClick.Subscribe(uim, &UIManager::PlayLevel);
    out.playButton = play;
    uim->playButton = play->gameObject();
}

// The pause: a dim over the level while the settings panel is open (the settings button and its
// panel move above it; tapping the dim closes the panel, which plays on), and the panel's way back
// to the farm.
void BuildPause(platform::Canvas* canvas, LevelUI& out) {
    // A button without a picture, stretched over the canvas. Being a button, it takes the taps
    // that would otherwise reach the level UI below it, and turns them into closing the panel.
    platform::Button* dim =
        ui::MakeButton(canvas, "PauseDim", Picture{}, Vec2(0), Vec2(1), {0, 0}, {0, 0});
    dim->GetComponent<Image>()->color = kDim;
    // In the bottom right corner: clear of the panel (which reaches down the left side) on tall
    // and on wide screens.
    Text* paused =
        ui::MakeText(dim, "PausedText", "", ui::kBottomRight, ui::kBottomRight, {-230, 260},
                     {380, 100}, ui_look::kTitleSize, kWhite, platform::TextAlignment::MiddleRight);
    paused->bold = true;
    // Taps on the words must fall through to the dim, or touching the text would not close the
    // pause.
    paused->raycastTarget = false;
    texts::Show(paused, TextId::PausePaused);
    Text* playOn =
        ui::MakeText(dim, "PlayOnText", "", ui::kBottomRight, ui::kBottomRight, {-230, 180},
                     {380, 70}, ui_look::kBodySize, kWhite, platform::TextAlignment::MiddleRight);
    playOn->raycastTarget = false;
    texts::Show(playOn, TextId::PausePlayOn);
    // The dim was made after the settings button and would cover it and its panel. Moving the
    // button last puts it above the dim; the fade and end panels are built later and so still lie
    // above the button.
    out.settingsSlot->transform().SetAsLastSibling();

    out.pause = canvas->gameObject()->AddComponent<LevelPause>();
    out.pause->pauseDim = dim->gameObject();
    dim->onClick.Subscribe(out.pause, &LevelPause::ClosePausePanel);
    // The pointer stays null if the settings panel made no such button, and then there is nothing
    // to connect.
    if (out.backToFarmButton)
        out.backToFarmButton->onClick.Subscribe(out.pause, &LevelPause::ReturnToFarm);
}

// The full-screen fade, above everything else of the level (made before the panels so their
// buttons can hold it, placed last by BuildLevelUI). Opaque at the level's start, clearing over
// its first second.
void BuildFade(platform::Canvas* canvas, LevelUI& out) {
    Image* fade = ui::MakeImage(canvas, "FadeImage", Picture{}, Vec2(0), Vec2(1), {0, 0}, {0, 0},
                                Vec4(0, 0, 0, 1));
    // The opening uses the same length as the end buttons' fade, so entering and leaving a level
    // take equally long. The same image also serves the pause's way back to the farm.
    fade->gameObject()->AddComponent<OpeningFade>()->seconds = NextLevelButton::kFadeSeconds;
    out.fadeImage = fade;
}

// The win panel: objective icon, progress slider, level line, the rewarded and the plain reward.
void BuildWinPanel(platform::Canvas* canvas, LevelUI& out, const LevelUIOptions& options) {
    Image* winDim =
        ui::MakeImage(canvas, "WinLevelPanel", Picture{}, Vec2(0), Vec2(1), {0, 0}, {0, 0}, kDim);
    out.winPanel = winDim->gameObject()->AddComponent<WinLevelPanel>();
    // The card must stay the first child of the dim: BuildEffects fetches it as child 0 to keep
    // the win text clear of it. Anything added to the dim belongs after this line.
    Image* winCard = ui::MakeImage(winDim, "Card", CardPicture(), ui::kCenter, ui::kCenter, {0, 80},
                                   {860, 1000});
    winCard->type = platform::ImageType::Sliced;
    Text* winTitle =
        ui::MakeText(winCard, "Title", "", ui::kTop, ui::kTop, {0, -110}, {760, 110}, 64, kInk);
    winTitle->bold = true;
    texts::Show(winTitle, TextId::WinTitle);
    // The icon has no picture yet; the win panel holds it as `ObjectiveSprite`.
    Image* icon = ui::MakeImage(winCard, "ObjectiveIcon", Picture{}, ui::kTop, ui::kTop, {0, -300},
                                {220, 220});
    ui::SliderLook progressLook;
    progressLook.background = BarPicture();
    progressLook.fillColor = kOrange;
    platform::Slider* progress =
        ui::MakeSlider(winCard, "ProgressSlider", ui::kCenter, ui::kCenter, {0, 20}, {620, 56},
                       platform::SliderDirection::LeftToRight, progressLook);
    progress->interactable = false;
    ui::MakeText(progress, "ProgressText", "", Vec2(0), Vec2(1), {0, 0}, {0, 0}, 40, kWhite)
        ->raycastTarget = false;
    Text* winLine = ui::MakeText(winCard, "WinText", "", ui::kCenter, ui::kCenter, {0, -90},
                                 {700, 90}, 56, kInk);
    out.winPanel->ObjectiveSprite = icon;
    // The win panel is given the image inside the slider's fill, not the slider, so it works on
    // that image directly.
    out.winPanel->sliderFill = progress->fillRect()->gameObject()->GetComponent<Image>();
    out.winPanel->winText = winLine;
    // The three end buttons take `out.fadeImage` by value, so BuildFade has to run before either
    // end panel is built.
    out.rewardedButton = MakeEndButton(
        winCard, "RewardedButton", ButtonPicture("LevelUI.Orange", kOrange, kOrangeDark), {0, -250},
        {560, 170}, "x3", out.fadeImage, true, true, options);
    out.noThanksButton =
        MakeEndButton(winCard, "NoThanksButton", Picture{}, {0, -420}, {460, 100},
                      texts::Tr(TextId::WinNoThanks), out.fadeImage, false, true, options);
    // Alpha 0 hides the button's background and leaves only its words visible, while the 460 by
    // 100 image remains as the area to tap.
    out.noThanksButton->GetComponent<Image>()->color = Vec4(1, 1, 1, 0);
    // The label now stands on the light card with no button behind it, so it takes the dark ink
    // that the card's other texts use.
    out.noThanksButton->GetComponentInChildren<Text>(true)->color = kInk;
    texts::Show(out.noThanksButton->GetComponentInChildren<Text>(true), TextId::WinNoThanks);
    out.winPanel->NoThanksButton = out.noThanksButton->GetComponent<platform::Button>();
}

// The loss panel's middle: why the level was lost, a line under the title and a picture inside
// the (still empty) countdown ring.
void BuildLossReason(Image* card, LevelUI& out, const LevelUIOptions& options) {
    Text* line =
        ui::MakeText(card, "LossReason", "", ui::kTop, ui::kTop, {0, -210}, {760, 80}, 48, kRed);
    line->bold = true;
    line->raycastTarget = false;
    // The picture has the ring's centre, (0, 60), and is 170 wide in a ring of 240, which leaves
    // 35 units on each side. It is a child of the card and not of the ring, so it stays upright
    // when the ring turns.
    Image* picture = ui::MakeImage(card, "LossPicture", Picture{}, ui::kCenter, ui::kCenter,
                                   {0, 60}, {170, 170});
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    LooseLevelPanel* panel = out.loosePanel;
    panel->reasonText = line;
    panel->reasonImage = picture;
    // The enum value is used as the index, so `reasons` needs an entry for every LossReason. A new
    // reason also needs its own line below, or its text and picture stay unset.
    auto at = [&](LossReason why) -> LooseLevelPanel::Reason& {
        return panel->reasons[static_cast<size_t>(why)];
    };
    // The entries hold text keys, not translated words. `goodsLossLine` goes into the same field
    // and therefore has to be a key as well.
    at(LossReason::hearts) = {std::string(texts::Key(TextId::LossOutOfHearts)),
                              BrokenHeartPicture()};
    // Only this reason depends on the level: the options give its line and choose between the seed
    // and the crate.
    at(LossReason::goods) = {options.goodsLossLine,
                             options.goodsAreSeeds ? ui_look::SeedPicture() : CratePicture()};
    at(LossReason::time) = {std::string(texts::Key(TextId::LossOutOfTime)), ClockPicture()};
    at(LossReason::obstacle) = {std::string(texts::Key(TextId::LossCrashed)), CrashPicture()};
}

// The loss panel: the retry button with its countdown ring, and the way back to the farm.
void BuildLoosePanel(platform::Canvas* canvas, LevelUI& out, const LevelUIOptions& options) {
    Image* looseDim =
        ui::MakeImage(canvas, "LooseLevelPanel", Picture{}, Vec2(0), Vec2(1), {0, 0}, {0, 0}, kDim);
    out.loosePanel = looseDim->gameObject()->AddComponent<LooseLevelPanel>();
    Image* looseCard = ui::MakeImage(looseDim, "Card", CardPicture(), ui::kCenter, ui::kCenter,
                                     {0, 80}, {860, 860});
    looseCard->type = platform::ImageType::Sliced;
    Text* looseTitle =
        ui::MakeText(looseCard, "Title", "", ui::kTop, ui::kTop, {0, -110}, {760, 110}, 64, kInk);
    looseTitle->bold = true;
    texts::Show(looseTitle, TextId::LossTitle);
    // The card's middle is tightly stacked: the ring reaches down to -60, the retry button covers
    // -85 to -235 and the farm button -260 to -390, with 25 units between them. Enlarging one
    // means moving the others.
    platform::RectTransform* countdown =
        ui::MakeRect(looseCard, "RetryCountdown", ui::kCenter, ui::kCenter, {0, 60}, {240, 240});
    Image* ringFill = ui::MakeImage(countdown, "CountdownFill", RingPicture(), Vec2(0), Vec2(1),
                                    {0, 0}, {0, 0}, kGreen);
    ringFill->type = platform::ImageType::Filled;
    ringFill->fillMethod = platform::FillMethod::Radial360;
    ringFill->fillOrigin = platform::FillOrigin::RadialTop;
    // The ring is a radial fill that begins at the top; an amount of 0 leaves it invisible until
    // the countdown runs.
    ringFill->SetFillAmount(0);
    ringFill->raycastTarget = false;
    out.retryCountdown = countdown->gameObject()->AddComponent<ResetTimer>();
    out.retryCountdown->timerTime = options.retrySeconds;
    // The rotation is set on the countdown's parent rectangle, so the ring image turns along with
    // it. The negative z value means clockwise on the screen.
    countdown->gameObject()->AddComponent<Rotator>()->rot = Vec3(0, 0, -360);
    platform::Button* retry = ui::MakeButton(
        looseCard, "RetryButton", ButtonPicture("LevelUI.Green", kGreen, kGreenDark), ui::kCenter,
        ui::kCenter, {0, -160}, {460, 150}, texts::Tr(TextId::LossRetry), 60);
    texts::Show(retry->GetComponentInChildren<Text>(true), TextId::LossRetry);
    ui::MakeImage(retry, "Arrow", ArrowPicture(), ui::kLeft, ui::kLeft, {70, 0}, {70, 70})
        ->raycastTarget = false;
    // Retry does not reload the level itself: the tap goes to the loss panel, which starts the
    // countdown.
    retry->onClick.Subscribe(out.loosePanel, &LooseLevelPanel::StartResetTimer);
    out.retryButton = retry;
    // Called after the ring is made, so the reason's picture is a later sibling and lies above the
    // ring.
    BuildLossReason(looseCard, out, options);
    out.homeButton = MakeEndButton(
        looseCard, "HomeButton", ButtonPicture("LevelUI.Orange", kOrange, kOrangeDark), {0, -325},
        {400, 130}, texts::Tr(TextId::LossFarm), out.fadeImage, false, false, options);
    texts::Show(out.homeButton->GetComponentInChildren<Text>(true), TextId::LossFarm);
}

// Good and bad moves: bursts in front of the camera, praise texts under the feedback panel;
// confetti and a win text for a won level.
void BuildEffects(platform::Canvas* canvas, LevelUI& out, const LevelUIOptions& options) {
    // Needs the feedback panel and the win panel to exist already, so BuildLevelUI calls it after
    // them. The effect objects are made outside the canvas; only the praise texts go on it.
    Runtime& rt = Runtime::Get();
    SceneObject* effects = rt.CreateObject("LevelEffects");
    auto* hitPool =
        rt.CreateObject("HitBursts", effects)->AddComponent<ObjectPoolingRandomPrefab>();
    // Two colours of the same burst let the pool vary what a good move shows. Both pass `good` as
    // true, so in the colour-safe look both become stars.
    hitPool->ObjectPrefabs = {BurstTemplate("HitBurstGold", kGold, kWhite, 24, true),
                              BurstTemplate("HitBurstGreen", kGreen, kWhite, 24, true)};
    hitPool->amountToPool = 6;
    auto* failPool =
        rt.CreateObject("FailBursts", effects)->AddComponent<ObjectPoolingRandomPrefab>();
    failPool->ObjectPrefabs = {BurstTemplate("FailBurst", {0.4f, 0.4f, 0.4f, 1}, kRed, 18, false)};
    failPool->amountToPool = 4;
    platform::RectTransform* texts = ui::MakeStretched(canvas, "PraiseTexts");
    // A new child lands at the end, here even above the fade, which was already moved last.
    // Putting the texts directly after the feedback panel keeps them under the coins, the controls
    // and the end panels.
    texts->transform().SetSiblingIndex(out.feedbackPanel->transform().GetSiblingIndex() + 1);
    auto* textPool = texts->gameObject()->AddComponent<ObjectPooling>();
    textPool->ObjectPrefab = FloatingTextTemplate("PraiseText", 84);
    textPool->amountToPool = 4;

    out.feedback = effects->AddComponent<FeedbackAsUI>();
    out.feedback->hitTexts = options.praiseTexts;
    out.feedback->hitTextsColor = {kGold, kGreen, kOrange, kWhite};
    out.feedback->hitPool = hitPool;
    out.feedback->failPool = failPool;
    out.feedback->textPool = textPool;

    // A crash: a burst of dust and splinters at the player, the camera jolted, a heavy haptic.
    auto* crash = effects->AddComponent<CrashImpact>();
    // The crash burst is a prefab of its own and not part of the fail pool. It passes `good` as
    // false, so the colour-safe look turns its orange and gold into dark crosses.
    crash->burstPrefab = BurstTemplate("CrashBurst", kOrange, kGold, 48, false);
    crash->burstScale = 4.0f;

    out.winEffects = effects->AddComponent<EndGameVFX>();
    out.winEffects->WinConfetiPrefab = ConfettiTemplate();
    out.winEffects->WinTextPrefab = FloatingTextTemplate("WinText", 110);
    out.winEffects->winTexts = options.winTexts;
    out.winEffects->winTextsColors = {kGold, kWhite};
    // The card is the win panel's first child: the win text keeps out of it.
    if (SceneObject* card =
            out.winPanel ? out.winPanel->gameObject()->transform().GetChildObject(0) : nullptr)
        out.winEffects->panelCard = card->GetComponent<platform::RectTransform>();
}
}  // namespace

LevelUI BuildLevelUI(const LevelUIOptions& options) {
    // Lives until the function returns, so it spans the creation and wiring of every object below.
    platform::BuildScope scope;
    LevelUI out;

    platform::Canvas* canvas = ui::MakeCanvas("LevelUI", 10);
    canvas->referenceResolution = Vec2(1080, 1920);
    // Matching the width alone keeps the canvas 1080 units wide and lets its height follow the
    // screen. A 1440 by 2960 screen gives a scale of 1.33 and a canvas 2220 high, so sideways
    // distances are fixed while vertical room varies.
    canvas->matchWidthOrHeight = 0;
    out.canvas = canvas;
    out.ui = canvas->gameObject()->AddComponent<UIManager>();
    out.ui->UseJoystick = options.useJoystick;

    // The level tutorial's hints go below this slot (shown before play, hidden by play).
    out.tutorialSlot = ui::MakeStretched(canvas, "TutorialSlot")->gameObject();
    out.tutorial = AddLevelTutorials(out.tutorialSlot);

    BuildTopBar(canvas, out, options);
    BuildHearts(canvas, out);
    // Made before the coins, controls and panels so that it lies below them; the praise texts
    // later take the place right above it.
    out.feedbackPanel = ui::MakeStretched(canvas, "FeedbackPanel")->gameObject();
    out.ui->feedbackPanel = out.feedbackPanel;
    BuildCoins(canvas, out, options);
    BuildControls(canvas, out);
    BuildPause(canvas, out);
    BuildFade(canvas, out);
    // The pause is built before the fade, so its pointer to the fade can only be set now.
    out.pause->FadeImage = out.fadeImage;
    BuildWinPanel(canvas, out, options);
    BuildLoosePanel(canvas, out, options);
    // The reward's collection plays above the panels.
    out.collectCoins->transform().SetAsLastSibling();
    // This has to come after the collection display was moved last, because the final move wins.
    // In the opposite order the chip and coins would stay visible over a black screen.
    out.fadeImage->transform().SetAsLastSibling();

    if (options.withAds)
        out.ads = Runtime::Get().CreateObject("AdManager")->AddComponent<AdManager>();
    // Without effects, the feedback, crash and win effects are not made at all, and this function
    // leaves their fields in the result unset.
    if (options.withEffects) BuildEffects(canvas, out, options);
    return out;
}

}  // namespace content
