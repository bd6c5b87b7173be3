// The daily reward countdown. The remaining time is one static value, shared by every scene,
// saved with the progress (floored to whole hours, minutes and seconds) and restored at
// start-up. A DailyCountDown component counts it down on scaled time, frame by frame, while its
// scene runs, and writes it into its text: time in levels, with the app closed or while the game
// clock is stopped (ads) does not count.
#pragma once
#include <string>

#include "core/save/save_records.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/routine.h"
#include "platform/ui/graphic.h"

// "HH:MM:SS" of the floored parts, each with at least two digits as a clock shows it
// (23 h 5 min 7 s: "23:05:07"; 3 s: "00:00:03"). What is saved is unchanged.
std::string Display(const HourMinSec& time);

class DailyCountDown : public platform::Component {
  public:
    static HourMinSec timer;  // the remaining time; starts at 23 h 59 min 59 s

    static void SetTimer(HourMinSec initialTimer);
    // Seconds to hours (s / 3600), minutes (remainder of s / 60 by 60) and seconds (remainder
    // of s by 60), unrounded.
    static HourMinSec FromSecsToHourMinSecs(float seconds);

    // The full countdown length (hours, minutes, seconds): the countdown only runs when the
    // remaining time is below it. 0, 0, 0 never runs it.
    platform::Vec3 timerVec3{0, 0, 0};
    platform::Handle<platform::Text> timerText;  // first text below, found at creation
    float currentTime = 0;                       // remaining seconds, set at creation
    bool countDownStarted = false;

    void StartCountDown();
    // Starts the countdown again from its full length (timerVec3), whether or not it runs.
    void Restart();
    // Every image and text among the active descendants fully opaque / fully transparent.
    void Show();
    void Hide();

  protected:
    void OnCreate() override;
    void OnEnable() override;

  private:
    bool startPending_ = false;  // asked to start before the component was enabled
    // The remaining seconds counted in double precision: near a full day a float step of 1/60 s
    // rounds to 1/64 s, so a float running total would lose about 6 % of every real second.
    // `currentTime` mirrors it.
    double remaining_ = 0;
    platform::Routine CountDown();
    void SetAlphaOfGraphics(float alpha);
};
