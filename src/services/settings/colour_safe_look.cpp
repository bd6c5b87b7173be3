#include "services/settings/colour_safe_look.h"

#include "services/settings/player_choices.h"
#include "services/settings/settings_ui.h"

void ColourSafeLook::OnEnable() {
    SubscribeUntilDisable(SettingsButtonSlider::OnSettingActivate, &ColourSafeLook::OnChoice);
    if (apply) apply(*gameObject(), PlayerChoices::ColourSafe());
}

void ColourSafeLook::OnChoice(const std::string& name, bool on) {
    if (name == PlayerChoices::kColourSafe && apply) apply(*gameObject(), on);
}
