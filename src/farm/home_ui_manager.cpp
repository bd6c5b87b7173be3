/*
 * Turns events from buildings, panels, vehicles and the tutorial into farm actions: opening a
 * panel, showing a tutorial step or starting a level. A launch runs in two stages.
 * PlayObjectiveLevel records the level in objectiveScene and announces it, then either goes
 * straight on to LoadObjectiveLevel or raises the camera transition and leaves that call to the
 * vehicle's OnGoToNextLevelAnimEnded. LoadObjectiveLevel fades to opaque and has LoadLevel switch
 * scenes. levelLaunched_ and levelLoading_ each guard one stage and are not reset here, so a
 * controller gets through each stage at most once.
 */
#include "farm/home_ui_manager.h"

#include <charconv>

#include "core/level/level_manager.h"
#include "core/save/game_progress.h"
#include "farm/gameplay_objective.h"
#include "farm/home_building.h"
#include "farm/home_manager.h"
#include "farm/home_tutorial.h"
#include "farm/home_vehicle.h"
#include "farm/objective_info_ui.h"
#include "farm/ui_fade.h"
#include "farm/unlock_building_panel.h"
#include "farm/unlock_level_panel.h"
#include "farm/upgrade_vehicle_panel.h"
#include "platform/runtime.h"
#include "platform/ui/graphic.h"

using platform::SceneObject;

namespace {
// A decimal level-scene number, or nullopt when `id` is not one.
std::optional<int> ParseSceneNumber(const std::string& id) {
    // from_chars stops at the first character that is no digit, so the ptr check is what rejects
    // "12a"; an empty id or a number too large for int comes back as an error code. A leading
    // minus is accepted.
    int n = 0;
    const char* end = id.data() + id.size();
    auto [ptr, ec] = std::from_chars(id.data(), end, n);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return n;
}
}  // namespace

ObjectiveScene::ObjectiveScene(std::string sceneID, GameplayObjective* objective)
    : sceneID(std::move(sceneID)), objective(objective) {}

void HomeUIManager::OnCreate() {
    unlockBuildingPanel = GetComponentInChildren<UnlockBuildingPanel>();
    unlockLevelPanel = GetComponentInChildren<UnlockLevelPanel>();
    homeTutorial = GetComponentInChildren<HomeTutorial>();

    // Opening fade: the farm shows through as the opaque image clears.
    const platform::Transform& t = transform();
    // The fade image is found by position, so a child added after it would be taken in its place.
    if (t.childCount() > 0) {
        FadeImage = t.GetChildObject(t.childCount() - 1);
        // Full alpha first, so that the fade starts from complete cover. With fadeTime at 1.0 it
        // clears in 0.125 s, and OnFadeComplete then deactivates the object.
        if (auto* image = FadeImage->GetComponent<platform::Image>()) image->color.w = 1.0f;
        Fade(FadeImage.get(), 0.0f, fadeTime * 0.125f);
    }
    // Subscribed before OnStart asks for the tutorial, so that a start or end event raised from
    // there reaches DisableUI or EnableUI.
    Listen();
}

// The panels must be active while OnCreate looks them up, so they are hidden only now.
void HomeUIManager::OnStart() {
    if (unlockLevelPanel && unlockLevelPanel->gameObject()->activeInHierarchy())
        unlockLevelPanel->gameObject()->SetActive(false);
    if (unlockBuildingPanel && unlockBuildingPanel->gameObject()->activeInHierarchy())
        unlockBuildingPanel->gameObject()->SetActive(false);
    HandleTutorial();
}

