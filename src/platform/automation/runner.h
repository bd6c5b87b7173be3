// Runs an automation script against the live runtime: each step feeds touches through
// platform::Input and advances the frame clock, the way a player's fingers would. Each frame's
// step comes from a FrameSteps source (frame_steps.h: 1/60 s unless told otherwise, or another
// rate, jittered, or recorded). Steps mean the same in seconds at any rate: `wait`, `hold` and the
// strokes (swipe, drag, circle, pinch, twist) run for their seconds of frame time and place the
// finger where it is at the end of each frame; only `frames N` counts frames.
// Touches land where a player would touch: a widget at its rectangle's centre, a 3D object at its
// collider's centre seen through the main camera (else its position).
#pragma once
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

  private:
    void Tick(int frames = 1);
    // Runs one frame of `dt` seconds (a step already taken from the source).
    void RunFrame(float dt);
    // Runs frames until `seconds` of frame time have passed (none for 0).
    void WaitSeconds(float seconds);
    // Finger(s) down at `at(0)`, then every frame moved to `at(t)`, t the seconds since the
    // down frame at the end of the frame, until t reaches `seconds` (at least `minMoves` moves),
    // then lifted. `at` fills one point per finger (`fingers` of them).
    template <typename At>
    void TimedStroke(int fingers, float seconds, int minMoves, At at);
    std::string Resolve(const std::string& name, Vec2& out);
    Vec2 Fraction(float fx, float fy) const;
    void Stroke(const std::vector<Vec2>& points);
    void Line(Vec2 from, Vec2 to, float seconds);
    void TwoFingers(const Vec2& centre, float distance0, float angle0, float distance1,
                    float angle1, float seconds);

    std::unique_ptr<FrameSteps> steps_;
    double elapsed_ = 0;
    std::vector<std::string> logLines_;
    bool quit_ = false;
};

}  // namespace platform::automation
