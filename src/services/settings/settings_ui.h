// The settings panel: on/off switches for music, sounds, haptics and the accessibility options
// (larger text, reduced motion, colour-safe judgement). Each switch is a SettingsButtonSlider (a
// small animated slider with a knob) whose effect is the SettingsFuncionality on the same object.
// SettingsUI, on the settings button, opens and closes the panel and keeps the switch positions in
// `settings`, filled at the first panel of the run from the player's stored choices
// (PlayerChoices) and stored back at every press, so they last across launches; the effects
// themselves live on in the sound registry, the haptics service and the text scale.
#pragma once
#include <map>
#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/scene_object.h"
#include "platform/ui/picture.h"

namespace platform {
class Image;
class RectTransform;
class Slider;
}  // namespace platform

// What a switch does when pressed.
class SettingsFuncionality : public platform::Component {
  public:
    virtual void DoFuncionality(bool active) = 0;
};

// The registry's musics (AudioManager::EnableMusic).
class Settings_Music : public SettingsFuncionality {
  public:
    void DoFuncionality(bool active) override;
};

// The registry's short sounds (AudioManager::EnableSounds).
class Settings_Sounds : public SettingsFuncionality {
  public:
    void DoFuncionality(bool active) override;
};

// The platform's haptics switch.
class Settings_Haptics : public SettingsFuncionality {
  public:
    void DoFuncionality(bool active) override;
};

// Every text drawn larger (PlayerChoices::kLargerTextScale) where its rectangle has room.
class Settings_LargerText : public SettingsFuncionality {
  public:
    void DoFuncionality(bool active) override;
};

// Reduced motion and colour-safe judgement: the effects that move for show and the pictures that
// tell good from bad read the stored choice (PlayerChoices) when they start; this stores it at
// once, so the next one started already follows it.
class Settings_StoredChoice : public SettingsFuncionality {
  public:
    void DoFuncionality(bool active) override;
};

class SettingsButtonSlider : public platform::Component {
  public:
    // Raised by every press with the switch's name and its position after the press.
    static inline platform::Event<std::string, bool> OnSettingActivate;

    bool _active = true;  // the switch is on (read it; presses and Initialize change it)
    std::string _nameID;  // the key in SettingsUI::settings, unique within a panel
    platform::Handle<platform::Image> check;  // the knob
    platform::Picture onSprite, offSprite;
    float fillTime = 0.2f;  // seconds of the switch's animation
    float minX = 0.05f;     // the knob's left anchor when off, as a fraction of the slider

    // Found and noted at creation.
    platform::Handle<platform::Slider> slider;  // first slider below the switch's parent
    platform::Handle<platform::RectTransform> checkRect;
    platform::Vec2 initialAnchorMin{0}, initialAnchorMax{0};
    float initialWidth = 0;
    platform::Handle<SettingsFuncionality> settingsFuncionality;

    // The switch's press: flips it (animated) and applies its effect; while it still moves,
    // nothing changes. Raises OnSettingActivate either way.
    void DoFillOrEmpty();
    // Sets the position at once, without its effect.
    void Initialize(bool active);

  protected:
    void OnCreate() override;

  private:
    void AnimateOn();
    void AnimateOff();
    void UpdatePicture();
    platform::Vec2 OffMin() const { return {minX, initialAnchorMin.y}; }
    platform::Vec2 OffMax() const { return {minX + initialWidth, initialAnchorMax.y}; }
};

class SettingsUI : public platform::Component {
  public:
    // Switch positions by switch name; empty at launch, filled from the stored choices by the
    // run's first panel, each press stored (PlayerChoices, the preference store).
    static inline std::map<std::string, bool> settings;

    // Raised when a settings panel opens and when it closes (a level pauses while it is open).
    static inline platform::Event<> OnSettingsPanelOpened;
    static inline platform::Event<> OnSettingsPanelClosed;

    platform::Handle<platform::SceneObject> SettingsPanel;
    bool isOpen = false;

    void OpenCloseSettingsPanel();
    // Opens the panel if it is closed.
    void OpenSettingsPanel();
    void CloseSettingsPanel();

  protected:
    void OnCreate() override;
    void OnStart() override;

  private:
    void UpdateSettingsDictionary(const std::string& name, bool active);
};
