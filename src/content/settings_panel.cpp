/*
 * Builds the settings panel that hangs from a settings button and paints its pictures in code.
 * BuildSettingsPanel places the title and version, takes strips from the top down through
 * PanelRows, fixes the promotion and the report button to the foot, then sizes the panel to what
 * was taken, so rows must be placed before the height is asked for. A press on a switch goes from
 * its button to SettingsButtonSlider, which shares the object with the component that kSwitches
 * names. The promotion's frames travel as picture ids from PromoClip through the video player to
 * VideoScreen.
 */
#include "content/settings_panel.h"

#include <string>
#include <vector>

#include "app/version.h"
#include "content/content_kit.h"
#include "content/ui_look.h"
#include "platform/media/video_player.h"
#include "platform/services/problem_report.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "services/promo/play_more_games.h"
#include "services/settings/language_switch.h"
#include "services/settings/settings_ui.h"
#include "shared/player_choices.h"
#include "shared/texts/local_text.h"

namespace content {
namespace {
using platform::VideoClip;
using platform::VideoClipHandle;
using platform::VideoClips;
using texts::TextId;

constexpr Vec4 kPanel{1.0f, 0.96f, 0.86f, 0.97f};
constexpr Vec4 kEdge{0.55f, 0.36f, 0.20f, 1};
constexpr Vec4 kInk{0.22f, 0.16f, 0.10f, 1};
// Not just switch colours: kOn also tints the language button and kOff the report button, so a
// change here shows there too.
constexpr Vec4 kOn{0.36f, 0.72f, 0.28f, 1};
constexpr Vec4 kOff{0.62f, 0.60f, 0.58f, 1};

Picture PanelPicture() {
    return CachedPicture(
        "Settings.Panel",
        [] {
            Bitmap b(96, 96);
            // The slicing border of 28 has to enclose both curved corners: the outer curve ends at
            // 1 + 24 = 25 and the inner at 6 + 20 = 26, so stretching touches straight edges
            // alone.
            b.Fill(Shape::RoundedRect({1, 1}, {95, 95}, 24), Paint::Solid(kEdge));
            b.Fill(Shape::RoundedRect({6, 6}, {90, 90}, 20), Paint::Solid(kPanel));
            return b;
        },
        Vec4(28));
}

Picture TrackPicture() {
    return CachedPicture(
        "Settings.Track",
        [] {
            Bitmap b(96, 48);
            // White, so that the tint of the image using it decides the colour: one picture serves
            // the switch's off and on tracks and the language and report buttons. The curve ends
            // at 1 + 23 = 24, exactly the slicing border.
            b.Fill(Shape::RoundedRect({1, 1}, {95, 47}, 23), Paint::Solid(Vec4(1)));
            return b;
        },
        Vec4(24, 24, 24, 24));
}

// The name and the mark colour belong together: a knob with another mark needs a name of its own,
// as the on and off knobs have.
Picture KnobPicture(const char* name, const Vec4& mark) {
    return CachedPicture(name, [&] {
        Bitmap b(64, 64);
        b.Fill(Shape::Circle({32, 32}, 30), Paint::Solid(Vec4(0.3f, 0.3f, 0.3f, 0.35f)));
        // Set one pixel higher than the grey disc below it, so the rim shows 2 pixels at the top
        // and 4 at the bottom and reads as a soft shadow.
        b.Fill(Shape::Circle({32, 33}, 27), Paint::Radial({26, 40}, 30, Vec4(1), Vec4(0.9f)));
        b.Fill(Shape::Circle({32, 33}, 9), Paint::Solid(mark));
        return b;
    });
}

Picture GearPicture() {
    return CachedPicture("Settings.Gear", [] {
        Bitmap b(96, 96);
        const Vec4 steel(0.85f, 0.85f, 0.88f, 1);
        b.Fill(Shape::Star({48, 48}, 44, 34, 8), Paint::Solid(steel));
        // Fills the star's notches up to its inner radius of 34, leaving the tips between 34 and
        // 44 as the gear's teeth.
        b.Fill(Shape::Circle({48, 48}, 34), Paint::Solid(steel));
        b.Fill(Shape::Circle({48, 48}, 14), Paint::Solid(Vec4(0.35f, 0.35f, 0.40f, 1)));
        return b;
    });
}

// The promotional clip: a red tractor crossing a sunny field, twelve frames at 8 a second.
VideoClipHandle PromoClip() {
    // A panel built later finds the clip already registered and shares it instead of adding it
    // again.
    if (VideoClipHandle h = VideoClips::Find("Settings.Promo")) return h;
    constexpr int kFrames = 12;
    VideoClip clip;
    clip.name = "Settings.Promo";
    clip.frameRate = 8;
    for (int f = 0; f < kFrames; ++f) {
        // The frame number keeps the twelve pictures apart; under one shared name they could not
        // be told from each other.
        const std::string name = "Settings.Promo" + std::to_string(f);
        Picture p = CachedPicture(name, [f] {
            Bitmap b(192, 96, Vec4(0.55f, 0.8f, 0.97f, 1));
            b.Fill(Shape::Circle({160, 76}, 12), Paint::Solid(Vec4(1, 0.88f, 0.3f, 1)));
            b.Fill(Shape::Ellipse({60, 10}, {110, 40}), Paint::Solid(Vec4(0.45f, 0.75f, 0.35f, 1)));
            b.Fill(Shape::Ellipse({170, 6}, {90, 32}), Paint::Solid(Vec4(0.38f, 0.68f, 0.3f, 1)));
            // The tractor moves 13 pixels a frame, from x = 16 to 16 + 13 * 11 = 159, where its
            // 34-pixel body reaches 193, the right edge of the 192-pixel picture. One crossing
            // lasts 12 / 8 = 1.5 seconds.
            const float x = 16.0f + 13.0f * static_cast<float>(f);
            // Odd frames lift the body and cab by a pixel while the wheels stay at their height,
            // which gives the jolting ride.
            const float bob = (f % 2) ? 1.0f : 0.0f;
            b.Fill(Shape::Rect({x, 22 + bob}, {x + 34, 40 + bob}),
                   Paint::Solid(Vec4(0.85f, 0.2f, 0.15f, 1)));
            b.Fill(Shape::Rect({x + 18, 40 + bob}, {x + 32, 54 + bob}),
                   Paint::Solid(Vec4(0.85f, 0.2f, 0.15f, 1)));
            b.Fill(Shape::Circle({x + 8, 22}, 9), Paint::Solid(Vec4(0.15f, 0.15f, 0.15f, 1)));
            b.Fill(Shape::Circle({x + 30, 20}, 6), Paint::Solid(Vec4(0.15f, 0.15f, 0.15f, 1)));
            return b;
        });
        clip.frames.push_back(static_cast<int>(p.id));
    }
    return VideoClips::Add(std::move(clip));
}

// Shows the video player's current frame on the image of its object.
class VideoScreen : public platform::Component {
  protected:
    // Needs the player and the image on its own object and does nothing while either is absent. An
    // id of 0 counts as no frame, so the picture already on the image stays.
    void OnUpdate() override {
        auto* player = GetComponent<platform::VideoPlayer>();
        auto* image = GetComponent<Image>();
        if (!player || !image) return;
        if (int id = player->currentPicture()) image->picture = Picture{static_cast<uint32_t>(id)};
    }
};

// The panel's switch rows, top to bottom: label, switch object name, switch name (the key of the
// stored choice) and what the switch does. The labels are the player-facing texts of the panel.
struct SwitchSpec {
    texts::TextId label;
    const char* switchName;
    const char* nameID;
    void (*addEffect)(SceneObject*);
};
// Makes a plain function out of a component type, so that a row of kSwitches can say which
// component its switch gets.
template <class Effect>
void Add(SceneObject* o) {
    o->AddComponent<Effect>();
}
// The order here is the order on the panel. A further row needs no layout change: it takes 90 + 6
// = 96 units and the panel grows by as much.
const SwitchSpec kSwitches[] = {
    {TextId::SettingsMusic, "MusicSwitch", PlayerChoices::kMusic, &Add<Settings_Music>},
    {TextId::SettingsSounds, "SoundsSwitch", PlayerChoices::kSounds, &Add<Settings_Sounds>},
    {TextId::SettingsVibration, "HapticsSwitch", PlayerChoices::kHaptics, &Add<Settings_Haptics>},
    {TextId::SettingsLargerText, "LargerTextSwitch", PlayerChoices::kLargerText,
     &Add<Settings_LargerText>},
    {TextId::SettingsReducedMotion, "ReducedMotionSwitch", PlayerChoices::kReducedMotion,
     &Add<Settings_StoredChoice>},
    {TextId::SettingsColourSafe, "ColourSafeSwitch", PlayerChoices::kColourSafe,
     &Add<Settings_StoredChoice>},
};

constexpr float kPanelWidth = 660;
constexpr float kRowWidth = 600;
constexpr float kRowHeight = 90;
constexpr float kRowGap = 6;
constexpr float kFingerHeight = 120;  // a button a finger presses surely
constexpr float kPromoHeight = 220;
// With its margin of 30 the promotion ends at 370 of the panel's 660, just where the 260-wide
// report line, 30 from the right edge, begins. Widening either makes them overlap.
constexpr float kPromoWidth = 340;

// Lays the panel out from the top down: each Row takes the next strip of the given height, and
// Height() is what the panel needs for everything placed so far plus a bottom part of
// `bottomHeight`.
class PanelRows {
  public:
    explicit PanelRows(float top) : y_(top) {}
    // The centre's offset from the panel's top edge of a new strip `height` tall.
    float Row(float height) {
        // Offsets run downwards as negative numbers. Starting from -140, a strip of 90 has its
        // centre at -185 and the next strip starts at -236.
        const float centre = y_ - height * 0.5f;
        y_ -= height + kRowGap;
        return centre;
    }
    // Turns the negative offset into a length. The gap after the last strip is included.
    float Height(float bottomHeight) const { return -y_ + bottomHeight; }

