// Delivery: aiming. While the level runs, a finger that goes down picks one carried item and
// shows the aiming line; moving the finger moves the aim mark on the ground by the on-screen
// joystick (full deflection: `aimMaxRange` from the line's origin); lifting it throws the item
// along the line's points and hides line and mark. Only the first touch counts.
//
// The line arches from the item to the aim mark: interior point i of n lies i/n of the way
// along the ground and sin(pi * i / n) * lineMaxHeight above the item; the last point drops onto
// the mark. It is redrawn every frame while aiming and once more as the finger lifts, so a throw
// follows the aim as it stands at the lift, however quick the flick and whatever the frame rate.
// (Redrawn only on physics steps, a flick whose down, move and lift fell between two steps threw
// along the previous aim: most flicks at 144 Hz landed on the road.)
#pragma once
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/scene_object.h"

namespace platform {
class LineRenderer;
}
class CrossRoad_PlayerShooting;

class CrossRoad_PlayerAim : public platform::Component {
  public:
    // The finger lifted while aiming: the aiming line's points (world), valid during the call.
    platform::Event<const std::vector<platform::Vec3>&> OnShooting;

    // Tunables.
    float aimMaxRange = 10;   // world units at full joystick deflection
    int32_t numPoints = 10;   // points of the line, ends included (at least 2)
    float lineMaxHeight = 2;  // the arch's height above the item

    // Found at creation: the first line renderer on the player or below it (world space), its
    // object's first child as the aim mark, and the shooting component beside this one.
    platform::Handle<platform::LineRenderer> lineRenderer;
    platform::Handle<platform::SceneObject> aimArea;
    platform::Handle<CrossRoad_PlayerShooting> playerShooting;

    bool aiming = false;
    // The points of the last throw (kept, and reused by the next one).
    std::vector<platform::Vec3> outLinePositions;
    platform::Handle<platform::SceneObject> bottleToShot;

    // Not aiming; the mark back at the line's origin and every line point at the world origin.
    void ResetAiming();

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

  private:
    void MoveAimArea();
    // Hides the aim mark and the line and puts the mark back at the player.
    void EndAiming();
    void DrawLine();
};
