// Fill the Milk: the conveyor. Bottles come one at a time from a pool, slide in along world x to
// the level's spawn point, wait there to be filled and slide out on the other side when the pour
// is over, while the next one slides in. The size of each bottle shrinks at random as the
// objective is completed more often. One per Fill the Milk level, registered in `Instance`.
#pragma once
#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/scene_object.h"

class ObjectPooling;

class BottleManager : public platform::Component {
  public:
    // The live manager; reads as none once its object is destroyed.
    static inline platform::Handle<BottleManager> Instance;

    // A change of bottle begins.
    static inline platform::Event<> OnNewBottleSpawning;
    // The next bottle is in place and can be filled.
    static inline platform::Event<> OnNewBottleReady;

    // Uniform scale of the bottle standing at (or arriving at) the spawn point.
    float bottleSize = 1;
    // True while a bottle stands ready and no change of bottle is under way.
    bool newBottleReady = true;

    // Tunables.
    // The largest bottle scale, and the scale of every bottle while the objective has never been
    // completed.
    float maxBottleSize = 1.2f;
    // How far the smallest possible bottle shrinks per completed run, as a fraction of
    // maxBottleSize (never below 0.3 of it).
    float difficultByLevel = 0.2f;
    // The bottle scale whose fill mark is the top of the fill bar; 0 (or anything not above
    // maxBottleSize) means maxBottleSize. A value above it leaves headroom over even the largest
    // bottle's band, so that a pour held too long brims and fails on every play.
    float fullBarBottleSize = 0;
    // Seconds a bottle takes to arrive, and the leaving one to leave.
    float spawnTime = 1;
    // World units along x from the spawn point to where bottles enter (-x) and leave (+x).
    float spawnOffset = 20;

    // The stop point of the bottles: the level's spawn point, taken from the level manager at
    // creation when not set.
    platform::Handle<platform::SceneObject> spawn;
    // The pool on the manager's own object; its template carries an FTM_Bottle. It must hold at
    // least two bottles: the leaving and the arriving one are shown together.
    platform::Handle<ObjectPooling> bottlePool;
    // The bottle at (or arriving at) the stop point, and the one leaving it.
    platform::Handle<platform::SceneObject> currentBottle, previousBottle;
    // Where bottles enter and where they leave to (world), set on the first frame.
    platform::Vec3 startPosAnim{0}, endPosAnim{0};

    // bottleSize / maxBottleSize, or / fullBarBottleSize when that is the larger: the level of
    // the bottle's fill mark on the bar and in the milk animation.
    float GetRelativeBottleSize() const {
        return bottleSize / (fullBarBottleSize > maxBottleSize ? fullBarBottleSize : maxBottleSize);
    }
    float GetMaxBottleSize() const { return maxBottleSize; }

  protected:
    void OnCreate() override;
    void OnStart() override;

  private:
    // The pipe is back at rest: the next bottle comes (the pipe's size is not used).
    void HandleFinishedDecrease(float);
    void ChangeBottle();
    void SpawnBottle();
    void BottleArrived();
    float BottleSizeByDifficulty() const;

    bool registered_ = false;  // false for a second manager, which removes itself
};
