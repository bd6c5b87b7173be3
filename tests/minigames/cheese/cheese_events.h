// The process-wide events the Mix the Cheese tests listen to or raise, a counter to listen with,
// and a finger that circles the screen centre one frame at a time. Runtime::Reset (the fixture's
// SetUp and TearDown) clears every event.
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "input/swirl_detector.h"
#include "minigames/cheese/mold.h"
#include "minigames/cheese/mold_manager.h"
#include "minigames/cheese/swirl_machine.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/screen.h"

namespace cheese_testing {

// Counts the calls of any event it is subscribed to.
struct Calls {
    int count = 0;
    platform::SceneObject* last = nullptr;
    void Hit() { ++count; }
    void HitObject(platform::SceneObject* o) {
        ++count;
        last = o;
    }
};

// A finger circling the screen centre at `turnsPerSecond`, a third of the screen width out,
// starting at the top; each call of Step moves it by one 60 Hz frame and runs that frame.
class Finger {
  public:
    explicit Finger(float turnsPerSecond = 1, int id = 0, float phase = 0)
        : turns_(turnsPerSecond), id_(id), phase_(phase) {}
    platform::Vec2 Point() const {
        const float a = 1.5707963f + phase_ - 6.2831853f * turns_ * static_cast<float>(frame_) / 60;
        const float r = platform::Screen::width() / 3.0f;
        return platform::Vec2(platform::Screen::width() / 2.0f + r * std::cos(a),
                              platform::Screen::height() / 2.0f + r * std::sin(a));
    }
    void Down() {
        frame_ = 0;
        platform::Input::Down(id_, Point());
    }
    void Move() {
        ++frame_;
        platform::Input::Move(id_, Point());
    }
    void Up() { platform::Input::Up(id_); }
    // Down, then `frames` frames of circling (the finger stays down).
    void Circle(int frames) {
        Down();
        platform::Runtime::Get().Frame(1.0f / 60);
        Keep(frames);
    }
    void Keep(int frames) {
        for (int i = 0; i < frames; ++i) {
            Move();
            platform::Runtime::Get().Frame(1.0f / 60);
        }
    }
    void Lift() {
        Up();
        platform::Runtime::Get().Frame(1.0f / 60);
    }

  private:
    float turns_;
    int id_;
    float phase_;
    int frame_ = 0;
};

// Circles at one turn a second until `mold` is correctly filled, `moreFrames` more, then lifts.
inline void FillUntilCorrect(MTC_Mold* mold, int moreFrames = 0) {
    ASSERT_NE(mold, nullptr);
    Finger f;
    f.Down();
    platform::Runtime::Get().Frame(1.0f / 60);
    for (int i = 0; i < 400 && mold->fillState != FillState::correct; ++i) f.Keep(1);
    ASSERT_EQ(mold->fillState, FillState::correct);
    f.Keep(moreFrames);
    f.Lift();
}

}  // namespace cheese_testing
