// Mix the Cheese: the conveyor. Molds come one at a time from a pool, slide in along world x to the
// level's spawn point under the swirl machine, and stay there until the machine has judged them,
// they overflow, or the countdown on the manager's object runs out; then they slide out on the
// other side while the next one slides in. A mold that leaves short of its fill area costs one
// health. Molds shrink at random as the objective is completed more often. One per Mix the Cheese
// level, registered in `Instance`.
#pragma once
#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/scene_object.h"
#include "platform/tween/core.h"

class MTC_Mold;
class ObjectPooling;
class Timer;

class MTC_MoldManager : public platform::Component {
  public:
    // The live manager; reads as none once its object is destroyed.
    static inline platform::Handle<MTC_MoldManager> Instance;

    // The next mold has stopped at the spawn point (its scene object).
    static inline platform::Event<platform::SceneObject*> OnNewMoldReady;
    // A change of mold begins.
    static inline platform::Event<> OnNewMoldSpawning;
    // The mold that left has been emptied and given back to the pool.
    static inline platform::Event<> OnLastMoldReset;

    // Tunables.
    // How far the smallest possible mold shrinks per completed run, as a fraction of its scale
    // (never below the absolute scale 0.3).
    float difficultyByLevel = 0.2f;
    float spawnTime = 1;    // seconds a mold takes to arrive, and the leaving one to leave
    float spawnOffset = 2;  // world units along x from the spawn point to where molds enter (-x)
                            // and leave (+x)

    // The stop point: the level's spawn point, taken on the first frame.
    platform::Handle<platform::SceneObject> spawn;
    // The pool on the manager's own object; its template carries an MTC_Mold. It must hold at
    // least two molds: the leaving and the arriving one are shown together.
    platform::Handle<ObjectPooling> moldPool;
    // The mold at (or arriving at) the stop point, and the one leaving it.
    platform::Handle<MTC_Mold> currentMold, previousMold;
    // Where molds enter and where they leave to (world), set on the first frame.
    platform::Vec3 startPosAnim{0}, endPosAnim{0};
    // The countdown on the manager's own object: the time allowed for one mold.
    platform::Handle<Timer> timer;

    // The uniform scale a mold of x scale `s` takes after `n` completed runs.
    static float ScaleByDifficulty(float s, int n, float difficultyByLevel);

  protected:
    void OnCreate() override;
    void OnStart() override;

  private:
    void ChangeMold();
    void SpawnMold();
    void ReturnPreviousMold(MTC_Mold* mold);
    void MoldReady();
    void StartTimer();
    void ResetTimer();

    platform::tween::Tween emptyChange_;  // the end of a change that found no free mold
    bool registered_ = false;             // false for a second manager, which removes itself
};
