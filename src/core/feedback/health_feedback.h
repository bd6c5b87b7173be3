// The row of hearts showing the player's health: one heart per health point at set-up; a lost
// point fades the last heart still shown and plays the health-drop animation in the middle of
// the screen. When the heart has faded the level UI checks whether the level has ended.
#pragma once
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/runtime.h"

class LooseHealthImage;

class HealthFeedback : public platform::Component {
  public:
    static constexpr float kHeartFadeSeconds = 0.5f;

    // Tunables: one heart (its first child carries the heart's image) and the health-drop
    // animation (carries a LooseHealthImage).
    platform::Template HealthPrefab;
    platform::Template looseHealthFeedbackPrefab;

    // The copy of the health-drop animation made at creation.
    platform::Handle<LooseHealthImage> looseHeathFeedback;

    // One heart per point of the level manager's current health, as children of the row.
    void CreateHealthUI();
    // Fades the heart at index `currentHealth` (the last one still shown) and plays the drop.
    void LooseHealth(int currentHealth);

  protected:
    void OnCreate() override;
};
