// Scarecrow: how a loose part moves. It lies on the ground under physics until a finger goes down
// on it (DragDropDetector); then it follows the finger on the level's play plane with its
// collider and gravity off. Every lift of a finger is a release for every loose part: one let go
// within `maxSnapDistance` (screen-plane distance, x and y only) of the old part of its kind flies
// onto the scarecrow, knocks that part away and is placed; any other drops back under gravity.
// Every frame each loose part is kept inside the box in view (above height 1, within the screen's
// middle 80 % on the play plane, within +-maxZ in depth) and a body faster than speed 10 is slowed.
// A placed part stays on the scarecrow (also once the level's end has cleared isPlaced) until a
// level reset scatters the loose parts again. World units, seconds.
#pragma once
#include "minigames/scarecrow/scarecrow_part.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/scene_object.h"

class ASE_WorldPart;
class DragDropDetector;
namespace platform {
class Camera;
class Collider;
class Rigidbody;
}  // namespace platform

class ASE_WorldPart_Movement : public platform::Component {
  public:
    // Tunables.
    // Greatest screen-plane distance from its target at which a released part snaps; reduced by
    // difficultByLevel of itself per completed run of the objective, on the first frame, but never
    // below a finger's width: minSnapFraction of the first play's distance, and at least
    // minSnapPixels on a 1080-pixel-wide screen (scaled with the screen's width) seen at the play
    // plane. Without that floor the distance reached 0 after 20 runs and the level, which cannot
    // be lost and has no other way out, could no longer be won.
    float maxSnapDistance = 1;
    float difficultByLevel = 0.05f;
    float minSnapFraction = 0.6f;
    float minSnapPixels = 120;
    float maxZ = 5;  // half the depth of the box that keeps loose parts in view
    // How far above the finger (world y on the play plane) a dragged part is held, so the finger
    // does not hide it; the snap is judged where the part is, as the player sees it. 0: under
    // the fingertip.
    float dragLift = 0;

    // The snap distance after `completedRuns` runs, from the first play's `first`: the one place
    // the difficulty is worked out (negative counts read as none, any count is safe).
    static float SnapDistanceFor(float first, float perRun, int completedRuns, float floor);
    // The box a loose part is kept in, as `camera` sees the screen at `depth` (world units along
    // its view): x between the world points at the top of the screen a tenth of its width in from
    // each side, z within `maxZ` of the play plane. The one place the bounds are worked out.
    static PosRect BoundsInView(const platform::Camera& camera, float depth, float maxZ);

    // Found at creation: the part's own collider and rigid body, and its ASE_WorldPart.
    platform::Handle<platform::Collider> collider;
    platform::Handle<platform::Rigidbody> rigidBody;
    platform::Handle<ASE_WorldPart> worldPart;
    // The detector whose finger drags this part, while one does.
    platform::Handle<DragDropDetector> dragDropDetector;
    // The old part of the same kind on the scarecrow, once it has announced itself.
    platform::Handle<platform::SceneObject> scarecrowPartRef;
    // The box in view, computed on the first frame.
    PosRect minMaxXZ;
    // True while the part flies onto the scarecrow.
    bool correctAnimRunning = false;

    bool dragged() const { return static_cast<bool>(dragDropDetector); }

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

  private:
    void FindTarget(PartType kind, platform::SceneObject* part);
    void StartDrag(platform::SceneObject* touched, DragDropDetector* detector);
    void Release();
    void Scatter();
    void SnapOnto(platform::SceneObject* target);
    // Collider on, rotation free, gravity on: the part lies under physics again.
    void Drop();
    // The dragging finger's point on the play plane, and where the part is held: dragLift above.
    platform::Vec3 FingerWorldPoint() const;
    platform::Vec3 HeldPoint() const { return FingerWorldPoint() + platform::Vec3(0, dragLift, 0); }
    void KeepInBounds();

    // The pick-up: over 0.2 s the part turns to (0, 0, 1) degrees the shortest way and glides from
    // where it lay to the (moving) finger; then it follows the finger.
    platform::Vec3 pickupFrom_{0};
    platform::Quat pickupRotation_{1, 0, 0, 0};
    float pickupElapsed_ = 0;
    bool onScarecrow_ = false;  // placed, until a reset scatters the parts
};
