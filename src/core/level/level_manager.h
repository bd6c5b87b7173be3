// The running level's state: whether it waits for the play button, runs or has ended, the points
// gained towards the objective, health and ammunition. One per level scene, registered in
// `Instance`. Also owns the two level counters that live for the whole app (the level index being
// played and how many runs of its objective are complete) and the good-move / bad-move events.
#pragma once
#include <cstdint>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"

enum class LevelState : int32_t {
    levelStarted = 0,   // being played
    levelPaused = 1,    // waiting for the play button (at creation and after a reset)
    levelFinished = 2,  // ended, won or lost
};

enum class FeedbackType : int32_t { none = 0, hit = 1, fail = 2 };

class LevelManager : public platform::Component {
  public:
    // The level manager of the loaded level scene; reads as none once its object is destroyed.
    static inline platform::Handle<LevelManager> Instance;

    // A good move (a point scored, or feedback of type hit) / a bad move (health lost, or
    // feedback of type fail).
    static inline platform::Event<> OnHit;
    static inline platform::Event<> OnFail;

    static inline int currentLevel = 0;
    static inline int timesLevelCompleted = 0;

    // currentLevel - (scenes in the build - 1) * timesLevelCompleted.
    static int GetRelativeCurrentLevel();

    // Current state; written only by the level manager.
    ::LevelState LevelState() const { return state_; }
    bool IsLevelStarted() const { return state_ == ::LevelState::levelStarted; }
    bool IsLevelFinished() const { return state_ == ::LevelState::levelFinished; }

  private:
    ::LevelState state_ = ::LevelState::levelPaused;
};
