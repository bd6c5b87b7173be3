// Mix the Cheese: the swirl machine over the mold stand. While a finger circles, the machine turns
// about its vertical axis to face the point under the finger, and every degree it turns raises the
// cheese in the current mold. When the finger lifts it judges the mold: a correctly filled mold
// gets a full-size cheese wheel and, once the wheel has grown and shaken (1 s), a point; any other
// gets a wheel sized to its fill and fail feedback (0.5 s). Either way it then reports the mold as
// done (OnFilledCorrectly) and the conveyor brings the next. A mold whose cheese rose out of its
// fill area costs one health at the next turn, and the machine lets go of it: a finger kept down
// fills nothing more until it has lifted and a new swirl has started. The same goes for a mold the
// countdown sends away. One per Mix the Cheese level.
#pragma once
#include <cstdint>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/scene_object.h"

class MTC_Mold;
class ObjectPooling;
class SwirlDetector;
class VFX_CustomSpawnRate;

enum class SwirlMachineState : int32_t {
    SwirlNotStarted = 0,
    Swirling = 1,
    SwirlStopped = 2,
};

class MTC_SwirlMachine : public platform::Component {
  public:
    // A judged mold's cheese-wheel animation has ended, whether the fill was correct or not.
    static inline platform::Event<> OnFilledCorrectly;

    // Tunable: degrees per 60 Hz frame the machine's turn must exceed to count. A frame of
    // another length scales it (the turn must exceed minAngleToRotate x 60 x frame time), so the
    // threshold is a turning speed, the same at any frame rate.
    float minAngleToRotate = 0;

    // On the machine's own object, taken at creation: the cheese-wheel pool (at least two), the
    // finger's detector and the cheese-stream effect, whose currentSize follows the turn.
    platform::Handle<ObjectPooling> cheeseWheelPool;
    platform::Handle<SwirlDetector> swirlDetector;
    platform::Handle<VFX_CustomSpawnRate> cheeseeVFX;
    // The wheel most recently taken from the pool.
    platform::Handle<platform::SceneObject> lastCheeseWheel;

    platform::Vec3 lastSwirlDirection{0, 0, 1};  // facing at the start of this frame's turn
    platform::Vec3 swirlDirection{0, 0, 1};      // unit direction from the machine to the finger
    platform::Vec3 swirlPos{0};                  // the finger's point in the machine's plane
    // Depth of the finger's screen point: machine z - camera z + 3 (world units), at creation.
    float cameraDistance = 0;
    platform::Handle<MTC_Mold> currentMold;
    SwirlMachineState swirlState = SwirlMachineState::SwirlNotStarted;

    // The unsigned angle in degrees (0 to 180) between two directions; 0 when either has no
    // direction.
    static float TurnAngle(const platform::Vec3& from, const platform::Vec3& to);
    // The signed turn in degrees (-180 to 180) about the vertical axis from one direction to the
    // other (positive: counter-clockwise seen from above); 0 when either has no direction.
    static float SignedTurn(const platform::Vec3& from, const platform::Vec3& to);

    // Only turning about the machine fills, one way round at a time: a run of turns in one
    // direction fills once it has gone half a turn round (then all of it counts, so a steady
    // circle fills exactly as much as it turned), a reversal starts a new run, and a
    // frame's turn beyond kLongestTurn degrees (a finger jumping across the machine's axis, whose
    // way round cannot be told) starts one too. A finger rubbed back and forth across the machine
    // (no swing of one goes more than half a turn) therefore fills nothing; before, every frame's
    // unsigned angle counted, and four frames of a
    // 22-pixel rub across the centre (180 degrees each) filled a mold.
    static constexpr float kRunBeforeFilling = 180;
    static constexpr float kLongestTurn = 150;
    // A finger closer than this to the machine's axis (world units, in its plane) shows no way
    // round: the machine keeps its facing.
    static constexpr float kAxisRadius = 0.05f;

  protected:
    void OnCreate() override;
    void OnUpdate() override;

  private:
    void Turn(MTC_Mold& mold);
    void SwirlStarted();
    void SwirlEnded();
    void NewMoldReady(platform::SceneObject* mold);
    void ReturnLastCheeseWheel();
    void MoldOverflowed();
    void MoldLeaving();
    void CheeseWheelAnim(bool correct);
    void SetEffectSize(float size);
    void RestartRun();

    float runTurn_ = 0;        // degrees turned in the current run
    int runSign_ = 0;          // its way round: +1, -1, or 0 before the first turn
    bool runFilling_ = false;  // it has gone far enough round to fill
};
