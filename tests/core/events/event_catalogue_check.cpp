// The process-wide events that subsystems hear from one another, with their owners and argument
// types. Listeners are written against these signatures, often before the raiser exists: a
// change here breaks them, so it must fail the build.
#include <string>
#include <type_traits>

#include "core/coins/coin_events.h"
#include "core/coins/collect_coins.h"
#include "core/flow/farm_events.h"
#include "core/level/level_manager.h"
#include "core/level/next_level_button.h"
#include "core/level/rewarded_video.h"
#include "core/level/ui_manager.h"
#include "farm/home_building.h"
#include "farm/home_camera.h"
#include "farm/home_manager.h"
#include "farm/home_tutorial.h"
#include "farm/home_ui_manager.h"
#include "farm/home_vehicle.h"
#include "farm/objective_info_ui.h"
#include "farm/unlock_building_panel.h"
#include "farm/unlock_level_panel.h"
#include "farm/upgrade_vehicle_panel.h"
#include "input/drag_drop_detector.h"
#include "input/hold_detector.h"
#include "input/pour_events.h"
#include "input/swipe_detector.h"
#include "input/swirl_detector.h"
#include "input/tap_detector.h"
#include "minigames/cheese/mold.h"
#include "minigames/cheese/mold_manager.h"
#include "minigames/cheese/swirl_machine.h"
#include "minigames/delivery/bottle_collision_handler.h"
#include "minigames/delivery/bottle_follow_path.h"
#include "minigames/delivery/tile.h"
#include "minigames/milk/bottle_manager.h"
#include "minigames/milk/grow_when_holding.h"
#include "minigames/scarecrow/scarecrow_part.h"
#include "services/ads/ad_manager.h"
#include "services/settings/settings_ui.h"