  private:
    // Top edge of the next free strip, measured from the panel's top edge.
    float y_;
};

// Builds one switch: a button that takes the press, with a slider and a knob over it that merely
// show the state. `y` is the row's centre, as PanelRows::Row gives it.
void SwitchRow(SceneObject* panel, float y, const SwitchSpec& spec) {
    SceneObject* line = ui::MakeRect(panel, std::string(spec.nameID) + "Row", ui::kTop, ui::kTop,
                                     {0, y}, {kRowWidth, kRowHeight})
                            ->gameObject();
    // Spans 20 to 410 of the row's 600, and the switch spans 420 to 590, so a longer label has 10
    // units to spare before it meets the switch.
    Text* label = ui::MakeText(line, "Label", "", ui::kLeft, ui::kLeft, {20 + 195, 0}, {390, 90},
                               44, kInk, platform::TextAlignment::MiddleLeft);
    label->raycastTarget = false;
    texts::Show(label, spec.label);
    Button* button = ui::MakeButton(line, spec.switchName, Picture{}, ui::kRight, ui::kRight,
                                    {-95, 0}, {170, 80});
    // Made transparent rather than removed: the slider's images and the knob are all taken out of
    // raycasts below, so this image is what a press can land on.
    button->GetComponent<Image>()->color = Vec4(1, 1, 1, 0);  // the slider shows the switch

    ui::SliderLook look;
    look.background = TrackPicture();
    look.backgroundColor = kOff;
    look.fill = TrackPicture();
    look.fillColor = kOn;
    platform::Slider* slider = ui::MakeSlider(button, "Slider", Vec2(0), Vec2(1), {0, 0}, {0, 0},
                                              platform::SliderDirection::LeftToRight, look);
    // The slider is a display here; if it could be dragged, it would move without going through
    // SettingsButtonSlider.
    slider->interactable = false;
    slider->SetValue(1);
    for (Image* i : slider->GetComponentsInChildren<Image>(true)) i->raycastTarget = false;
    if (auto* own = slider->GetComponent<Image>()) own->raycastTarget = false;
    // Slicing keeps the track's round ends round when it is stretched to the switch's 170 by 80.
    // Images without a picture have nothing to slice and are left alone.
    for (Image* i : slider->GetComponentsInChildren<Image>(true))
        if (i->picture) i->type = platform::ImageType::Sliced;

    // Starts in the right half with the on picture, matching the slider's starting value of 1. The
    // anchors give it 76.5 by 70.4 units, so without preserveAspect the round knob would be drawn
    // slightly oval.
    Image* knob = ui::MakeImage(button, "Knob", KnobPicture("Settings.KnobOn", kOn), {0.5f, 0.06f},
                                {0.95f, 0.94f}, {0, 0}, {0, 0});
    knob->raycastTarget = false;
    knob->preserveAspect = true;

    auto* sw = button->gameObject()->AddComponent<SettingsButtonSlider>();
    // The key of the stored choice, so two rows must not share one.
    sw->_nameID = spec.nameID;
    sw->check = knob;
    sw->onSprite = KnobPicture("Settings.KnobOn", kOn);
    sw->offSprite = KnobPicture("Settings.KnobOff", kOff);
    spec.addEffect(button->gameObject());
    button->onClick.Subscribe(sw, &SettingsButtonSlider::DoFillOrEmpty);
}
// The language row: its label, and a button naming the language that moves on to the next.
void LanguageRow(SceneObject* panel, float y) {
    SceneObject* line =
        ui::MakeRect(panel, "LanguageRow", ui::kTop, ui::kTop, {0, y}, {kRowWidth, kFingerHeight})
            ->gameObject();
    Text* label = ui::MakeText(line, "Label", "", ui::kLeft, ui::kLeft, {20 + 150, 0}, {300, 90},
                               44, kInk, platform::TextAlignment::MiddleLeft);
    label->raycastTarget = false;
    texts::Show(label, TextId::SettingsLanguage);
    // The blank text gives the button a Text child, which is looked up below as the label that
    // LanguageSwitch writes to.
    Button* button = ui::MakeButton(line, "LanguageSwitch", TrackPicture(), ui::kRight, ui::kRight,
                                    {-130, 0}, {250, kFingerHeight}, " ", 36, Vec4(1));
    button->GetComponent<Image>()->color = kOn;
    button->GetComponent<Image>()->type = platform::ImageType::Sliced;
    auto* language = button->gameObject()->AddComponent<LanguageSwitch>();
    language->label = button->GetComponentInChildren<Text>(true);
    button->onClick.Subscribe(language, &LanguageSwitch::Next);
}

// "Report a problem": a press makes a report (see platform/services/problem_report.h) and the
// line under the button says where it went.
class ReportProblemButton : public platform::Component {
  public:
    // The line under the button, set by ReportButton. Once it is gone, a press makes no report, as
    // there would be nowhere to say what became of it.
    platform::Handle<platform::Text> status;
    void Report() {
        platform::Text* t = status.get();
        if (!t) return;
        if (!platform::ProblemReport::available()) {
            texts::Show(t, TextId::ReportUnavailable);
            return;
        }
        // An earlier press may have tied the line to ReportUnavailable; it is untied first so that
        // a change of language does not write over the sentence set next.
        texts::Unfollow(t);
        t->text = platform::ProblemReport::Make();  // the front end's sentence, in the language
    }
};

// Beside the promotion at the panel's foot: the button, and the line under it.
void ReportButton(SceneObject* panel) {
    Button* button = ui::MakeButton(panel, "ReportProblemButton", TrackPicture(), ui::kBottomRight,
                                    ui::kBottomRight, {-30 - 120, 84 + 60}, {240, 120});
    button->GetComponent<Image>()->color = kOff;
    button->GetComponent<Image>()->type = platform::ImageType::Sliced;
    // Stretched over the button and 24 by 12 smaller, so the text keeps 12 units from the sides
    // and 6 from the top and bottom.
    Text* label =
        ui::MakeText(button, "Label", "", Vec2(0), Vec2(1), {0, 0}, {-24, -12}, 30, Vec4(1));
    label->raycastTarget = false;
    texts::Show(label, TextId::SettingsReport);
    // Empty until the first press. It fills heights 20 to 80 from the panel's foot, just under the
    // button, which starts at 84.
    Text* status = ui::MakeText(panel, "ReportStatus", "", ui::kBottomRight, ui::kBottomRight,
                                {-30 - 130, 50}, {260, 60}, 22, kInk);
    status->raycastTarget = false;
    auto* report = button->gameObject()->AddComponent<ReportProblemButton>();
    report->status = status;
    button->onClick.Subscribe(report, &ReportProblemButton::Report);
}
}  // namespace

SettingsUI* BuildSettingsPanel(Button* button, bool opensLeft, Button** backToFarm) {
    // Without a button nothing is built and `*backToFarm` is not written, so the caller should set
    // it beforehand if it means to test it.
    if (!button) return nullptr;
    // Lives until the function returns, so the components added below, and the fields set on them
    // afterwards, all fall within it.
    platform::BuildScope scope;
    auto* settings = button->gameObject()->AddComponent<SettingsUI>();
    // Below the button, reaching right from its left edge (or left from its right edge); the
    // height follows the rows.
    const Vec2 corner = opensLeft ? ui::kBottomRight : ui::kBottomLeft;
    // The height of 100 is provisional. The contents hang from the panel's top or bottom edge, so
    // they keep their places when the real height is set at the end.
    Image* panel = ui::MakeImage(button, "SettingsPanel", PanelPicture(), corner, corner, {0, 0},
                                 {kPanelWidth, 100});
    panel->type = platform::ImageType::Sliced;
    settings->SettingsPanel = panel->gameObject();
    Text* title =
        ui::MakeText(panel, "Title", "", ui::kTop, ui::kTop, {0, -60}, {500, 80}, 56, kInk);
    title->bold = true;
    texts::Show(title, TextId::SettingsTitle);
    Text* version = ui::MakeText(panel, "Version", "", ui::kTop, ui::kTop, {0, -122}, {400, 36}, 26,
                                 Vec4(kInk.x, kInk.y, kInk.z, 0.6f));
    version->raycastTarget = false;
    texts::Show(version, TextId::SettingsVersion, {texts::Arg("version", app::kVersion)});
    // The version line ends here: its centre is at -122 and half its height is 18.
    PanelRows rows(-140);
    for (const SwitchSpec& spec : kSwitches)
        SwitchRow(panel->gameObject(), rows.Row(kRowHeight), spec);
    LanguageRow(panel->gameObject(), rows.Row(kFingerHeight));
    if (backToFarm) {
        // The returned centre is dropped on purpose; the call just spends 6 units and another gap
        // of 6.
        rows.Row(kRowGap);  // a little apart from the switches
        constexpr float kButtonHeight = kFingerHeight;
        *backToFarm =
            ui::MakeButton(panel, "BackToFarmButton", ui_look::OrangeButton(), ui::kTop, ui::kTop,
                           {0, rows.Row(kButtonHeight)}, {kRowWidth - 60, kButtonHeight},
                           texts::Tr(TextId::SettingsBackToFarm), 48);
        (*backToFarm)->GetComponent<Image>()->type = platform::ImageType::Sliced;
        // The button was made with the text in the present language; this ties it to the text id,
        // as the panel's other labels are.
        texts::Show((*backToFarm)->GetComponentInChildren<Text>(true), TextId::SettingsBackToFarm);
    }

    // Has no picture of its own; VideoScreen puts the clip's frames on it, which is why the player
    // and the screen are added to this same object.
    Image* promo = ui::MakeImage(
        panel, "PlayMoreGames", Picture{}, ui::kBottomLeft, ui::kBottomLeft,
        {30 + kPromoWidth * 0.5f, 20 + kPromoHeight * 0.5f}, {kPromoWidth, kPromoHeight});
    promo->raycastTarget = false;
    auto* player = promo->gameObject()->AddComponent<platform::VideoPlayer>();
    player->playOnAwake = false;
    player->isLooping = true;
    promo->gameObject()->AddComponent<PlayMoreGames>()->videos = {PromoClip()};
    promo->gameObject()->AddComponent<VideoScreen>();
    Text* promoText = ui::MakeText(promo, "PromoText", "", ui::kBottom, ui::kBottom, {0, 26},
                                   {kPromoWidth - 20, 44}, 26, Vec4(1));
    promoText->raycastTarget = false;
    texts::Show(promoText, TextId::SettingsPromo);
    ReportButton(panel->gameObject());

    // The foot holds the promotion with 20 units below and 20 above. After six switches and the
    // language row the offset is -842, giving 842 + 260 = 1102; the way back brings it to 1240.
    const float height = rows.Height(kPromoHeight + 40);
    auto* rect = panel->GetComponent<platform::RectTransform>();
    rect->SetSizeDelta({kPanelWidth, height});
    // The position is that of the panel's centre, hence the halves: the top edge ends up 10 units
    // below the button, and the side edge lines up with the button's own.
    rect->SetAnchoredPosition({(opensLeft ? -0.5f : 0.5f) * kPanelWidth, -10 - height * 0.5f});
    button->onClick.Subscribe(settings, &SettingsUI::OpenCloseSettingsPanel);
    return settings;
}

// Opens to the left because the button sits at the parent's right edge, where a panel 660 wide
// would run off to the right. This panel has no way back to the farm.
SettingsUI* MakeSettingsButton(SceneObject* parent, const Vec2& position) {
    return BuildSettingsPanel(ui::MakeButton(parent, "SettingsButton", GearPicture(), ui::kTopRight,
                                             ui::kTopRight, position, {130, 130}),
                              true);
}

}  // namespace content
