// Runs an automation script against the live runtime: each step feeds touches through
// platform::Input and advances the fixed 1/60 s frame clock, the way a player's fingers would.
// Touches land where a player would touch: a widget at its rectangle's centre, a 3D object at its
// collider's centre seen through the main camera (else its position).
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
    static constexpr float kFrame = 1.0f / 60.0f;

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
    std::string Resolve(const std::string& name, Vec2& out);
    Vec2 Fraction(float fx, float fy) const;
    void Stroke(const std::vector<Vec2>& points);
    void TwoFingers(const Vec2& centre, float distance0, float angle0, float distance1,
                    float angle1, float seconds);

    std::vector<std::string> logLines_;
    bool quit_ = false;
};

}  // namespace platform::automation
