// The time left until the daily reward, shared by every scene, saved with the progress and
// restored at start-up.
#pragma once
#include "core/save/save_records.h"

class DailyCountDown {
  public:
    static HourMinSec timer;  // starts at 23 h 59 min 59 s

    static void SetTimer(HourMinSec initialTimer);

    static void ResetForTests();
};
