// The running level's state. For now: the two level counters that live for the whole app (the
// level index being played and how many runs of its objective are complete) and the relative
// level derived from them.
#pragma once
#include "platform/component.h"

class LevelManager : public platform::Component {
  public:
    static inline int currentLevel = 0;
    static inline int timesLevelCompleted = 0;

    // currentLevel - (scenes in the build - 1) * timesLevelCompleted.
    static int GetRelativeCurrentLevel();
};
