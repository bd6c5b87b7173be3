// The process-wide events the Fill the Milk tests listen to or raise, and a counter to listen
// with. Runtime::Reset (the fixture's SetUp and TearDown) clears every event.
#pragma once
#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "input/hold_detector.h"
#include "minigames/milk/bottle_manager.h"
#include "minigames/milk/grow_when_holding.h"

namespace milk_testing {

// Counts the calls of any event it is subscribed to.
struct Calls {
    int count = 0;
    void Hit() { ++count; }
    void HitFloat(float v) {
        ++count;
        last = v;
    }
    float last = 0;
};

}  // namespace milk_testing
