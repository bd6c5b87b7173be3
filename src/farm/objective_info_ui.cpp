/*
 * Presents a building's objective (level number, run progress and a button to play, collect or
 * unlock) and turns clicks into events that other classes carry out. RepresentData and
 * UpdateProgress store the objective in objectiveRef, which SetButton, the play button's click and
 * Resetimage depend on: without it they do nothing. UpdateProgress animates one step of the bar.
 * At the end of a run it starts a chain in which CompleteProgress fills the bar,
 * ResetProgressToZero empties it and Resetimage resets the stored progress, each begun by the end
 * of the one before.
 */
#include "farm/objective_info_ui.h"

#include "core/save/game_progress.h"
#include "farm/gameplay_objective.h"
#include "farm/home_building.h"
#include "farm/home_ui_manager.h"
#include "farm/unlock_level_panel.h"
#include "platform/camera.h"
#include "platform/tween/tween.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "services/settings/settings_ui.h"
#include "shared/player_choices.h"
#include "shared/texts/local_text.h"

namespace tween = platform::tween;
using platform::Image;
using platform::Slider;

namespace {
tween::Tween SliderTo(Slider* slider, float value, float seconds) {
    return tween::To(slider, &Slider::value, &Slider::SetValue, value, seconds);
}
}  // namespace

void ObjectiveInfoUI::OnCreate() {
    if (playLevelButton && playLevelButton->transform().childCount() > 0)
        actionImage =
            playLevelButton->transform().GetChildObject(0)->GetComponentInChildren<Image>(true);
    progressSlider = GetComponentInChildren<Slider>(true);
    progressText = GetComponentInChildren<platform::Text>(true);
    if (playLevelButton)
        playLevelButton->onClick.Subscribe(this, &ObjectiveInfoUI::OnPlayLevelButtonClick);
    if (UnlockBuildingButton)
        UnlockBuildingButton->onClick.Subscribe(this,
                                                &ObjectiveInfoUI::OnUnlockBuildingButtonClick);
}

void ObjectiveInfoUI::OnChoice(const std::string& name, bool on) {
    if (name != PlayerChoices::kReducedMotion || !playLevelButton) return;
    platform::SceneObject* button = playLevelButton->gameObject();
    // Turning the choice on stops the movement. Turning it off restarts it only for a button that
    // is showing, because ActivatebuttonWithAnim would also reveal a hidden one.
    if (on)
        tween::KillTweens(button);
    else if (button->activeSelf())
        ActivatebuttonWithAnim();
}

void ObjectiveInfoUI::OnEnable() {
    SubscribeUntilDisable(SettingsButtonSlider::OnSettingActivate, &ObjectiveInfoUI::OnChoice);
    // This subscription is removed by hand in OnDisable, unlike the one above; listening_ keeps
    // the two calls paired, so HideUI is never subscribed twice.
    if (listening_) return;
    listening_ = true;
    HomeUIManager::OnCameraTransitionToNextLevelStart.Subscribe(this, &ObjectiveInfoUI::HideUI);
}

void ObjectiveInfoUI::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    HomeUIManager::OnCameraTransitionToNextLevelStart.Unsubscribe(this, &ObjectiveInfoUI::HideUI);
}

void ObjectiveInfoUI::OnUpdate() {
    if (platform::Camera* cam = platform::Camera::main())
        transform().SetRotation(platform::QuatLookRotation(cam->forward()));
}

// The lock is found by position, at or below the action image's first child, so reordering those
// children changes which image is faded.
Image* ObjectiveInfoUI::lockImage() const {
    if (!actionImage || actionImage->transform().childCount() == 0) return nullptr;
    return actionImage->transform().GetChildObject(0)->GetComponentInChildren<Image>(true);
}

