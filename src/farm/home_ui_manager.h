// The farm's UI controller. It decides what a tap on a building does (offer an unowned building
// for sale, start the first level of an owned building's fresh objective), carries out the
// objective panels' requests, starts levels (at once, or after the camera has flown to a vehicle
// and the vehicle has left), fades the farm in when it opens and out before a level loads, lets
// only the farm tutorial's focused building react while the tutorial runs, and asks the tutorial
// to show its current step.
//
// Its descendants hold the two unlock panels and the farm tutorial; its last child carries the
// full-screen fade image.
#pragma once
#include <map>
#include <optional>
#include <string>

#include "core/flow/farm_events.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"

class GameplayObjective;
class HomeBuilding;
class HomeTutorial;
class UnlockBuildingPanel;
class UnlockLevelPanel;

// Level-scene numbers that are entered through a camera transition on the farm, with the name of
// the transition's target.
struct SceneTransitions {
    std::map<int, std::string> dictionary{{1, "DeliveryTruck"}};
};

// The level being started and its objective.
class ObjectiveScene {
  public:
    ObjectiveScene(std::string sceneID, GameplayObjective* objective);

    std::string sceneID;  // the level-scene number in decimal
    platform::Handle<GameplayObjective> objective;
};

class HomeUIManager : public platform::Component {
  public:
    // A camera transition towards a level starts (the transition's target name).
    static inline platform::Event<std::string> OnCameraTransitionToNextLevelStart;
    // A level is being started (its level-scene number in decimal).
    static inline platform::Event<std::string>& OnPlayLevel = FarmEvents::OnPlayLevel;
    static inline platform::Event<> OnPlayLevelNoArgs;

    // Tunable: seconds of the fade to opaque before a level loads; the farm's opening fade takes
    // an eighth of it.
    float fadeTime = 1.0f;

    // Found at creation among the active descendants.
    platform::Handle<UnlockBuildingPanel> unlockBuildingPanel;
    platform::Handle<UnlockLevelPanel> unlockLevelPanel;
    platform::Handle<HomeTutorial> homeTutorial;
    // The last child, carrying the full-screen image.
    platform::Handle<platform::SceneObject> FadeImage;

    platform::Handle<HomeBuilding> buildRef;  // the building last handled by a tap
    SceneTransitions sceneTransitions;
    std::optional<ObjectiveScene> objectiveScene;  // the level being started
    bool canUseUI = true;                          // false while the farm tutorial runs

    // Building taps, the objective panel's unlock-building button and bought buildings: the
    // tutorial gate, then DoBuildingTapAction.
    void HandleBuildingTap(HomeBuilding* building);
    // The tutorial gate alone: whether a tap on `building` would be handled now (always once the
    // farm tutorial is finished; while it runs, only for the building its step focuses).
    bool AcceptsTapOn(const HomeBuilding* building) const;
    void DoBuildingTapAction(HomeBuilding* building);
    // Scenery taps: closes the unlock-building panel of an unowned building.
    void HideBuildingUI();
    void ShowUnlockLevelPanel(GameplayObjective* objective);
    // A bought level starts at once.
    void PlayLevelUnlocked(GameplayObjective* objective);
    // Starts level scene `id` (decimal) of `objective`.
    void PlayObjectiveLevel(std::string id, GameplayObjective* objective);
    // Fades out and loads the level being started; also the end of a vehicle's departure.
    void LoadObjectiveLevel();
    // LevelManager::currentLevel = id, then loads "SCE_Level" + id.
    void LoadLevel(const std::string& id);
    // Asks the farm tutorial to show its current step.
    void HandleTutorial();
    void EnableUI() { canUseUI = true; }
    void DisableUI() { canUseUI = false; }
    // Fade callback: hides `g` when the fade went to transparent.
    void OnFadeComplete(bool faded, platform::SceneObject* g);

  protected:
    void OnCreate() override;
    void OnStart() override;

  private:
    // Fades every active image, then every active text label, at or below `g` to `fadeAmount`
    // over `time` seconds, together; then OnFadeComplete(fadeAmount > 0, g).
    void Fade(platform::SceneObject* g, float fadeAmount, float time);
    // Subscribes the controller's handlers until it is disabled.
    void Listen();
    // A level launch has begun (latched until the farm is shown again, by a new scene), and its
    // fade to the level has begun.
    bool levelLaunched_ = false;
    bool levelLoading_ = false;
};
