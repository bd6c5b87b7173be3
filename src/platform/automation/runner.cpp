/*
 * Plays a parsed script against the running game by feeding touches to the input queue and running
 * frames itself. Run hands each step to Execute, which returns an empty string on success or the
 * reason the script fails. Two clocks run side by side: ticks_ says where the script should be, in
 * fixed ticks, and elapsed_ sums the frame steps played. Gestures and waits move ticks_ on and
 * then run frames until elapsed_ catches up, so a script keeps its timing whatever the length of
 * the frames. Input is always queued before the frame that should see it.
 */
#include "platform/automation/runner.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/physics/collider.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "platform/ui/rect_transform.h"

namespace platform::automation {
namespace {
constexpr int kFinger = 0;
constexpr float kPi = 3.14159265358979323846f;

// A world point as the main camera sees it; nullopt without a camera or behind it.
std::optional<Vec2> ThroughMainCamera(const Vec3& world) {
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    Vec3 s = cam->WorldToScreenPoint(world);
    // A point behind the camera can still project to plausible x and y values, so depth decides.
    if (s.z <= 0) return std::nullopt;
    return Vec2(s.x, s.y);
}

// Widgets: the centre of their rectangle on screen (world-space panels through their camera).
std::optional<Vec2> LocateWidget(SceneObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    Rect r = rect->screenRect();
    // A widget without any area does not count as found, and ScreenPointOf goes on to the
    // collider.
    if (r.width <= 0 && r.height <= 0) return std::nullopt;
    return r.center();
}

// 3D objects: the centre of their collider (or the first one below them).
std::optional<Vec2> LocateCollider(SceneObject& object) {
    Collider* c = object.GetComponent<Collider>();
    if (!c) c = object.GetComponentInChildren<Collider>();
    if (!c) return std::nullopt;
    return ThroughMainCamera(c->bounds().center);
}
}  // namespace

// Tries the most exact target first: widget, then collider, then the object's bare position, which
// may lie at its feet or outside its visible shape.
std::optional<Vec2> ScreenPointOf(SceneObject& object) {
    if (auto p = LocateWidget(object)) return p;
    if (auto p = LocateCollider(object)) return p;
    return ThroughMainCamera(object.transform().position());
}

Runner::Runner() : steps_(std::make_unique<FixedSteps>()) {}
Runner::~Runner() = default;

void Runner::SetFrameSteps(std::unique_ptr<FrameSteps> steps) {
    // Null keeps the present source, so steps_ can be used without a check.
    if (steps) steps_ = std::move(steps);
}

void Runner::RunFrame(float dt) {
    if (aroundFrame) aroundFrame(false);
    Runtime::Get().Frame(dt);
    if (aroundFrame) aroundFrame(true);
    // Added after the frame, so during the frame elapsed_ is still the time at its start.
    // TimedStroke makes up for this by adding the coming step itself.
    elapsed_ += dt;
}

int64_t Runner::TicksFor(float seconds) {
    // A thousandth of a tick of slack, so that "1 s" is 60 ticks despite rounding.
    const double ticks = std::ceil(static_cast<double>(seconds) / kScriptTick - 1e-3);
    return ticks > 0 ? static_cast<int64_t>(ticks) : 0;
}

// The frame clock sums float steps; a millionth of a second keeps it from running a frame more
// for a rounding error.
void Runner::RunToClock(int minFrames) {
    const double until = static_cast<double>(ticks_) * kScriptTick - 1e-6;
    // minFrames forces frames even when elapsed_ is already past the clock. With steps of 1/30 s
    // one touch tick plays two ticks' worth of time, and the next touch change still needs a frame
    // of its own to be seen.
    for (int n = 0; (elapsed_ < until || n < minFrames) && !quit_; ++n) RunFrame(steps_->Next());
}

void Runner::TouchTick() {
    ++ticks_;
    RunToClock(1);
}

void Runner::Tick(int frames) {
    for (int i = 0; i < frames && !quit_; ++i) RunFrame(steps_->Next());
    // The script's clock moves on to the frames played.
    const auto played = static_cast<int64_t>(std::ceil(elapsed_ / kScriptTick - 1e-3));
    // Without this a wait after \"frames\" would be swallowed by time already played: 30 frames of
    // 1/30 s move the clock to tick 60. It takes the larger value so that the clock never runs
    // backwards.
    ticks_ = std::max(ticks_, played);
}

void Runner::WaitSeconds(float seconds) {
    ticks_ += TicksFor(seconds);
    // No minimum here: if long frames have already covered the wait, none are run.
    RunToClock(0);
}

template <typename At>
void Runner::TimedStroke(int fingers, float seconds, int minTicks, At at) {
    // Shared by the one- and two-finger strokes. `at` gets the time since the start and the total
    // span, and fills in one point per finger; `points` has room for two.
    const int64_t n = std::max<int64_t>(minTicks, TicksFor(seconds));
    const float span = static_cast<float>(static_cast<double>(n) * kScriptTick);
    Vec2 points[2];
    // The fingers go down at the position for time 0 and get a tick there before the first move.
    at(0.0f, span, points);
    for (int f = 0; f < fingers; ++f) Input::Down(kFinger + f, points[f]);
    TouchTick();
    const double start = static_cast<double>(ticks_) * kScriptTick;
    ticks_ += n;
    const double end = static_cast<double>(ticks_) * kScriptTick - 1e-6;
    // Runs at least one move, even when frames have already passed the end, so the stroke cannot
    // turn into a plain tap.
    for (int moves = 0; (elapsed_ < end || moves == 0) && !quit_; ++moves) {
        const float dt = steps_->Next();
        // Asks for the position at the end of the coming frame, so the last move lands at or just
        // past the span. Callers with a fixed end point clamp the time to reach it exactly.
        at(static_cast<float>(elapsed_ + dt - start), span, points);
        for (int f = 0; f < fingers; ++f) Input::Move(kFinger + f, points[f]);
        RunFrame(dt);
    }
    for (int f = 0; f < fingers; ++f) Input::Up(kFinger + f);
    TouchTick();
}

Vec2 Runner::Fraction(float fx, float fy) const {
    return Vec2(fx * Screen::width(), fy * Screen::height());
}

std::string Runner::Resolve(const std::string& name, Vec2& out) {
    // Looks among active objects first; the second search exists to tell an inactive object from
    // an unknown name. `out` is written just on success, which the empty string reports.
    SceneObject* o = Runtime::Get().Find(name, false);
    if (!o) {
        if (Runtime::Get().Find(name, true)) return "\"" + name + "\" is inactive";
        return "no object named \"" + name + "\"";
    }
    auto p = ScreenPointOf(*o);
    if (!p) return "\"" + name + "\" is not on screen";
    out = *p;
    return "";
}

// Finger down for one tick, then up for one.
void Runner::Tap(Vec2 at) {
    Input::Down(kFinger, at);
    TouchTick();
    Input::Up(kFinger);
    TouchTick();
}

// A straight stroke at an even speed from `from` to `to` over `seconds`.
void Runner::Line(Vec2 from, Vec2 to, float seconds) {
    TimedStroke(1, seconds, 1, [&](float t, float span, Vec2* p) {
        // Clamped because a long last frame can ask for a time beyond the span, which would
        // overshoot `to`.
        p[0] = from + (to - from) * std::clamp(t / span, 0.0f, 1.0f);
    });
}

// Two fingers on opposite sides of `centre`, down together, moved together every frame from
// (`distance0`, `angle0`) to (`distance1`, `angle1`) over `seconds`, lifted together. Distances
// are pixels between the fingers, angles radians of the line from the second finger to the first.
void Runner::TwoFingers(const Vec2& centre, float distance0, float angle0, float distance1,
                        float angle1, float seconds) {
    TimedStroke(2, seconds, 1, [&](float t, float span, Vec2* p) {
        const float f = std::clamp(t / span, 0.0f, 1.0f);
        float distance = distance0 + (distance1 - distance0) * f;
        float angle = angle0 + (angle1 - angle0) * f;
        Vec2 half = 0.5f * distance * Vec2(std::cos(angle), std::sin(angle));
        p[0] = centre + half;
        p[1] = centre - half;
    });
}

std::string Runner::Execute(const Step& s) {
    const auto& a = s.args;
    // Dereferences without a check, so the argument must already be known to be a number. Where a
    // word may be a name or a number, as in drag, ParseNumber is tested first.
    auto num = [&](size_t i) { return *ParseNumber(a[i]); };
    const std::string& c = s.command;
    Runtime& rt = Runtime::Get();

    if (c == "wait") {
        WaitSeconds(num(0));
    } else if (c == "frames") {
        Tick(static_cast<int>(num(0)));
    } else if (c == "tap" || c == "tap-at") {
        Vec2 p;
        if (c == "tap") {
            if (std::string err = Resolve(a[0], p); !err.empty()) return err;
        } else {
            p = Fraction(num(0), num(1));
        }
        Tap(p);
    } else if (c == "hold") {
        Vec2 p = Fraction(0.5f, 0.5f);
        // Two arguments are a time and a name, three a time and a point; with the time alone the
        // finger rests on the middle. The name is resolved before the touch, so a failure leaves
        // no finger down.
        if (a.size() == 2) {
            if (std::string err = Resolve(a[1], p); !err.empty()) return err;
        } else if (a.size() == 3) {
            p = Fraction(num(1), num(2));
        }
        Input::Down(kFinger, p);
        TouchTick();
        WaitSeconds(num(0));
        Input::Up(kFinger);
        TouchTick();
    } else if (c == "swipe") {
        Vec2 from = Fraction(0.5f, 0.5f);
        Vec2 d(0);
        // From the middle, 0.4 of the screen ends at 0.9 or 0.1 of it, clear of the edges.
        // Positive y is up.
        if (a[0] == "left") d.x = -0.4f * Screen::width();
        if (a[0] == "right") d.x = 0.4f * Screen::width();
        if (a[0] == "up") d.y = 0.4f * Screen::height();
        if (a[0] == "down") d.y = -0.4f * Screen::height();
        Line(from, from + d, kSwipeSeconds);
    } else if (c == "drag") {
        Vec2 from, to;
        if (std::string err = Resolve(a[0], from); !err.empty()) return err;
        float seconds = 0.5f;
        // Tells \"drag A to B 2\" from \"drag A to 0.3 0.7\", which both have four arguments: two
        // numbers in the last places mean a point, otherwise the third is a name and the fourth a
        // time.
        bool toPoint = a.size() >= 4 && ParseNumber(a[2]) && ParseNumber(a[3]);
        if (toPoint) {
            to = Fraction(num(2), num(3));
            if (a.size() == 5) seconds = num(4);
        } else {
            if (std::string err = Resolve(a[2], to); !err.empty()) return err;
            if (a.size() == 4) {
                if (!ParseNumber(a[3])) return "usage: drag NAME (to NAME | to FX FY) [SECONDS]";
                seconds = num(3);
            }
        }
        Line(from, to, seconds);
    } else if (c == "circle") {
        Vec2 centre = Fraction(0.5f, 0.5f);
        float radius = 0.2f * Screen::width();
        if (a.size() == 4) {
            centre = Fraction(num(1), num(2));
            radius = num(3) * Screen::width();
        }
        // Two turns a second, clockwise from the top.
        TimedStroke(1, num(0), 2, [&](float t, float, Vec2* p) {
            // At 0 s the angle is a quarter turn, the top; at 0.125 s it has dropped to 0, the
            // right-hand side. The path depends on time alone, so it needs neither the span nor a
            // clamp.
            float angle = kPi / 2 - 2 * kPi * 2 * t;
            p[0] = centre + radius * Vec2(std::cos(angle), std::sin(angle));
        });
    } else if (c == "pinch" || c == "twist") {
        // The fingers start a quarter of the short side apart, lying across the screen; a pinch
        // keeps them on that line, a twist keeps their distance.
        const float shortSide = static_cast<float>(std::min(Screen::width(), Screen::height()));
        float from = 0.25f * shortSide;
        size_t on = 0;
        while (on < a.size() && a[on] != "on") ++on;
        // `on` is the index of the word \"on\", or the argument count without it. Either way 2
        // means a time was given: \"pinch 2 1.5\" takes 1.5 s, \"pinch 2 on Map\" the default.
        float seconds = on == 2 ? num(1) : 0.5f;
        Vec2 centre = Fraction(0.5f, 0.5f);
        float angle = 0;
        if (on < a.size()) {
            // The first finger on the point, the second towards the middle of the screen.
            Vec2 first;
            // Two words after \"on\" are a point, a single one is a name.
            if (on + 2 < a.size())
                first = Fraction(num(on + 1), num(on + 2));
            else if (std::string err = Resolve(a[on + 1], first); !err.empty())
                return err;
            const bool leftHalf = first.x < 0.5f * static_cast<float>(Screen::width());
            // On a screen 1080 wide and 1920 high the fingers start 270 apart. A point at x 300 is
            // in the left half, so the centre is 435 and angle pi puts the first finger back on
            // 300 and the second on 570. In the right half angle 0 does the same mirrored.
            centre = first + Vec2(leftHalf ? 0.5f * from : -0.5f * from, 0);
            angle = leftHalf ? kPi : 0;
        }
        if (c == "pinch")
            TwoFingers(centre, from, angle, from * num(0), angle, seconds);
        else
            TwoFingers(centre, from, angle, from, angle + num(0) * kPi / 180, seconds);
    } else if (c == "down") {
        // The raw touch commands that RecordingToScript writes. Each takes one tick, which is what
        // that function allows for in its own clock.
        Input::Down(kFinger, Fraction(num(0), num(1)));
        TouchTick();
    } else if (c == "move") {
        Input::Move(kFinger, Fraction(num(0), num(1)));
        TouchTick();
    } else if (c == "up") {
        Input::Up(kFinger);
        TouchTick();
    } else if (c == "pause") {
        rt.AppPause(true);
    } else if (c == "resume") {
        rt.AppPause(false);
    } else if (c == "quit") {
        // onEnd runs before the app quits, while the game is still up; Run does the same for a
        // script without a quit of its own, and quit_ keeps the two from both happening.
        if (onEnd) onEnd();
        rt.AppQuit();
        quit_ = true;
    } else if (c == "expect-scene") {
        if (rt.activeScene() != a[0])
            return "expected scene \"" + a[0] + "\", the scene is \"" + rt.activeScene() + "\"";
    } else if (c == "expect-log") {
        for (const auto& line : logLines_)
            if (line.find(a[0]) != std::string::npos) return "";
        return "no log line contains \"" + a[0] + "\"";
    } else if (c == "expect-active") {
        // The second search just picks the better message; the step fails either way.
        if (!rt.Find(a[0], false)) {
            if (rt.Find(a[0], true)) return "\"" + a[0] + "\" is inactive";
            return "no object named \"" + a[0] + "\"";
        }
    } else if (c == "expect-inactive") {
        SceneObject* o = rt.Find(a[0], true);
        if (!o) return "no object named \"" + a[0] + "\"";
        if (o->activeInHierarchy()) return "\"" + a[0] + "\" is active";
    } else {
        return "unknown command \"" + c + "\"";
    }
    return "";
}

RunResult Runner::Run(const std::vector<Step>& steps) {
    Input::Install();
    RunResult result;
    if (quit_) {
        result.exitCode = 1;
        result.message = "script: the app has already quit; a runner runs one script";
        result.quit = true;
        return result;
    }
    for (const Step& s : steps) {
        // Steps after a quit are skipped without an error, since there is no running app left for
        // them.
        if (quit_) break;
        if (std::string err = Execute(s); !err.empty()) {
            result.exitCode = 1;
            result.message = "script line " + std::to_string(s.line) + ": " + err;
            // A failed step returns without onEnd or AppQuit, so the app is still running and the
            // caller decides what to do with it.
            return result;
        }
    }
    if (!quit_) {
        if (onEnd) onEnd();
        Runtime::Get().AppQuit();
        quit_ = true;
    }
    result.quit = true;
    return result;
}

}  // namespace platform::automation
