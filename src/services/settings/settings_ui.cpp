/*
 * Runs the settings switches and the panel that holds them. A press reaches DoFillOrEmpty, which
 * flips the switch, starts its animation, applies the effect found on the same object and raises
 * OnSettingActivate. SettingsUI listens for that event and writes the position to both the shared
 * map and PlayerChoices. The map outlives a single panel, so a later panel's OnStart sets its
 * switches from it without running their effects.
 */
#include "services/settings/settings_ui.h"

#include "audio/audio_manager.h"
#include "platform/services/haptics.h"
#include "platform/static_reset.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_tweens.h"
#include "shared/player_choices.h"

using platform::Vec2;

void Settings_Music::DoFuncionality(bool active) {
    if (AudioManager* a = AudioManager::_Instance.get()) a->EnableMusic(active);
}

void Settings_Sounds::DoFuncionality(bool active) {
    if (AudioManager* a = AudioManager::_Instance.get()) a->EnableSounds(active);
}

void Settings_Haptics::DoFuncionality(bool active) {
    platform::HapticService::SetHapticsActive(active);
}

void Settings_LargerText::DoFuncionality(bool active) {
    PlayerChoices::Set(PlayerChoices::kLargerText, active);
}

void Settings_StoredChoice::DoFuncionality(bool active) {
    // The switch's own name is the key, so one class serves several choices; with no switch on the
    // object nothing is stored.
    if (auto* sw = GetComponent<SettingsButtonSlider>()) PlayerChoices::Set(sw->_nameID, active);
}

// --- Switch -----------------------------------------------------------------------------------

void SettingsButtonSlider::OnCreate() {
    settingsFuncionality = GetComponent<SettingsFuncionality>();
    if (platform::Transform* parent = transform().parent())
        slider = parent->gameObject()->GetComponentInChildren<platform::Slider>(true);
    if (platform::Image* knob = check.get()) {
        checkRect = knob->GetComponent<platform::RectTransform>();
        if (platform::RectTransform* r = checkRect.get()) {
            // The anchors as laid out are the knob's on position, and the off position keeps their
            // width. With minX 0.05 and on anchors from 0.55 to 0.95, the width is 0.4 and the off
            // knob spans 0.05 to 0.45.
            initialAnchorMin = r->anchorMin();
            initialAnchorMax = r->anchorMax();
            initialWidth = initialAnchorMax.x - initialAnchorMin.x;
        }
    }
}

void SettingsButtonSlider::DoFillOrEmpty() {
    platform::Slider* s = slider.get();
    // The slider's value decides, not _active, so a press between the two ends matches neither
    // branch. AnimateOn stops at 1, so the slider's maximum must be 1 for the switch to be turned
    // off again.
    if (s && s->value() == 0) {
        _active = true;
        AnimateOn();
        if (SettingsFuncionality* f = settingsFuncionality.get()) f->DoFuncionality(true);
    } else if (s && s->value() == s->maxValue()) {
        _active = false;
        AnimateOff();
        if (SettingsFuncionality* f = settingsFuncionality.get()) f->DoFuncionality(false);
    }
    // Raised after _active is settled, because SettingsUI stores the value it carries.
    OnSettingActivate.Raise(_nameID, _active);
}

// The switches move on unscaled time: a level is paused while its settings panel is open.
void SettingsButtonSlider::AnimateOn() {
    // The slider is not checked here: DoFillOrEmpty calls this only when there is one.
    platform::ui::ValueTo(slider.get(), 1, fillTime).SetUpdate(true);
    if (platform::RectTransform* r = checkRect.get())
        platform::ui::AnchorsTo(r, initialAnchorMin, initialAnchorMax, fillTime)
            .SetUpdate(true)
            .OnComplete([this] { UpdatePicture(); })
            .SetLink(this);
}

void SettingsButtonSlider::AnimateOff() {
    platform::ui::ValueTo(slider.get(), 0, fillTime).SetUpdate(true);
    if (platform::RectTransform* r = checkRect.get())
        platform::ui::AnchorsTo(r, OffMin(), OffMax(), fillTime)
            .SetUpdate(true)
            .OnComplete([this] { UpdatePicture(); })
            .SetLink(this);
}

// Swaps the picture only when the slider stands exactly at an end; anywhere between, the knob
// keeps the one it has.
void SettingsButtonSlider::UpdatePicture() {
    platform::Slider* s = slider.get();
    platform::Image* knob = check.get();
    if (!s || !knob) return;
    if (s->value() == 0)
        knob->picture = offSprite;
    else if (s->value() == s->maxValue())
        knob->picture = onSprite;
}

void SettingsButtonSlider::Initialize(bool active) {
    _active = active;
    // No tween, effect or event, so filling a panel does not write the choices back to the store.
    if (platform::Slider* s = slider.get()) s->SetValue(active ? 1.0f : 0.0f);
    if (platform::RectTransform* r = checkRect.get()) {
        if (active)
            r->SetAnchors(initialAnchorMin, initialAnchorMax);
        else
            r->SetAnchors(OffMin(), OffMax());
    }
    UpdatePicture();
}

// --- Panel ------------------------------------------------------------------------------------

void SettingsUI::OnCreate() {
    SubscribeUntilDestroy(SettingsButtonSlider::OnSettingActivate,
                          &SettingsUI::UpdateSettingsDictionary);
}

void SettingsUI::OnStart() {
    platform::SceneObject* panel = SettingsPanel.get();
    // Active only while the switches are gathered and set, as Initialize relies on the slider and
    // anchors they note at creation. isOpen stays false and no event is raised, so a level does
    // not pause for this.
    if (panel) panel->SetActive(true);
    // The run's first panel takes the player's stored choices; a switch the store does not
    // know keeps its own position and adds it.
    if (settings.empty()) settings = PlayerChoices::All();
    for (SettingsButtonSlider* s : GetComponentsInChildren<SettingsButtonSlider>()) {
        auto it = settings.find(s->_nameID);
        if (it == settings.end())
            settings[s->_nameID] = s->_active;
        else
            s->Initialize(it->second);
    }
    if (panel) panel->SetActive(false);
}

void SettingsUI::UpdateSettingsDictionary(const std::string& name, bool active) {
    settings[name] = active;
    PlayerChoices::Set(name, active);
}

void SettingsUI::OpenCloseSettingsPanel() {
    if (isOpen)
        CloseSettingsPanel();
    else
        OpenSettingsPanel();
}

void SettingsUI::OpenSettingsPanel() {
    if (isOpen) return;
    // Set before the event, so a listener that asks to open the panel again is stopped by the
    // guard.
    isOpen = true;
    if (platform::SceneObject* panel = SettingsPanel.get()) panel->SetActive(true);
    OnSettingsPanelOpened.Raise();
}

void SettingsUI::CloseSettingsPanel() {
    if (!isOpen) return;
    isOpen = false;
    if (platform::SceneObject* panel = SettingsPanel.get()) panel->SetActive(false);
    OnSettingsPanelClosed.Raise();
}

// Runtime::Reset: no switch positions yet (the first panel of a run fills them).
const platform::StaticReset kResetStatics([] { SettingsUI::settings.clear(); });
