// The settings panel that the farm UI and the shared level UI carry: SettingsUI on the settings
// button, and below it (hidden until the button is pressed) `MusicSwitch`, `SoundsSwitch`,
// `HapticsSwitch`, `LargerTextSwitch`, `ReducedMotionSwitch` and `ColourSafeSwitch`, each in a row
// of its own with its label, in a level the way back to the farm, and the promotional video.
#pragma once
#include "platform/math.h"

namespace platform {
class Button;
class SceneObject;
}  // namespace platform

class SettingsUI;

namespace content {

// Gives an existing button (a slot named `SettingsButton`) the settings panel, opening below it
// to the right (or to the left, for a button at the right edge). With `backToFarm` (a level's
// panel) a `BackToFarmButton` "Back to the farm" follows the switches; it is returned there for
// the caller to wire.
SettingsUI* BuildSettingsPanel(platform::Button* button, bool opensLeft = false,
                               platform::Button** backToFarm = nullptr);
// A gear button `SettingsButton` at the top right of `parent`, `position` from that corner, with
// the panel.
SettingsUI* MakeSettingsButton(platform::SceneObject* parent, const platform::Vec2& position);

}  // namespace content
