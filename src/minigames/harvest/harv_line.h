// Harvest: what a cell of a field tile holds. HARV_Line is the base of both kinds; a wheat line
// is harvested for a point each time the machine drives into it, an obstacle ends the level. Both
// sit on templates with a trigger volume and come from the tile's pools.
#pragma once
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/scene_object.h"

class HARV_Line : public platform::Component {};

class HARV_WheatLine : public HARV_Line {
  public:
    // Tunable: the standing wheat, shown whenever the line is shown, hidden once harvested.
    platform::Handle<platform::SceneObject> FlowersMesh;

    // Hides the wheat and scores one point, once: driving out of the line and back into it
    // harvests nothing more (a zig-zag over the same lines once won the level in two seconds).
    // The line scores again only once it has been hidden and shown (laid anew).
    void HarvestLine();
    bool harvested = false;

  protected:
    void OnEnable() override;
};

class HARV_ObstacleLine : public HARV_Line {
  public:
    // The machine ran into it: the level ends at once, as lost.
    void HandlePlayerCollision();
};