void HomeUIManager::Listen() {
    SubscribeUntilDisable(ObjectiveInfoUI::OnOpenUnlockBuildingPanel,
                          &HomeUIManager::HandleBuildingTap);
    SubscribeUntilDisable(HomeManager::OnBuildingTap, &HomeUIManager::HandleBuildingTap);
    SubscribeUntilDisable(HomeManager::OnScenaryTap, &HomeUIManager::HideBuildingUI);
    // By now the building is owned, so the same handler that offered it for sale goes on to start
    // its first level.
    SubscribeUntilDisable(HomeBuilding::OnBuildingUnlocked, &HomeUIManager::HandleBuildingTap);
    SubscribeUntilDisable(HomeBuilding::OnHomeTutorialProgress, &HomeUIManager::HandleTutorial);
    SubscribeUntilDisable(HomeVehicle::OnGoToNextLevelAnimEnded,
                          &HomeUIManager::LoadObjectiveLevel);
    SubscribeUntilDisable(ObjectiveInfoUI::OnLoadLevel, &HomeUIManager::PlayObjectiveLevel);
    SubscribeUntilDisable(ObjectiveInfoUI::OnOpenUnlockLevelPanel,
                          &HomeUIManager::ShowUnlockLevelPanel);
    SubscribeUntilDisable(HomeTutorial::OnTutorialStarted, &HomeUIManager::DisableUI);
    SubscribeUntilDisable(HomeTutorial::OnTutorialEnded, &HomeUIManager::EnableUI);
    SubscribeUntilDisable(UnlockLevelPanel::OnLevelUnlockedWithGameplayObjective,
                          &HomeUIManager::PlayLevelUnlocked);
    SubscribeUntilDisable(UpgradeVehiclePanel::OnTutorialProgress, &HomeUIManager::HandleTutorial);
}

void HomeUIManager::HandleBuildingTap(HomeBuilding* building) {
    if (building && AcceptsTapOn(building)) DoBuildingTapAction(building);
}

bool HomeUIManager::AcceptsTapOn(const HomeBuilding* building) const {
    if (!building) return false;
    if (HomeTutorial::FinishedInStore()) return true;
    // While the tutorial runs only the building its step focuses (or one that holds the focused
    // object) reacts.
    if (!homeTutorial || !homeTutorial->currentTutorialStep) return false;
    // The focus may contain the building or be a part of it, so the search goes both ways.
    // Downwards it takes the first building found; a step without a focus refuses them all.
    SceneObject* focus = homeTutorial->currentTutorialStep->_focusObject.get();
    if (!focus) return false;
    return focus->GetComponentInChildren<HomeBuilding>() == building ||
           focus->GetComponentInParent<HomeBuilding>() == building;
}

void HomeUIManager::DoBuildingTapAction(HomeBuilding* building) {
    // Remembered before any early return, because HideBuildingUI needs it to know whose panel to
    // close.
    buildRef = building;
    if (!building->GetIsUnlocked()) {
        if (unlockBuildingPanel) unlockBuildingPanel->Show(building);
        return;
    }
    GameplayObjective* objective = building->GetObjective();
    if (!objective) return;
    // A run under way or a reward waiting: the objective panel's button is the way forward.
    if (objective->GetProgress() != 0 || objective->hasRewardToClaim) return;
    // An owned building with nothing to play yet (a save can own one) starts nothing: there is no
    // scene to load, and a launch that loads nothing would leave the farm refusing every later one.
    if (objective->GetLevelSceneByProgress() < 0) return;
    PlayObjectiveLevel(std::to_string(objective->GetLevelSceneByProgress()), objective);
}

void HomeUIManager::HideBuildingUI() {
    // Ownership is read again here, so a building bought since the tap does not trigger a close.
    if (buildRef && !buildRef->GetIsUnlocked() && unlockBuildingPanel) unlockBuildingPanel->Close();
    buildRef = nullptr;
}

void HomeUIManager::ShowUnlockLevelPanel(GameplayObjective* objective) {
    if (!objective || !unlockLevelPanel) return;
    // While the tutorial is unfinished the panel opens even with canUseUI false: buying a level is
    // one of the steps it waits for.
    if (!HomeTutorial::FinishedInStore() || canUseUI) unlockLevelPanel->Show(objective);
}

