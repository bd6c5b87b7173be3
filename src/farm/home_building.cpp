/*
 * Keeps a farm building in step with the saved progress. At creation it gathers its objectives,
 * takes its object name as the key of its record and subscribes to the farm panels' events; at
 * start it copies the saved record into the objectives and shows them. Later events carry only
 * names or an objective, so a handler first checks that the name is its own, then rereads the
 * store, redraws and plays particles. For a purchase the store must therefore hold the new values
 * before the event is raised.
 */
#include "farm/home_building.h"

#include "core/save/game_progress.h"
#include "farm/gameplay_objective.h"
#include "farm/objective_info_ui.h"
#include "farm/unlock_building_panel.h"
#include "farm/unlock_level_panel.h"
#include "platform/media/mesh_renderer.h"

using platform::SceneObject;
using platform::Template;
using platform::Transform;
using platform::Vec3;

namespace {
void PlayAll(HomeBuildingFeedback& feedback, const std::vector<Template>& list,
             Transform* transform) {
    for (const Template& t : list) feedback.PlayParticles(t, transform);
}
}  // namespace

// --- HomeBuildingFeedback ---------------------------------------------------------------------

void HomeBuildingFeedback::PlayBuildingUnlockedParticles() {
    PlayAll(*this, buildingUnlockedParticles, nullptr);
}

void HomeBuildingFeedback::PlayLevelUnlockedParticles() {
    PlayAll(*this, levelUnlockedParticles, nullptr);
}

void HomeBuildingFeedback::PlayCashCollectedParticles() {
    PlayAll(*this, cashCollectedParticles, nullptr);
}

void HomeBuildingFeedback::PlayBuildingUpgradeParticles(Transform* transform) {
    PlayAll(*this, buildingUpgradeParticles, transform);
}

SceneObject* HomeBuildingFeedback::PlayParticles(const Template& particleSystem,
                                                 Transform* transform) {
    if (!particleSystem) return nullptr;
    platform::Runtime& rt = platform::Runtime::Get();
    SceneObject* copy = nullptr;
    // The copy placed at a transform has no parent, so it stays put if that transform moves; the
    // anchored copy is a child of the anchor and moves with it.
    if (transform) {
        copy = rt.Spawn(particleSystem, nullptr, transform->position(), platform::QuatIdentity());
    } else {
        SceneObject* anchor = pos.get();
        if (!anchor) return nullptr;  // no anchor to place it at
        copy = rt.Spawn(particleSystem, anchor);
    }
    // Replaces the template's own local scale; for an anchored copy the anchor's scale still
    // multiplies the result.
    if (copy) copy->transform().SetLocalScale(Vec3(particlesScale));
    return copy;
}

// --- HomeBuilding -----------------------------------------------------------------------------

std::string HomeBuilding::GetPlayerName() const {
    return texts::TrKey(playerName.empty() ? nameID : playerName);
}

texts::ShownArg HomeBuilding::PlayerNameArg(std::string placeholder) const {
    const std::string& name = playerName.empty() ? nameID : playerName;
    // TextId::count is the answer for a name that is no key. A key is passed on as its id, which
    // can be looked up again in another language; any other name goes in as literal text.
    const texts::TextId id = texts::IdOf(name);
    if (id != texts::TextId::count) return texts::Arg(std::move(placeholder), id);
    return texts::Arg(std::move(placeholder), name);
}

void HomeBuilding::OnCreate() {
    // The handlers subscribed below match incoming names against these two fields.
    objectives_ = GetComponentsInChildren<GameplayObjective>();
    nameID = gameObject()->name;
    ObjectiveInfoUI::OnResetObjective.Subscribe(this,
                                                &HomeBuilding::UpdateObjectiveDataFromGameProgress);
    UnlockLevelPanel::OnLevelUnlocked.Subscribe(this, &HomeBuilding::UnlockLevel);
    UnlockBuildingPanel::OnBuildingUnlocked.Subscribe(this, &HomeBuilding::UnlockBuilding);
    ObjectiveInfoUI::OnCollectCoins.Subscribe(this, &HomeBuilding::HomeCashCollectedStarts);
}

// Mirrors the subscriptions of OnCreate: one added there needs its removal here, or the event
// would keep calling a building that is gone.
void HomeBuilding::OnDisable() {
    ObjectiveInfoUI::OnResetObjective.Unsubscribe(
        this, &HomeBuilding::UpdateObjectiveDataFromGameProgress);
    UnlockLevelPanel::OnLevelUnlocked.Unsubscribe(this, &HomeBuilding::UnlockLevel);
    UnlockBuildingPanel::OnBuildingUnlocked.Unsubscribe(this, &HomeBuilding::UnlockBuilding);
    ObjectiveInfoUI::OnCollectCoins.Unsubscribe(this, &HomeBuilding::HomeCashCollectedStarts);
}

