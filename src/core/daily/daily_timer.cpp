/*
 * Keeps one shared remaining time and counts it down by frame time in a routine. On creation a
 * component turns that time into seconds and starts only if it is below the full length; a start
 * asked for while disabled waits for OnEnable. Each frame writes the result back to the shared
 * time, then to the label if it is showing.
 */
#include "core/daily/daily_timer.h"

#include <cmath>

#include "platform/static_reset.h"
#include "platform/time.h"

HourMinSec DailyCountDown::timer(23, 59, 59);

std::string Display(const HourMinSec& time) {
    // Each part floored and written with at least two digits, as a clock shows it.
    auto whole = [](float v) {
        const long long n = static_cast<long long>(std::floor(v));
        std::string digits = std::to_string(n < 0 ? 0 : n);
        return digits.size() < 2 ? "0" + digits : digits;
    };
    return whole(time.hour) + ":" + whole(time.mins) + ":" + whole(time.secs);
}

void DailyCountDown::SetTimer(HourMinSec initialTimer) {
    timer = initialTimer;
}

HourMinSec DailyCountDown::FromSecsToHourMinSecs(float seconds) {
    // The parts keep their fractions: 3725 s gives about 1.035 h, 2.083 min and 5 s, which Display
    // shows as 01:02:05.
    return HourMinSec(seconds / 3600.0f, std::fmod(seconds / 60.0f, 60.0f),
                      std::fmod(seconds, 60.0f));
}

void DailyCountDown::OnCreate() {
    timerText = GetComponentInChildren<platform::Text>();
    // Floored before summing because the fraction of an hour already holds the minutes: 1.035 h,
    // 2.083 min and 5 s give 3600 + 120 + 5 = 3725, where unfloored parts would count them twice.
    currentTime =
        std::floor(timer.secs) + std::floor(timer.mins) * 60.0f + std::floor(timer.hour) * 3600.0f;
    const float length = timerVec3.z + timerVec3.y * 60.0f + timerVec3.x * 3600.0f;
    if (currentTime < length) StartCountDown();
}

void DailyCountDown::OnEnable() {
    if (!startPending_) return;
    startPending_ = false;
    StartRoutine(CountDown());
}

void DailyCountDown::StartCountDown() {
    if (countDownStarted) return;
    // Stays set after the countdown reaches zero; Restart clears it.
    countDownStarted = true;
    if (isActiveAndEnabled())
        StartRoutine(CountDown());
    else
        startPending_ = true;
}

void DailyCountDown::Restart() {
    // The old routine must stop first, or two would write the same remaining time. The flags are
    // cleared before StartCountDown, which would otherwise return at once.
    StopAllRoutines();
    countDownStarted = false;
    startPending_ = false;
    timer = HourMinSec(timerVec3.x, timerVec3.y, timerVec3.z);
    currentTime = timerVec3.z + timerVec3.y * 60.0f + timerVec3.x * 3600.0f;
    if (platform::Text* text = timerText.get()) text->text = Display(timer);
    StartCountDown();
}

platform::Routine DailyCountDown::CountDown() {
    remaining_ = currentTime;
    while (remaining_ > 0) {
        remaining_ -= platform::Time::deltaTime();
        if (remaining_ < 0) remaining_ = 0;
        currentTime = static_cast<float>(remaining_);
        timer = FromSecsToHourMinSecs(currentTime);
        platform::Text* text = timerText.get();
        // A hidden label is skipped, but the time still runs.
        if (text && text->gameObject()->activeSelf()) text->text = Display(timer);
        co_await platform::NextFrame{};
    }
}

void DailyCountDown::Show() {
    SetAlphaOfGraphics(1);
}

void DailyCountDown::Hide() {
    SetAlphaOfGraphics(0);
}

void DailyCountDown::SetAlphaOfGraphics(float alpha) {
    for (platform::Graphic* g : GetComponentsInChildren<platform::Graphic>()) {
        if (platform::ComponentCast<platform::Image>(g) ||
            platform::ComponentCast<platform::Text>(g))
            g->SetAlpha(alpha);
    }
}

// Runtime::Reset: the full countdown.
const platform::StaticReset kResetStatics([] { DailyCountDown::timer = HourMinSec(23, 59, 59); });
