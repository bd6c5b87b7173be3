// Runs an automation script against the live runtime: each step feeds touches through
// platform::Input and advances the frame clock, the way a player's fingers would. Each frame's
// step comes from a FrameSteps source (frame_steps.h: 1/60 s unless told otherwise, or another
// rate, jittered, or recorded).
//
// Script time. A script keeps its own clock in ticks of 1/60 s: a `wait` lasts its seconds
// rounded up to whole ticks, a touch change (down, move, up; a tap is a down and an up) lasts one
// tick, a stroke (swipe, drag, circle, pinch, twist) a tick down, its seconds of moves, a tick up.
// The runner plays frames until the game's clock has caught up with the script's, so every step
// starts at the same second (within one frame) at any rate and with any jitter, and the time a
// long frame overshoots is not added again. During a stroke the finger is placed, every frame,
// where it is at the end of that frame. At 60 Hz a tick is a frame. Only `frames N` counts
// frames; the script's clock then moves on to the time they took.
// Touches land where a player would touch: a widget at its rectangle's centre, a 3D object at its
// collider's centre seen through the main camera (else its position).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/automation/frame_steps.h"
#include "platform/automation/script.h"
#include "platform/math.h"

namespace platform {
class SceneObject;
}

namespace platform::automation {

// The screen point (pixels) where a player would touch an object: a widget's rectangle centre, a
// collider's centre through the main camera, else its position through the main camera. nullopt
// when it is off screen and no camera sees it.
std::optional<Vec2> ScreenPointOf(SceneObject& object);

struct RunResult {
    int exitCode = 0;     // 0 ok, 1 failed step
    std::string message;  // "script line N: reason" on failure
    bool quit = false;    // the app was told to quit
};

class Runner {
  public:
    // A `swipe` lasts this long, seconds (a quick flick of the thumb).
    static constexpr float kSwipeSeconds = 0.1f;
    // One tick of the script's clock, seconds.
    static constexpr double kScriptTick = 1.0 / 60.0;

    Runner();
    ~Runner();
    // The source of the frames' steps from now on (the default: FixedSteps at 60 Hz).
    void SetFrameSteps(std::unique_ptr<FrameSteps> steps);
    FrameSteps& frameSteps() { return *steps_; }
    // Frame time the runner has played, seconds (the sum of its steps).
    double elapsed() const { return elapsed_; }

    // Lines seen in the log since the runner started, for expect-log. The caller feeds them.
    void NoteLogLine(const std::string& line) { logLines_.push_back(line); }

    // Runs a whole script, then quits the app (which saves). A runner runs one script: once the
    // app has quit, Run fails. Tests that check state between steps call Execute step by step.
    RunResult Run(const std::vector<Step>& steps);
    // Runs one step; returns an empty string or the reason it failed.
    std::string Execute(const Step& step);
    bool quitRequested() const { return quit_; }
    // Called once when the script has run to its end (or to a quit step), just before the app
    // quits: the last frame drawn is the script's end (the screenshot tool reads it here).
    std::function<void()> onEnd;
    // Called just before (false) and just after (true) each frame the runner plays: for checks
    // that look at one frame at a time (the allocation count of a steady frame).
    std::function<void(bool after)> aroundFrame;

  private:
    // Runs `frames` frames (the `frames` command), then moves the script's clock on to them.
    void Tick(int frames);
    // Runs one frame of `dt` seconds (a step already taken from the source).
    void RunFrame(float dt);
    // Ticks in `seconds`, rounded up (a thousandth of a tick of slack).
    static int64_t TicksFor(float seconds);
    // Runs frames until the game's clock reaches the script's (at least `minFrames` of them).
    void RunToClock(int minFrames);
    // One tick for a touch change just made: at least one frame, so the game sees it.
    void TouchTick();
    // The script's clock moves on by `seconds`, and the game's follows.
    void WaitSeconds(float seconds);
    // Finger(s) down at `at(0, span)` for a tick, then every frame moved to `at(t, span)` (t the
    // seconds since the moves began, at the end of the frame; span the stroke's `seconds` in whole
    // ticks, at least `minTicks`) until the span has passed, then lifted for a tick. `at` fills
    // one point per finger (`fingers` of them).
    template <typename At>
    void TimedStroke(int fingers, float seconds, int minTicks, At at);
    std::string Resolve(const std::string& name, Vec2& out);
    Vec2 Fraction(float fx, float fy) const;
    void Tap(Vec2 at);
    void Line(Vec2 from, Vec2 to, float seconds);
    void TwoFingers(const Vec2& centre, float distance0, float angle0, float distance1,
                    float angle1, float seconds);

    std::unique_ptr<FrameSteps> steps_;
    double elapsed_ = 0;  // seconds of frames played
    int64_t ticks_ = 0;   // the script's clock
    std::vector<std::string> logLines_;
    bool quit_ = false;
};

}  // namespace platform::automation
