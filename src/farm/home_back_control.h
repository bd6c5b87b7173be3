// The back control on the farm (Escape on a keyboard, the phone's Back gesture): it closes the
// topmost open panel, the way its own close control would: the settings panel first (its gear
// and panel lie over everything else of the HUD), then the level or the building sale panel.
// With no panel open it does nothing.
// One per farm scene, on the farm's HUD.
#pragma once
#include "platform/component.h"

class HomeBackControl : public platform::Component {
  public:
    // Closes the topmost open panel; false when none was open.
    bool CloseTopmostPanel();
    // Whether a panel the back control would close is open.
    static bool AnyPanelOpen();

  protected:
    void OnUpdate() override;
};
