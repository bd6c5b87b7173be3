#include "core/daily/daily_timer.h"

HourMinSec DailyCountDown::timer(23, 59, 59);

void DailyCountDown::SetTimer(HourMinSec initialTimer) {
    timer = initialTimer;
}

void DailyCountDown::ResetForTests() {
    timer = HourMinSec(23, 59, 59);
}