void ObjectiveInfoUI::SetShown(platform::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

void ObjectiveInfoUI::SetProgressGroupShown(bool shown) {
    if (!progressSlider) return;
    // The slider's parent is switched, so whatever else shares that group appears and disappears
    // with the bar.
    platform::SceneObject* group = progressSlider->transform().parentObject();
    if (group) group->SetActive(shown);
}

void ObjectiveInfoUI::RepresentData(GameplayObjective* objective, bool isBuildingUnlocked) {
    if (!objective) return;
    // A negative scene number means there is no level to play. The return comes before
    // objectiveRef is assigned, so an earlier objective stays stored, but the play button is
    // hidden.
    if (objective->GetLevelSceneByProgress() < 0) {
        SetUIOfBuildingComingSoon();
        return;
    }
    objectiveRef = objective;
    SetDataByUnlock(isBuildingUnlocked);
    if (progressSlider) {
        progressSlider->SetMaxValue(static_cast<float>(objective->GetTotalLevels()));
        progressSlider->SetValue(static_cast<float>(objective->GetProgress()));
    }
    if (actionImage) actionImage->picture = objective->GetSpriteByProgress();
    // Comes last because it can override the lines above: a waiting reward replaces the picture
    // with cashSprite, and early progress hides the play button again.
    if (isBuildingUnlocked) SetButton();
}

void ObjectiveInfoUI::SetDataByUnlock(bool isBuildingUnlocked) {
    // The bar shows only a run under way: an empty bar over every owned building says nothing.
    SetProgressGroupShown(isBuildingUnlocked && objectiveRef && objectiveRef->GetProgress() > 0);
    SetShown(playLevelButton.get(), isBuildingUnlocked);
    SetShown(progressText.get(), isBuildingUnlocked);
    SetShown(UnlockBuildingButton.get(), !isBuildingUnlocked);
    if (isBuildingUnlocked && progressText && objectiveRef)
        // Players count from one: a fresh building (no completed run) reads "Level 1".
        texts::Show(
            progressText.get(), texts::TextId::LevelNumber,
            {texts::NumberArg("n", static_cast<long long>(objectiveRef->GetTimesCompleted()) + 1)});
}

void ObjectiveInfoUI::SetUIOfBuildingComingSoon() {
    SetProgressGroupShown(false);
    SetShown(playLevelButton.get(), false);
    SetShown(progressText.get(), false);
    // A tap on it ends in HomeUIManager::DoBuildingTapAction, which offers an unowned building for
    // sale and starts nothing for an owned one without a level.
    SetShown(UnlockBuildingButton.get(), true);
}

void ObjectiveInfoUI::SetButton() {
    GameplayObjective* o = objectiveRef.get();
    if (!o) return;
    // A waiting reward comes before the progress test. Otherwise, with a delivery position of 2,
    // progress 0 and 1 hide the button and progress 2 shows it.
    if (o->hasRewardToClaim) {
        if (actionImage) actionImage->picture = cashSprite;
        ActivatebuttonWithAnim();
    } else if (o->GetProgress() < o->GetDeliveryLevelposition()) {
        SetShown(playLevelButton.get(), false);
    } else {
        if (actionImage) actionImage->picture = o->GetSpriteByProgress();
        ActivatebuttonWithAnim();
    }
    SetImageByUnlock(IslevelUnlocked(o));
}

void ObjectiveInfoUI::ActivatebuttonWithAnim() {
    if (!playLevelButton) return;
    platform::SceneObject* button = playLevelButton->gameObject();
    button->SetActive(true);
    if (PlayerChoices::ReducedMotion()) return;  // the button stands still
    const float y = button->transform().localPosition().y;
    // Endless: from y = 10 the button rises to 15 in half a second and returns in the next, until
    // OnChoice kills the tween.
    tween::LocalMoveY(button, y + 5.0f, 0.5f).SetLoops(-1, tween::LoopType::Yoyo);
}

void ObjectiveInfoUI::SetImageByUnlock(bool isUnlocked) {
    // The lock is hidden through its alpha alone; its object stays as it is.
    if (Image* lock = lockImage()) lock->color = platform::Vec4(1, 1, 1, isUnlocked ? 0.0f : 1.0f);
}

bool ObjectiveInfoUI::IslevelUnlocked(const GameplayObjective* o) {
    // With 3 levels and a highest unlocked of 1, progress 0 and 1 are unlocked and 2 is locked.
    // Progress 3 counts as unlocked, since the run is over and no level is left to buy.
    return o->GetMaxLevelUnlocked() >= o->GetProgress() || o->GetProgress() >= o->GetTotalLevels();
}

void ObjectiveInfoUI::SetUnlockPanel(UnlockLevelPanel* panel) {
    unlockLevelPanel = panel;
}

void ObjectiveInfoUI::OnPlayLevelButtonClick() {
    GameplayObjective* o = objectiveRef.get();
    if (!o) return;
    const int p = o->GetProgress();
    // The opposite of IslevelUnlocked, so a button showing the lock leads to the purchase panel
    // instead of the level.
    if (o->GetMaxLevelUnlocked() < p && p < o->GetTotalLevels()) {
        OnOpenUnlockLevelPanel.Raise(o);
    } else if (o->hasRewardToClaim) {
        OnCollectCoins.Raise(cashAmountToCollect, o);
        // Hidden at once, so that a second tap cannot raise the collection again.
        SetShown(playLevelButton.get(), false);
    } else {
        OnLoadLevel.Raise(std::to_string(o->GetLevelSceneByProgress()), o);
    }
}

void ObjectiveInfoUI::OnUnlockBuildingButtonClick() {
    if (HomeBuilding* building = GetComponentInParent<HomeBuilding>())
        OnOpenUnlockBuildingPanel.Raise(building);
}

void ObjectiveInfoUI::HideUI(std::string) {
    // The target's name is ignored: a transition to any vehicle hides this UI.
    gameObject()->SetActive(false);
}

void ObjectiveInfoUI::UpdateProgress(GameplayObjective* objective) {
    if (!objective) return;
    objectiveRef = objective;
    SetDataByUnlock(true);
    SetButton();
    // Only alpha changes, so tints survive. The lock is not included and keeps the alpha SetButton
    // has just given it.
    auto opaque = [](Image* i) {
        if (i) i->color.w = 1.0f;
    };
    if (progressSlider)
        for (Image* i : progressSlider->GetComponentsInChildren<Image>()) opaque(i);
    opaque(actionImage.get());

    // Both are read before CheckObjectiveCompleted moves the store on to the next run, so the
    // animation below still works with the finished one.
    const int p = objective->GetProgress();
    const int total = objective->GetTotalLevels();
    if (!progressSlider) return;
    progressSlider->SetMaxValue(static_cast<float>(total));
    // Starts one level back so that the gain is seen: with 3 levels, progress 2 slides from 1 to
    // 2, and progress 3 starts at 2 and is filled by CompleteProgress.
    progressSlider->SetValue(static_cast<float>(p - 1));
    if (p < total) {
        SliderTo(progressSlider.get(), static_cast<float>(p), updateProgressTime).SetLink(this);
        return;
    }
    // The run is over: the store starts the next run at once; the bar shows it.
    GameProgress::CheckObjectiveCompleted(objective->GetNameID());
    CompleteProgress(total);
}

void ObjectiveInfoUI::CompleteProgress(int maxProgress) {
    if (!progressSlider) return;
    SliderTo(progressSlider.get(), static_cast<float>(maxProgress), updateProgressTime)
        .OnComplete([this] { ResetProgressToZero(); })
        .SetLink(this);
}

void ObjectiveInfoUI::ResetProgressToZero() {
    if (!progressSlider) return;
    SliderTo(progressSlider.get(), 0.0f, updateProgressTime)
        .OnComplete([this] { Resetimage(); })
        .SetLink(this);
}

void ObjectiveInfoUI::Resetimage() {
    if (!objectiveRef) return;
    const std::string name = objectiveRef->GetNameID();
    // Reset before the event goes out, so that listeners find the progress already cleared.
    GameProgress::ResetProgress(name);
    OnResetObjective.Raise(name);
}
