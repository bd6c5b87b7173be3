// The large health-drop animation in the middle of the screen: the old health number rises and
// fades while the new one fades in, then the animation hides itself.
#pragma once
#include "platform/component.h"
#include "platform/handle.h"

namespace platform {
class Text;
}

class LooseHealthImage : public platform::Component {
  public:
    // Tunables.
    platform::Handle<platform::Text> currentHP_Text;  // the health before the loss
    platform::Handle<platform::Text> nextHP_Text;     // the health after the loss
    float animTime = 0.3f;                            // seconds per step
    float YMove = 0.1f;  // how far the old value rises, fraction of the screen height

    void DoLooseHealthAnim(int currentHealth);

  protected:
    void OnCreate() override;

  private:
    void Finish();
};
