// The settings panel's language button: shows the language the game is in, by its own name
// ("Deutsch", "日本語"); each press moves on to the next language the game speaks (after the
// last, the first), keeps it as the player's choice in the preferences and switches every shown
// text at once.
#pragma once
#include "platform/component.h"
#include "platform/handle.h"

namespace platform {
class Text;
}

class LanguageSwitch : public platform::Component {
  public:
    platform::Handle<platform::Text> label;  // where the language's name is written

    void Next();

  protected:
    void OnEnable() override;
    void OnUpdate() override;

  private:
    void Refresh();
    uint32_t version_ = 0;
};
