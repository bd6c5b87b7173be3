// The frame clock. Scaled time drives the game (frame hooks, physics, routines, delayed calls,
// tweens); unscaled time drives what must run while the game is paused (the ad overlay).
// Units: seconds.
#pragma once
#include <cstdint>

namespace platform {

class Time {
  public:
    static constexpr float kFixedDeltaTime = 0.02f;  // one physics step

    static float deltaTime() { return delta_; }
    static float unscaledDeltaTime() { return unscaledDelta_; }
    static float time() { return time_; }
    static float unscaledTime() { return unscaledTime_; }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float timeScale() { return timeScale_; }
    // Below 0 reads as 0 (stopped); NaN and infinity are refused.
    static void SetTimeScale(float s);
    static int64_t frameCount() { return frameCount_; }
    // True while the physics-step hooks run (deltaTime() then reads the fixed step).
    static bool inFixedStep() { return inFixed_; }

    static void Reset();

  private:
    friend class Runtime;
    static inline float delta_ = 0, unscaledDelta_ = 0, time_ = 0, unscaledTime_ = 0;
    static inline float timeScale_ = 1;
    static inline int64_t frameCount_ = 0;
    static inline bool inFixed_ = false;
    static inline float savedDelta_ = 0;
};

}  // namespace platform
