// Scarecrow: the kinds of scarecrow part, and the old part of one kind that the scarecrow wears.
// An old part is the target that a loose new part of its kind is dropped near; when the new part
// snaps on, the old one is knocked sideways off the screen. It announces itself on its first
// frame (OnPartCreated) so that the loose parts, which listen from their creation, find it before
// play; a level start puts it back where and how it stood at creation.
#pragma once
#include <cstdint>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/scene_object.h"

enum class PartType : int32_t {
    arms = 0,
    gloves = 1,
    hat = 2,
    head = 3,
    shirt = 4,
    skirt = 5,
    stick = 6,
};

// The box that holds loose parts in view: the x range between `left` and `right` (world points on
// the play plane) and the depth range -zDistance .. zDistance. World units.
struct PosRect {
    platform::Vec3 left{0};
    platform::Vec3 right{0};
    float zDistance = 0;
};

class ASE_ScarecrowPart : public platform::Component {
  public:
    // An old part of this kind stands ready (its kind, its scene object).
    static inline platform::Event<PartType, platform::SceneObject*> OnPartCreated;

    // Tunables.
    float xMovement = 10;  // the world x it is knocked to, to the left (-) or the right (+)
    PartType partType = PartType::arms;

    platform::Vec3 initialScale{1};  // local scale at creation
    platform::Vec3 initialPos{0};    // world position at creation

    PartType GetPartType() const { return partType; }
    // Knocked away by a new part: slides to world x = +-xMovement over 0.5 s, the side drawn at
    // random.
    void WorldPartHitAnim();

  protected:
    void OnCreate() override;
    void OnStart() override;

  private:
    void ResetPart();
};
