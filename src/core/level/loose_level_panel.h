// The loss panel: its retry control starts the countdown after which the level restarts behind
// its play button.
#pragma once
#include "platform/component.h"
#include "platform/handle.h"

class ResetTimer;

class LooseLevelPanel : public platform::Component {
  public:
    // Found at creation: the first countdown below the panel.
    platform::Handle<ResetTimer> resetTimer;

    // Starts the retry countdown.
    void StartResetTimer();

  protected:
    void OnCreate() override;
};
