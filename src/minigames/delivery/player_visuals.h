// Delivery: the truck's looks for the whole level scene: the model of the delivery truck's
// upgrade level (and the height it stands at) and the goods it carries, chosen by the objective
// being played: "Milk" bottles, "Vegetables" (three kinds in turn, by completed runs), "Wheat"
// sheaves, "Cheese" wheels.
#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/media/mesh.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"

class CR_PlayerVisuals : public platform::Component {
  public:
    // The template of the items loaded and thrown (read by the shooting component).
    platform::Template objectToDeliver;

    // Tunables.
    std::vector<platform::MeshHandle> truckMeshes;      // element k: the model at level k
    std::vector<platform::Template> vegetablesPrefabs;  // three kinds, used in turn
    platform::Template bottlePrefab;
    platform::Template wheatPrefab;
    platform::Template cheesePrefab;
    platform::Handle<platform::SceneObject> vehicleMesh;  // the body whose mesh is swapped

    void SelectDeliveryVisuals();
    void SelectVehicleVisuals();
    // Kind (completed runs mod 3) of vegetablesPrefabs; an empty template when there is none.
    platform::Template SelectVegetablePrefab() const;

    // The delivery truck's upgrade level in the progress store (0 without a record).
    static int TruckUpgradeLevel();

  protected:
    void OnStart() override;
};
