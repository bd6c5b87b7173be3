/*
 * Turns a building's owned flag and its main objective's completed runs into what the scene shows.
 * The RepresentDataVisuals overrides set the lasting look from the present data, and the feedback
 * overrides play the particles. Where the run count matters, both read it afresh through
 * MainTimesCompleted, so it must be up to date before either is called.
 */
#include "farm/building_kinds.h"

#include <algorithm>

#include "farm/gameplay_objective.h"
#include "platform/media/mesh_renderer.h"
#include "platform/tween/tween.h"

using platform::SceneObject;
using platform::Vec3;

namespace {

// A building without a main objective counts as having no completed runs.
int MainTimesCompleted(const HomeBuilding& building) {
    GameplayObjective* main = building.GetObjective();
    return main ? main->GetTimesCompleted() : 0;
}

// Plot i shows exactly while i < the completed runs.
void ShowPlots(SceneObject* plots, int timesCompleted) {
    if (!plots) return;
    const std::vector<SceneObject*> children = plots->transform().children();
    // Sets each child either way, so plots also disappear if the count drops: 3 runs with 5
    // children show 0 to 2 and hide 3 and 4.
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->SetActive(static_cast<int>(i) < timesCompleted);
}

// The upgrade particles at the newest plot, when there is such a plot.
void PlayAtNewestPlot(HomeBuildingFeedback& feedback, SceneObject* plots, int timesCompleted) {
    // Run n belongs to child n - 1. With 5 plots, a sixth run plays nothing, as it has no plot.
    if (!plots || timesCompleted < 1 || plots->transform().childCount() < timesCompleted) return;
    feedback.PlayBuildingUpgradeParticles(plots->transform().GetChild(timesCompleted - 1));
}

}  // namespace

void CheeseFactory::RepresentDataVisuals(bool /*homeCashCollected*/) {
    SetMaterialToChildren(gameObject(), isUnlocked ? UnlockedMat : LockedMat);
}

void Cows::RepresentDataVisuals(bool homeCashCollected) {
    // The field keeps whatever scale it had while the building is not owned.
    if (!isUnlocked) {
        SetMaterialToChildren(gameObject(), LockedMat);
        return;
    }
    SceneObject* field = CowsField.get();
    SetMaterialToChildren(field, UnlockedMat);
    if (SceneObject* ground = Ground.get())
        if (auto* r = ground->GetComponent<platform::MeshRenderer>()) r->SetMaterial(GroundMat);
    if (!field) return;
    // With the default settings 5 runs give 0.58 + 0.5 = 1.08, and 13 runs give 1.88, held to 1.8.
    const float s = std::clamp(
        MinScale + GrowAmount * static_cast<float>(MainTimesCompleted(*this)), MinScale, MaxScale);
    const Vec3 target(s, field->transform().localScale().y, s);
    if (homeCashCollected)
        platform::tween::Scale(field, target, 0.5f);
    else
        field->transform().SetLocalScale(target);
}

void Cows::PlayBuildingUpgradeFeedback() {
    homeBuildingFeedback.PlayBuildingUpgradeParticles(nullptr);
}

void VegetablesFields::RepresentDataVisuals(bool /*homeCashCollected*/) {
    ShowPlots(vegetableFields.get(), MainTimesCompleted(*this));
}

void VegetablesFields::PlayBuildingUpgradeFeedback() {
    PlayAtNewestPlot(homeBuildingFeedback, vegetableFields.get(), MainTimesCompleted(*this));
}

void WheatField::RepresentDataVisuals(bool /*homeCashCollected*/) {
    ShowPlots(wheatFields.get(), MainTimesCompleted(*this));
}

void WheatField::PlayBuildingUpgradeFeedback() {
    PlayAtNewestPlot(homeBuildingFeedback, wheatFields.get(), MainTimesCompleted(*this));
}
