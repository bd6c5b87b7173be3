/*
 * Re-applies the look from the stored choice on every enable, so a switch flipped while the object
 * was disabled still counts.
 */
#include "services/settings/colour_safe_look.h"

#include "services/settings/settings_ui.h"
#include "shared/player_choices.h"

void ColourSafeLook::OnEnable() {
    SubscribeUntilDisable(SettingsButtonSlider::OnSettingActivate, &ColourSafeLook::OnChoice);
    if (apply) apply(*gameObject(), PlayerChoices::ColourSafe());
}

void ColourSafeLook::OnChoice(const std::string& name, bool on) {
    if (name == PlayerChoices::kColourSafe && apply) apply(*gameObject(), on);
}
