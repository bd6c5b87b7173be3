// Switches one object's look with the player's colour-safe choice: `apply` is called with the
// choice each time the object is enabled (a pooled burst taken again, a scene opened) and at once
// when the player flips the switch. The scenes give the two looks: the usual one, and one in which
// good and bad also differ in shape or brightness, so they read without telling red from green.
#pragma once
#include <functional>
#include <string>

#include "platform/component.h"

class ColourSafeLook : public platform::Component {
  public:
    std::function<void(platform::SceneObject&, bool colourSafe)> apply;

  protected:
    void OnEnable() override;

  private:
    void OnChoice(const std::string& name, bool on);
};
