// The panel that sells an objective's next level. For now it carries its events.
#pragma once
#include <string>

#include "platform/component.h"
#include "platform/event.h"

class GameplayObjective;

class UnlockLevelPanel : public platform::Component {
  public:
    // A level was bought (the objective's name) / paid for (the price in coins).
    static inline platform::Event<std::string> OnLevelUnlocked;
    static inline platform::Event<int> OnLevelPurchased;
    static inline platform::Event<GameplayObjective*> OnLevelUnlockedWithGameplayObjective;
};
