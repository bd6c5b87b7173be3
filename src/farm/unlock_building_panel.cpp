/*
 * Offers one building for sale and carries out the purchase. Show fills in the title, picture and
 * price, remembers the building in buildingRef and announces the opening; BuyBuilding records the
 * purchase, tells the listeners and ends in Close, which forgets the building again.
 */
#include "farm/unlock_building_panel.h"

#include "core/coins/coin_balance.h"
#include "core/save/game_progress.h"
#include "farm/gameplay_objective.h"
#include "farm/home_building.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "shared/texts/local_text.h"

void UnlockBuildingPanel::OnCreate() {
    if (purchaseButton) purchaseButton->onClick.Subscribe(this, &UnlockBuildingPanel::BuyBuilding);
    if (closeButton) closeButton->onClick.Subscribe(this, &UnlockBuildingPanel::Close);
}

void UnlockBuildingPanel::Show(HomeBuilding* building) {
    // A repeated Show for the building already on offer does nothing, so the open event is not
    // raised twice. Close clears buildingRef, which lets the same building be offered again.
    if (!building || buildingRef == building) return;
    GameplayObjective* objective = building->GetObjective();
    // A negative scene number counts as nothing to play, just like a missing objective.
    const bool comingSoon = !objective || objective->GetLevelSceneByProgress() < 0;
    if (comingSoon)
        texts::Show(text.get(), texts::TextId::UnlockComingSoon);
    else
        texts::Show(text.get(), texts::TextId::UnlockExpand, {building->PlayerNameArg("building")});
    if (platform::Image* picture = image.get()) {
        picture->picture = building->picture;
        picture->gameObject()->SetActive(static_cast<bool>(building->picture.id));
    }
    gameObject()->SetActive(true);
    buildingRef = building;
    if (purchaseButton) {
        if (comingSoon) {
            purchaseButton->interactable = false;
        } else {
            if (auto* label = purchaseButton->GetComponentInChildren<platform::Text>(true))
                texts::ShowNumber(label, buildingPrice);
            purchaseButton->interactable = CoinManager::CanSubstractCoins(buildingPrice);
        }
    }
    OnUnlockBuildingPanelOpen.Raise();
}

void UnlockBuildingPanel::Close() {
    OnUnlockBuildingPanelClosed.Raise();
    gameObject()->SetActive(false);
    buildingRef = nullptr;
}

void UnlockBuildingPanel::BuyBuilding() {
    if (!buildingRef) return;
    const std::string name = buildingRef->GetNameID();
    // The store changes before the events, so listeners already find the building owned. Close
    // comes last because it clears buildingRef.
    GameProgress::UnlockNewBuilding(name);
    OnBuildingUnlocked.Raise(name);
    OnBuildingUnlockedPaid.Raise(buildingPrice);
    Close();
}
