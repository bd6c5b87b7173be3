/*
 * Closes at most one farm panel per back press. OnUpdate polls for the press and calls
 * CloseTopmostPanel, which tries the settings, then the level panel, then the building panel, and
 * stops at the first it closes.
 */
#include "farm/home_back_control.h"

#include "farm/unlock_building_panel.h"
#include "farm/unlock_level_panel.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/ui/selectable.h"
#include "services/settings/settings_ui.h"

namespace {
// Presses a shown panel's close button as a finger would (nothing when it cannot be pressed).
template <class Panel>
bool CloseShown() {
    Panel* panel = platform::Runtime::Get().FindComponent<Panel>();  // active ones only
    if (!panel) return false;
    platform::Button* close = panel->closeButton.get();
    // False here lets the caller go on to the next kind of panel.
    if (!close || !close->IsInteractable()) return false;
    close->Press();
    return true;
}
}  // namespace

bool HomeBackControl::AnyPanelOpen() {
    platform::Runtime& rt = platform::Runtime::Get();
    if (rt.FindComponent<UnlockLevelPanel>() || rt.FindComponent<UnlockBuildingPanel>())
        return true;
    // Finding a settings component is not enough, its isOpen flag decides; a sale panel counts as
    // open by being active.
    for (SettingsUI* settings : rt.FindComponents<SettingsUI>())
        if (settings->isOpen) return true;
    return false;
}

bool HomeBackControl::CloseTopmostPanel() {
    for (SettingsUI* settings : platform::Runtime::Get().FindComponents<SettingsUI>())
        if (settings->isOpen) {
            settings->CloseSettingsPanel();
            return true;
        }
    return CloseShown<UnlockLevelPanel>() || CloseShown<UnlockBuildingPanel>();
}

void HomeBackControl::OnUpdate() {
    if (platform::Input::backPressed()) CloseTopmostPanel();
}
