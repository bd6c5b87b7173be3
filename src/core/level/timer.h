// A level's countdown: runs `currentTime` down on the game clock, shows it through the level UI,
// and raises this timer's own OnCountDownEnd when it reaches zero while the level runs.
#pragma once
#include "platform/component.h"
#include "platform/event.h"
#include "platform/routine.h"

class Timer : public platform::Component {
  public:
    float timerTime = 5;  // seconds to count down (tunable)

    // Per timer: the countdown reached zero while the level was being played.
    platform::Event<> OnCountDownEnd;

    float currentTime() const { return currentTime_; }
    // Back to timerTime.
    void ResetTimer();
    // Stops a running countdown and starts a new one from currentTime.
    void StartCountDown();

  protected:
    void OnCreate() override;

  private:
    platform::Routine CountDown();

    float currentTime_ = 0;
    platform::RoutineId routine_ = 0;
};
