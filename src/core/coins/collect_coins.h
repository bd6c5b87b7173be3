// The collect-coins display that plays while a level's reward is collected. Its animation (scene
// content) calls DOthings when it ends; that end is what credits the coins.
#pragma once
#include "platform/component.h"
#include "platform/event.h"

class CollectCoins : public platform::Component {
  public:
    // The display's animation has ended.
    static inline platform::Event<> OnCollectCoinsAnimEnd;

    // Raises OnCollectCoinsAnimEnd.
    void DOthings() { OnCollectCoinsAnimEnd.Raise(); }
};
