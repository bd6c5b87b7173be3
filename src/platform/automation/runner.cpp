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

int FramesFor(float seconds) {
    return static_cast<int>(std::ceil(seconds / Runner::kFrame - 1e-3f));
}

// A world point as the main camera sees it; nullopt without a camera or behind it.
std::optional<Vec2> ThroughMainCamera(const Vec3& world) {
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    Vec3 s = cam->WorldToScreenPoint(world);
    if (s.z <= 0) return std::nullopt;
    return Vec2(s.x, s.y);
}

// Widgets: the centre of their rectangle on screen (world-space panels through their camera).
std::optional<Vec2> LocateWidget(SceneObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    Rect r = rect->screenRect();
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

std::optional<Vec2> ScreenPointOf(SceneObject& object) {
    if (auto p = LocateWidget(object)) return p;
    if (auto p = LocateCollider(object)) return p;
    return ThroughMainCamera(object.transform().position());
}

void Runner::Tick(int frames) {
    for (int i = 0; i < frames && !quit_; ++i) Runtime::Get().Frame(kFrame);
}

Vec2 Runner::Fraction(float fx, float fy) const {
    return Vec2(fx * Screen::width(), fy * Screen::height());
}

std::string Runner::Resolve(const std::string& name, Vec2& out) {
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

// Finger down on the first point, one move per frame through the rest, up after the last.
void Runner::Stroke(const std::vector<Vec2>& points) {
    Input::Down(kFinger, points.front());
    Tick();
    for (size_t i = 1; i < points.size(); ++i) {
        Input::Move(kFinger, points[i]);
        Tick();
    }
    Input::Up(kFinger);
    Tick();
}

// Two fingers on opposite sides of the screen centre, down together, moved together once per
// frame from (`distance0`, `angle0`) to (`distance1`, `angle1`), lifted together. Distances are
// pixels between the fingers, angles radians of the line from the second finger to the first.
void Runner::TwoFingers(const Vec2& centre, float distance0, float angle0, float distance1,
                        float angle1, float seconds) {
    auto place = [&](float distance, float angle, Vec2& a, Vec2& b) {
        Vec2 half = 0.5f * distance * Vec2(std::cos(angle), std::sin(angle));
        a = centre + half;
        b = centre - half;
    };
    Vec2 a, b;
    place(distance0, angle0, a, b);
    Input::Down(kFinger, a);
    Input::Down(kFinger + 1, b);
    Tick();
    int n = std::max(1, FramesFor(seconds));
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(n);
        place(distance0 + (distance1 - distance0) * t, angle0 + (angle1 - angle0) * t, a, b);
        Input::Move(kFinger, a);
        Input::Move(kFinger + 1, b);
        Tick();
    }
    Input::Up(kFinger);
    Input::Up(kFinger + 1);
    Tick();
}

std::string Runner::Execute(const Step& s) {
    const auto& a = s.args;
    auto num = [&](size_t i) { return *ParseNumber(a[i]); };
    const std::string& c = s.command;
    Runtime& rt = Runtime::Get();

    if (c == "wait") {
        Tick(FramesFor(num(0)));
    } else if (c == "frames") {
        Tick(static_cast<int>(num(0)));
    } else if (c == "tap" || c == "tap-at") {
        Vec2 p;
        if (c == "tap") {
            if (std::string err = Resolve(a[0], p); !err.empty()) return err;
        } else {
            p = Fraction(num(0), num(1));
        }
        Stroke({p});
    } else if (c == "hold") {
        Vec2 p = Fraction(0.5f, 0.5f);
        if (a.size() == 2) {
            if (std::string err = Resolve(a[1], p); !err.empty()) return err;
        } else if (a.size() == 3) {
            p = Fraction(num(1), num(2));
        }
        Input::Down(kFinger, p);
        Tick(1 + FramesFor(num(0)));
        Input::Up(kFinger);
        Tick();
    } else if (c == "swipe") {
        Vec2 from = Fraction(0.5f, 0.5f);
        Vec2 d(0);
        if (a[0] == "left") d.x = -0.4f * Screen::width();
        if (a[0] == "right") d.x = 0.4f * Screen::width();
        if (a[0] == "up") d.y = 0.4f * Screen::height();
        if (a[0] == "down") d.y = -0.4f * Screen::height();
        std::vector<Vec2> pts;
        constexpr int kSteps = 6;
        for (int i = 0; i <= kSteps; ++i)
            pts.push_back(from + d * (static_cast<float>(i) / kSteps));
        Stroke(pts);
    } else if (c == "drag") {
        Vec2 from, to;
        if (std::string err = Resolve(a[0], from); !err.empty()) return err;
        float seconds = 0.5f;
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
        int n = std::max(1, FramesFor(seconds));
        std::vector<Vec2> pts;
        for (int i = 0; i <= n; ++i)
            pts.push_back(from + (to - from) * (static_cast<float>(i) / n));
        Stroke(pts);
    } else if (c == "circle") {
        Vec2 centre = Fraction(0.5f, 0.5f);
        float radius = 0.2f * Screen::width();
        if (a.size() == 4) {
            centre = Fraction(num(1), num(2));
            radius = num(3) * Screen::width();
        }
        int n = std::max(2, FramesFor(num(0)));
        std::vector<Vec2> pts;
        // Two turns a second, clockwise from the top.
        for (int i = 0; i <= n; ++i) {
            float angle = kPi / 2 - 2 * kPi * 2 * (static_cast<float>(i) * kFrame);
            pts.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
        Stroke(pts);
    } else if (c == "pinch" || c == "twist") {
        // The fingers start a quarter of the short side apart, lying across the screen; a pinch
        // keeps them on that line, a twist keeps their distance.
        const float shortSide = static_cast<float>(std::min(Screen::width(), Screen::height()));
        float from = 0.25f * shortSide;
        size_t on = 0;
        while (on < a.size() && a[on] != "on") ++on;
        float seconds = on == 2 ? num(1) : 0.5f;
        Vec2 centre = Fraction(0.5f, 0.5f);
        float angle = 0;
        if (on < a.size()) {
            // The first finger on the point, the second towards the middle of the screen.
            Vec2 first;
            if (on + 2 < a.size())
                first = Fraction(num(on + 1), num(on + 2));
            else if (std::string err = Resolve(a[on + 1], first); !err.empty())
                return err;
            const bool leftHalf = first.x < 0.5f * static_cast<float>(Screen::width());
            centre = first + Vec2(leftHalf ? 0.5f * from : -0.5f * from, 0);
            angle = leftHalf ? kPi : 0;
        }
        if (c == "pinch")
            TwoFingers(centre, from, angle, from * num(0), angle, seconds);
        else
            TwoFingers(centre, from, angle, from, angle + num(0) * kPi / 180, seconds);
    } else if (c == "down") {
        Input::Down(kFinger, Fraction(num(0), num(1)));
        Tick();
    } else if (c == "move") {
        Input::Move(kFinger, Fraction(num(0), num(1)));
        Tick();
    } else if (c == "up") {
        Input::Up(kFinger);
        Tick();
    } else if (c == "pause") {
        rt.AppPause(true);
    } else if (c == "resume") {
        rt.AppPause(false);
    } else if (c == "quit") {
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
        if (quit_) break;
        if (std::string err = Execute(s); !err.empty()) {
            result.exitCode = 1;
            result.message = "script line " + std::to_string(s.line) + ": " + err;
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