void HomeUIManager::PlayLevelUnlocked(GameplayObjective* objective) {
    if (!objective || objective->GetLevelSceneByProgress() < 0) return;
    PlayObjectiveLevel(std::to_string(objective->GetLevelSceneByProgress()), objective);
}

void HomeUIManager::PlayObjectiveLevel(std::string id, GameplayObjective* objective) {
    // One launch per showing of the farm: taps during the departure or the fade start nothing.
    if (levelLaunched_) return;
    // Set before the events go out, so a handler that asks for another launch in turn is refused.
    levelLaunched_ = true;
    OnPlayLevel.Raise(id);
    OnPlayLevelNoArgs.Raise();
    if (homeTutorial && homeTutorial->gameObject()->activeInHierarchy()) homeTutorial->Hide();
    // Must be filled before either way out below: LoadObjectiveLevel takes no arguments and, after
    // a transition, runs much later.
    objectiveScene.emplace(id, objective);
    std::optional<int> n = ParseSceneNumber(id);
    // With the default table, "1" finds "DeliveryTruck" and takes the transition; "2", or an id
    // that is no number, has no entry and loads directly.
    auto transition = n ? sceneTransitions.dictionary.find(*n) : sceneTransitions.dictionary.end();
    if (transition == sceneTransitions.dictionary.end()) {
        LoadObjectiveLevel();
        return;
    }
    // The camera flies to the vehicle, the vehicle leaves, and its departure's end loads the level.
    OnCameraTransitionToNextLevelStart.Raise(transition->second);
}

void HomeUIManager::LoadObjectiveLevel() {
    if (!objectiveScene || levelLoading_) return;
    levelLoading_ = true;
    // A copy of its own, since the fade's callback runs after this function has returned.
    const std::string sceneID = objectiveScene->sceneID;
    if (FadeImage) {
        FadeImage->SetActive(true);
        if (auto* image = FadeImage->GetComponent<platform::Image>()) {
            farm::FadeGraphic(image, 1.0f, fadeTime)
                .OnComplete([this, sceneID] { LoadLevel(sceneID); })
                .SetLink(this);
        } else {
            LoadLevel(sceneID);
        }
    } else {
        LoadLevel(sceneID);
    }
    // The level scene reads these at once, without waiting for the fade.
    if (GameplayObjective* objective = objectiveScene->objective.get()) {
        GameProgress::SetLastObjectivePlayed(objective->GetNameID());
        GameProgress::ObjectiveIconSprite =
            static_cast<PictureRef>(objective->GetObjectiveIcon().id);
        GameProgress::ObjectiveFillSprite = static_cast<PictureRef>(objective->GetSpriteFill().id);
    }
}

void HomeUIManager::LoadLevel(const std::string& id) {
    // "3" sets currentLevel to 3 and loads "SCE_Level3"; an id that does not parse leaves
    // currentLevel as it was, but its scene is still requested by name.
    if (std::optional<int> n = ParseSceneNumber(id)) LevelManager::currentLevel = *n;
    platform::Runtime::Get().LoadScene("SCE_Level" + id);
}

void HomeUIManager::HandleTutorial() {
    if (homeTutorial) homeTutorial->Show(GameProgress::tutorialData);
}

void HomeUIManager::OnFadeComplete(bool faded, SceneObject* g) {
    // The opening fade ends here with faded false, which is why LoadObjectiveLevel has to activate
    // the image again before fading it in.
    if (!faded && g) g->SetActive(false);
}

void HomeUIManager::Fade(SceneObject* g, float fadeAmount, float time) {
    platform::tween::Sequence s = platform::tween::NewSequence();
    farm::JoinImageFades(s, g, fadeAmount, time);
    farm::JoinTextFades(s, g, fadeAmount, time);
    // The callback keeps a handle instead of the raw pointer, and OnFadeComplete checks for null,
    // as the object may be gone when the fade ends.
    platform::Handle<SceneObject> target(g);
    s.OnComplete([this, fadeAmount, target] {
         OnFadeComplete(fadeAmount > 0, target.get());
     }).SetLink(this);
}