namespace {
using platform::Event;
using platform::SceneObject;
using std::string;

// True when E, without reference or const, is exactly Event<Args...>. An empty Args means an event
// that carries nothing. Stripping the reference lets a class expose an event owned elsewhere as a
// reference member and still match. The match allows no conversions: Event<int> is not
// Event<float>, and a renamed member does not compile at all.
template <class E, class... Args>
constexpr bool Is = std::is_same_v<std::remove_cvref_t<E>, Event<Args...>>;

// Neither event carries data, so a listener that needs the score or the state has to read it from
// the level manager while it is being called.
static_assert(Is<decltype(LevelManager::OnHit)>);
static_assert(Is<decltype(LevelManager::OnFail)>);
static_assert(Is<decltype(UIManager::OnLevelStarted)>);
static_assert(Is<decltype(UIManager::OnLevelFinished)>);
static_assert(Is<decltype(UIManager::OnLevelReset)>);
static_assert(Is<decltype(UIManager::OnLevelSuccesfullCompleted)>);
static_assert(Is<decltype(UIManager::OnLevelFailCompleted)>);
// The amount comes first, then the objective it belongs to. The pointer can be null, as the coin
// display tests raise it, so listeners must check before using it.
static_assert(Is<decltype(NextLevelButton::OnCollectCoinStart), int, GameplayObjective*>);
static_assert(Is<decltype(NextLevelButton::OnReturnToFarmScene)>);
static_assert(Is<decltype(CollectCoins::OnCollectCoinsAnimEnd)>);
static_assert(Is<decltype(AdManager::OnRewardedFinishClosed)>);
static_assert(Is<decltype(TapDetector::OnTap), SceneObject*>);
static_assert(Is<decltype(SwipeDetector::OnSwipe), SwipeData>);
static_assert(Is<decltype(HoldDetector::OnHoldStarted)>);
static_assert(Is<decltype(HoldDetector::OnHoldRealeased)>);
static_assert(Is<decltype(SwirlDetector::OnSwirlStarted)>);
static_assert(Is<decltype(SwirlDetector::OnSwirlEnded)>);
static_assert(Is<decltype(DragDropDetector::OnStartDrag), SceneObject*, DragDropDetector*>);
static_assert(Is<decltype(DragDropDetector::OnFinishedtDrag)>);
static_assert(Is<decltype(BottleManager::OnNewBottleReady)>);
// Starting to decrease has two separate events, one bare and one with a float. A listener of one
// is not called by a raise of the other.
static_assert(Is<decltype(FTM_GrowWhenHolding::OnStartFill), float>);
static_assert(Is<decltype(FTM_GrowWhenHolding::OnStartDecrease)>);
static_assert(Is<decltype(FTM_GrowWhenHolding::OnStartDecreaseWithSize), float>);
static_assert(Is<decltype(FTM_GrowWhenHolding::OnFinishedDecrease), float>);
static_assert(Is<decltype(MTC_Mold::OnMoldOverflow)>);
static_assert(Is<decltype(MTC_MoldManager::OnNewMoldReady), SceneObject*>);
static_assert(Is<decltype(MTC_MoldManager::OnLastMoldReset)>);
static_assert(Is<decltype(MTC_MoldManager::OnNewMoldSpawning)>);
static_assert(Is<decltype(MTC_SwirlMachine::OnFilledCorrectly)>);
static_assert(Is<decltype(CR_Bottle_CollisionHandler::OnHouseHit), SceneObject*>);
// Arguments are matched by position as well as type, so swapping the object and the flag would
// fail here.
static_assert(Is<decltype(CR_Bottle_FollowPath::OnPathCompleted), SceneObject*, bool>);
static_assert(Is<decltype(CR_Tile::OnPlayerOnMiddleTile)>);
static_assert(Is<decltype(ASE_ScarecrowPart::OnPartCreated), PartType, SceneObject*>);
static_assert(Is<decltype(HomeManager::OnBuildingTap), HomeBuilding*>);
static_assert(Is<decltype(HomeManager::OnScenaryTap)>);
// UnlockBuildingPanel has an event of the same name that carries a string instead of the building.
// The two types differ, so they are separate lists, and a listener has to choose the class it
// means.
static_assert(Is<decltype(HomeBuilding::OnBuildingUnlocked), HomeBuilding*>);
// The string is part of the type as a plain value: an Event<const string&> would be a different
// type and fail the check.
static_assert(Is<decltype(HomeBuilding::OnBuildingUpgraded), string>);
static_assert(Is<decltype(HomeBuilding::OnHomeTutorialProgress)>);
static_assert(Is<decltype(HomeVehicle::OnGoToNextLevelAnimEnded)>);
static_assert(Is<decltype(HomeVehicle::OnUpgrade), string>);
static_assert(Is<decltype(HomeCamera::OnCameraBlendToVehicleEnd), string>);
static_assert(Is<decltype(HomeCamera::OnCameraBlendToTutorialEnd)>);
static_assert(Is<decltype(HomeUIManager::OnCameraTransitionToNextLevelStart), string>);
// Starting a level is offered both with a string and, in the next event, without arguments, for
// listeners that have no use for it.
static_assert(Is<decltype(HomeUIManager::OnPlayLevel), string>);
static_assert(Is<decltype(HomeUIManager::OnPlayLevelNoArgs)>);
static_assert(Is<decltype(ObjectiveInfoUI::OnResetObjective), string>);
static_assert(Is<decltype(ObjectiveInfoUI::OnLoadLevel), string, GameplayObjective*>);
static_assert(Is<decltype(ObjectiveInfoUI::OnOpenUnlockLevelPanel), GameplayObjective*>);
// Has the same signature as NextLevelButton::OnCollectCoinStart but a different effect on the
// balance: the coin display credits this one at once, and the other only when the collection ends.
static_assert(Is<decltype(ObjectiveInfoUI::OnCollectCoins), int, GameplayObjective*>);
static_assert(Is<decltype(ObjectiveInfoUI::OnOpenUnlockBuildingPanel), HomeBuilding*>);
static_assert(Is<decltype(UnlockBuildingPanel::OnBuildingUnlocked), string>);
// The paid event carries the price as an int, which the coin display takes off the balance.
// OnBuildingUnlocked carries a string, so what was unlocked and what it cost travel separately.
static_assert(Is<decltype(UnlockBuildingPanel::OnBuildingUnlockedPaid), int>);
static_assert(Is<decltype(UnlockBuildingPanel::OnUnlockBuildingPanelOpen)>);
static_assert(Is<decltype(UnlockBuildingPanel::OnUnlockBuildingPanelClosed)>);
static_assert(Is<decltype(UnlockLevelPanel::OnLevelUnlocked), string>);
static_assert(Is<decltype(UnlockLevelPanel::OnLevelPurchased), int>);
// Goes with OnLevelUnlocked, which has only a string; this one hands over the objective itself.
static_assert(
    Is<decltype(UnlockLevelPanel::OnLevelUnlockedWithGameplayObjective), GameplayObjective*>);
static_assert(Is<decltype(UpgradeVehiclePanel::OnVehicleUpgraded), string>);
static_assert(Is<decltype(UpgradeVehiclePanel::OnVehicleUpgradePurchased), int>);
static_assert(Is<decltype(UpgradeVehiclePanel::OnTutorialProgress)>);
static_assert(Is<decltype(HomeTutorial::OnTutorialStarted)>);
static_assert(Is<decltype(HomeTutorial::OnTutorialEnded)>);
static_assert(Is<decltype(HomeTutorial::OnNewStepStart), int>);
static_assert(Is<decltype(SettingsButtonSlider::OnSettingActivate), string, bool>);
// Events that lower layers hear are owned down there; the raiser's event of the Part's name is the
// same list, so a listener of either name hears a raise of the other.
static_assert(&AdManager::OnRewardedFinishClosed == &RewardedVideo::OnFinishClosed);
// Matching types are not enough here: two distinct Event<int, GameplayObjective*> lists would pass
// the checks above and still not hear each other. Comparing addresses proves there is one list,
// since the address of a reference member is that of the object it refers to.
static_assert(&ObjectiveInfoUI::OnCollectCoins == &CoinEvents::OnCollectCoins);
// This and the next two events all carry a single int, so one tied to the wrong partner would get
// past the signature checks. Only the address tells them apart.
static_assert(&UnlockBuildingPanel::OnBuildingUnlockedPaid == &CoinEvents::OnBuildingUnlockedPaid);
static_assert(&UnlockLevelPanel::OnLevelPurchased == &CoinEvents::OnLevelPurchased);
static_assert(&UpgradeVehiclePanel::OnVehicleUpgradePurchased ==
              &CoinEvents::OnVehicleUpgradePurchased);
// Code that includes only FarmEvents can subscribe without depending on the panel that raises the
// event.
static_assert(&UnlockBuildingPanel::OnBuildingUnlocked == &FarmEvents::OnBuildingUnlocked);
static_assert(&UnlockBuildingPanel::OnUnlockBuildingPanelOpen ==
              &FarmEvents::OnUnlockBuildingPanelOpen);
static_assert(&UnlockBuildingPanel::OnUnlockBuildingPanelClosed ==
              &FarmEvents::OnUnlockBuildingPanelClosed);
static_assert(&UnlockLevelPanel::OnLevelUnlocked == &FarmEvents::OnLevelUnlocked);
static_assert(&HomeBuilding::OnBuildingUpgraded == &FarmEvents::OnBuildingUpgraded);
static_assert(&HomeUIManager::OnPlayLevel == &FarmEvents::OnPlayLevel);
// Of the four events of FTM_GrowWhenHolding checked above, these two are also reachable through
// PourEvents.
static_assert(&FTM_GrowWhenHolding::OnStartDecrease == &PourEvents::OnStartDecrease);
static_assert(&FTM_GrowWhenHolding::OnFinishedDecrease == &PourEvents::OnFinishedDecrease);
}  // namespace
