/*
 * Offers an objective's next level for sale and carries out the purchase. Show remembers the
 * objective and sets the picture, price and button state; BuyLevel checks the conditions again,
 * records the purchase, raises its three events and closes the panel.
 */
#include "farm/unlock_level_panel.h"

#include "core/coins/coin_balance.h"
#include "core/save/game_progress.h"
#include "farm/gameplay_objective.h"
#include "farm/home_tutorial.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "shared/texts/local_text.h"

void UnlockLevelPanel::OnCreate() {
    if (purchaseButton) purchaseButton->onClick.Subscribe(this, &UnlockLevelPanel::BuyLevel);
    if (closeButton) closeButton->onClick.Subscribe(this, &UnlockLevelPanel::Close);
}

void UnlockLevelPanel::Show(GameplayObjective* objective) {
    if (!objective) return;
    gameObject()->SetActive(true);
    objectiveRef = objective;
    if (image) image->picture = objective->GetSpriteByProgress();
    if (purchaseButton) {
        if (auto* label = purchaseButton->GetComponentInChildren<platform::Text>(true))
            texts::ShowNumber(label, levelPrice);
        purchaseButton->interactable = CoinManager::CanSubstractCoins(levelPrice);
    }
}

void UnlockLevelPanel::Close() {
    gameObject()->SetActive(false);
}

void UnlockLevelPanel::BuyLevel() {
    GameplayObjective* objective = objectiveRef.get();
    // Show set the button's state from the balance at that moment, so the balance is asked for
    // again at the press.
    if (!objective || !CoinManager::CanSubstractCoins(levelPrice)) return;
    if (!HomeTutorial::FinishedInStore() && HomeTutorial::StepInStore() != 3) return;
    const std::string name = objective->GetNameID();
    // Saved before any event, so listeners that read the store see the level unlocked.
    GameProgress::UnlockNewLevel(name);
    OnLevelUnlocked.Raise(name);
    OnLevelPurchased.Raise(levelPrice);
    OnLevelUnlockedWithGameplayObjective.Raise(objective);
    Close();
}
