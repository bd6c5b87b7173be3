/*
 * Runs the countdown as a routine that subtracts each frame's time and, at zero in a started
 * level, raises the end event with the health cause switched to time while listeners run.
 */
#include "core/level/timer.h"

#include <algorithm>

#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "platform/time.h"

void Timer::OnCreate() {
    currentTime_ = timerTime;
}

void Timer::ResetTimer() {
    currentTime_ = timerTime;
}

void Timer::StartCountDown() {
    // Two routines at once would each subtract the frame's time and halve the countdown.
    if (routine_) StopRoutine(routine_);
    routine_ = StartRoutine(CountDown());
}

platform::Routine Timer::CountDown() {
    while (currentTime_ > 0) {
        currentTime_ = std::max(0.0f, currentTime_ - platform::Time::deltaTime());
        if (UIManager* ui = UIManager::Instance.get()) ui->UpdateTimer(currentTime_);
        co_await platform::NextFrame{};
    }
    // Cleared before the event, so a listener may call StartCountDown without stopping the routine
    // it runs in.
    routine_ = 0;
    if (LevelManager* level = LevelManager::Instance.get(); level && level->IsLevelStarted()) {
        // Health lost to the countdown's end is lost to time.
        level->SetHealthCause(LossReason::time);
        OnCountDownEnd.Raise();
        if (LevelManager* still = LevelManager::Instance.get())
            still->SetHealthCause(LossReason::hearts);
    }
}
