// One farm building: it carries one or more gameplay objectives (the first is its main
// objective), copies its saved state from the progress store, shows it on the farm, and reacts
// when it or one of its levels is bought, an objective is reset or its reward is collected.
// Six kinds (building_kinds.h) supply how the state looks. The building's particle effects are
// HomeBuildingFeedback, a record embedded in each building.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/flow/farm_events.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/media/material.h"
#include "platform/runtime.h"
#include "platform/ui/picture.h"
#include "shared/texts/local_text.h"

class GameplayObjective;

// The farm's vocabulary of building types; nothing uses it.
enum class HomeBuildingType : int32_t { none = 0, barn = 1 };

// A building's particle effects (plain record, not a component).
struct HomeBuildingFeedback {
    std::vector<platform::Template> buildingUnlockedParticles;  // when the building is bought
    std::vector<platform::Template> buildingUpgradeParticles;   // when a reward grows it
    std::vector<platform::Template> levelUnlockedParticles;     // when one of its levels is bought
    std::vector<platform::Template> cashCollectedParticles;     // when its reward is collected
    // Default anchor: effects without a given position are spawned as its children.
    platform::Handle<platform::SceneObject> pos;
    float particlesScale = 5;  // uniform local scale of every spawned effect

    void PlayBuildingUnlockedParticles();
    void PlayLevelUnlockedParticles();
    void PlayCashCollectedParticles();
    // At `transform`'s world position, or at the default anchor when it is null.
    void PlayBuildingUpgradeParticles(platform::Transform* transform = nullptr);
    // Spawns one effect: at `transform`'s world position with no rotation and no parent, or, when
    // it is null, under `pos` keeping the template's own placement. Returns the copy (or null).
    platform::SceneObject* PlayParticles(const platform::Template& particleSystem,
                                         platform::Transform* transform = nullptr);
};

class HomeBuilding : public platform::Component {
  public:
    // The building was bought (the building).
    static inline platform::Event<HomeBuilding*> OnBuildingUnlocked;
    // The building grew (its name).
    static inline platform::Event<std::string>& OnBuildingUpgraded = FarmEvents::OnBuildingUpgraded;
    // The farm tutorial's step was done on a building.
    static inline platform::Event<> OnHomeTutorialProgress;
    // On the farm's first frame, by the building holding the objective of the level just won.
    static inline platform::Event<HomeBuilding*> OnComingFromLevel;

    // Tunables.
    bool isUnlocked = false;  // the player owns it; then copied from the progress store
    platform::MaterialHandle UnlockedMat, LockedMat;  // owned / not-owned surface
    HomeBuildingFeedback homeBuildingFeedback;
    // What a player reads and sees for the building where it is offered for sale ("Vegetable
    // fields" and its picture). The name is a key of the text table ("building.vegetable_fields")
    // or, for anything else, shown as it stands; it falls back to the object name when left
    // empty. The object name stays the key of the save record.
    std::string playerName;
    platform::Picture picture;

    // Every active objective on this object and below, in hierarchy order (at creation).
    const std::vector<GameplayObjective*>& objectives() const { return objectives_; }
    bool HasObjective(const std::string& name) const;
    GameplayObjective* GetObjective(const std::string& name) const;
    // The main objective (a building without objectives is a content error: null).
    GameplayObjective* GetObjective() const;
    const std::string& GetNameID() const { return nameID; }
    // The name in the current language.
    std::string GetPlayerName() const;
    // The name as a placeholder's value that follows a language switch.
    texts::ShownArg PlayerNameArg(std::string placeholder) const;
    bool GetIsUnlocked() const { return isUnlocked; }
    platform::MaterialHandle GetUnlockedMat() const { return UnlockedMat; }
    platform::MaterialHandle GetLockedMat() const { return LockedMat; }

    void UpdateVisuals();
    // Handlers of the farm UI's panel events; each acts only for its own name.
    void UnlockBuilding(const std::string& buildingname);
    void UnlockLevel(const std::string& objectivename);
    bool UpdateBuildingDataFromGameProgress(const std::string& buildingname);
    void UpdateObjectiveDataFromGameProgress(const std::string& objectivename);
    void HomeCashCollectedStarts(int cash, GameplayObjective* objective);

    // How the kind shows its state; homeCashCollected is true right after a reward was
    // collected, so growth can be animated.
    virtual void RepresentDataVisuals(bool homeCashCollected) = 0;
    virtual void PlayBuildingUpgradeFeedback() = 0;

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    // Every mesh renderer on `go` and its active descendants gets `mat`.
    static void SetMaterialToChildren(platform::SceneObject* go, platform::MaterialHandle mat);

    std::string nameID;  // the scene object's name, at creation: key of its record

  private:
    std::vector<GameplayObjective*> objectives_;
};

// A component with no state or behaviour (the farm's feedback marker).
class HomeFeedback : public platform::Component {};