void HomeBuilding::OnStart() {
    // Without loaded records the building is shown with the values its components already hold.
    if (GameProgress::buildingsData) {
        std::shared_ptr<HomeBuildingData> record = GameProgress::GetBuilding(nameID);
        if (record) {
            isUnlocked = record->isUnlocked;
            const int count = record->objectives ? record->objectives->Count() : 0;
            // Records and objectives are paired by position, not by name, so the saved list has to
            // follow hierarchy order. The shorter list ends the loop: three records against two
            // objectives copy two.
            for (int i = 0; i < count && i < static_cast<int>(objectives_.size()); ++i) {
                const std::shared_ptr<GameplayObjectiveData>& data = (*record->objectives)[i];
                if (!data) continue;
                GameplayObjective* o = objectives_[static_cast<size_t>(i)];
                o->SetProgress(data->progress);
                o->SetMaxLevelUnlocked(data->maxLevelUnlocked);
                o->SetTimesCompleted(data->timesCompleted);
                o->SetHasReward(data->hasRewardToClaim);
                o->SetDeliverylevelPos(data->deliveryLevelPos);
            }
        }
        const auto& last = GameProgress::LastObjectivePlayedData;
        // After a won level, the building that holds its objective shows that objective through
        // RepresentUpdateData and announces itself; the return skips the ordinary UpdateVisuals.
        if (last && GameProgress::lastLevelWin && HasObjective(last->name)) {
            GetObjective(last->name)->RepresentUpdateData();
            RepresentDataVisuals(false);
            OnComingFromLevel.Raise(this);
            return;
        }
    }
    UpdateVisuals();
}

bool HomeBuilding::HasObjective(const std::string& name) const {
    return GetObjective(name) != nullptr;
}

GameplayObjective* HomeBuilding::GetObjective(const std::string& name) const {
    // If two objectives share a name, the first in hierarchy order is found.
    for (GameplayObjective* o : objectives_)
        if (o->GetNameID() == name) return o;
    return nullptr;
}

GameplayObjective* HomeBuilding::GetObjective() const {
    return objectives_.empty() ? nullptr : objectives_.front();
}

void HomeBuilding::UpdateVisuals() {
    for (GameplayObjective* o : objectives_) o->RepresentData(isUnlocked);
    RepresentDataVisuals(false);
}

void HomeBuilding::UnlockBuilding(const std::string& buildingname) {
    // False means the event named another building, so no particles play and no event is raised
    // here.
    if (!UpdateBuildingDataFromGameProgress(buildingname)) return;
    homeBuildingFeedback.PlayBuildingUnlockedParticles();
    OnBuildingUnlocked.Raise(this);
}

bool HomeBuilding::UpdateBuildingDataFromGameProgress(const std::string& buildingname) {
    if (buildingname != nameID) return false;
    // Without a record isUnlocked keeps its value, yet the redraw still happens and the result is
    // still true: it reports a matching name, not a change.
    if (std::shared_ptr<HomeBuildingData> record = GameProgress::GetBuilding(nameID))
        isUnlocked = record->isUnlocked;
    for (GameplayObjective* o : objectives_) UpdateObjectiveDataFromGameProgress(o->GetNameID());
    RepresentDataVisuals(false);
    return true;
}

void HomeBuilding::UpdateObjectiveDataFromGameProgress(const std::string& objectivename) {
    GameplayObjective* o = GetObjective(objectivename);
    // An unknown name belongs to another building's objective; this check is what lets the method
    // serve directly as an event handler.
    if (!o) return;
    if (std::shared_ptr<GameplayObjectiveData> data = GameProgress::GetObjective(objectivename)) {
        o->SetProgress(data->progress);
        o->SetMaxLevelUnlocked(data->maxLevelUnlocked);
        o->SetHasReward(data->hasRewardToClaim);
        o->SetTimesCompleted(data->timesCompleted);
    }
    // Runs even when the store has no record, redrawing the objective from the values it already
    // holds.
    o->RepresentData(true);
}

void HomeBuilding::UnlockLevel(const std::string& objectivename) {
    GameplayObjective* main = GetObjective();
    // Only the main objective counts here: a level bought for a further objective of this building
    // changes nothing.
    if (!main || objectivename != main->GetNameID()) return;
    UpdateObjectiveDataFromGameProgress(objectivename);
    homeBuildingFeedback.PlayLevelUnlockedParticles();
}

void HomeBuilding::HomeCashCollectedStarts(int /*cash*/, GameplayObjective* objective) {
    GameplayObjective* main = GetObjective();
    if (!main || !objective || objective->GetNameID() != main->GetNameID()) return;
    // Has to come before the refresh below, which copies the reward flag from the store; the other
    // way round the objective would keep the flag of the reward just collected.
    GameProgress::DeactivateRewardToClaim(main->GetNameID());
    // Collecting the reward is the action that completes tutorial step 4; at other steps the
    // tutorial is left alone.
    if (GameProgress::tutorialData && GameProgress::tutorialData->_currentStep == 4) {
        GameProgress::UpdateTutorialStep();
        OnHomeTutorialProgress.Raise();
    }
    homeBuildingFeedback.PlayCashCollectedParticles();
    UpdateObjectiveDataFromGameProgress(objective->GetNameID());
    // Comes after the objective is refreshed, so the growth shown can build on the new progress.
    RepresentDataVisuals(true);
    PlayBuildingUpgradeFeedback();
    OnBuildingUpgraded.Raise(nameID);
}

void HomeBuilding::SetMaterialToChildren(SceneObject* go, platform::MaterialHandle mat) {
    if (!go) return;
    for (platform::MeshRenderer* r : go->GetComponentsInChildren<platform::MeshRenderer>())
        r->SetMaterial(mat);
}
