#include "app/monkey.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "app/save_tool.h"
#include "content/build_list.h"
#include "platform/automation/frame_steps.h"
#include "platform/automation/runner.h"
#include "platform/data_folder.h"
#include "platform/input.h"
#include "platform/physics/collider.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "platform/ui/selectable.h"

namespace app {
namespace {
using platform::Input;
using platform::Runtime;
using platform::Vec2;

constexpr float kPi = 3.14159265358979323846f;

// One touch change planned for a frame.
struct TouchOp {
    enum Kind { Down, Move, Up, Cancel } kind;
    int finger;
    Vec2 at;
};

// What the cat does: plans gestures frame by frame from its own generator (apart from the game's,
// so the game's draws and the cat's do not steer each other). Its lengths are drawn as frames at
// 60 Hz and stretched to the frame rate, so a gesture lasts about as long at any rate.
class Cat {
  public:
    Cat(uint32_t seed, float hz) : rng_(seed), rate_(hz / 60.0f) {}

    float Real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(float p) { return Real(0, 1) < p; }

    // The touch ops for the next frame (empty while idle). `pause` is set when the cat pauses and
    // resumes the app before this frame.
    std::vector<TouchOp> Next(bool& pause) {
        pause = false;
        if (plan_.empty()) {
            if (gap_ > 0) {
                --gap_;
                return {};
            }
            // A few gestures a second: 0 to 0.6 s between them.
            gap_ = Frames(Int(0, 36), 0);
            if (Chance(0.01f)) {
                pause = true;
                return {};
            }
            Plan();
        }
        std::vector<TouchOp> ops = std::move(plan_.front());
        plan_.erase(plan_.begin());
        return ops;
    }

    // Fingers still down when the life ends or the app pauses are cancelled, as a phone does.
    void Interrupt() {
        plan_.clear();
        for (int f = 0; f < 2; ++f) Input::Cancel(f);
    }

  private:
    // A length of `frames60` frames at 60 Hz, in frames at the cat's rate (at least `least`).
    int Frames(int frames60, int least = 1) const {
        return std::max(least, static_cast<int>(std::lround(static_cast<float>(frames60) * rate_)));
    }

    Vec2 Anywhere() {
        return Vec2(Real(0, 1) * platform::Screen::width(),
                    Real(0, 1) * platform::Screen::height());
    }

    // Half the touches go where something can be worked (a widget that takes presses, or a 3D
    // object with a collider), so the cat gets past the first screen; the rest land anywhere.
    Vec2 Target() {
        if (Chance(0.5f)) return Anywhere();
        Runtime& rt = Runtime::Get();
        std::vector<Vec2> spots;
        for (auto* s : rt.FindComponents<platform::Selectable>())
            if (s->IsInteractable())
                if (auto p = platform::automation::ScreenPointOf(*s->gameObject()))
                    spots.push_back(*p);
        for (auto* c : rt.FindComponents<platform::Collider>())
            if (auto p = platform::automation::ScreenPointOf(*c->gameObject())) spots.push_back(*p);
        spots.erase(std::remove_if(spots.begin(), spots.end(),
                                   [](const Vec2& p) {
                                       return !(p.x >= 0 && p.y >= 0 &&
                                                p.x < platform::Screen::width() &&
                                                p.y < platform::Screen::height());
                                   }),
                    spots.end());
        if (spots.empty()) return Anywhere();
        return spots[static_cast<size_t>(Int(0, static_cast<int>(spots.size()) - 1))];
    }

    void Stroke(const std::vector<Vec2>& pts) {
        plan_.push_back({{TouchOp::Down, 0, pts.front()}});
        for (size_t i = 1; i < pts.size(); ++i) plan_.push_back({{TouchOp::Move, 0, pts[i]}});
        plan_.push_back({{TouchOp::Up, 0, {}}});
    }

    void Plan() {
        const float w = static_cast<float>(platform::Screen::width());
        const float h = static_cast<float>(platform::Screen::height());
        switch (Int(0, 9)) {
            case 0:
            case 1:
            case 2:  // tap
                Stroke({Target()});
                break;
            case 3: {  // hold, up to 3 s
                Vec2 p = Target();
                std::vector<Vec2> pts(static_cast<size_t>(Frames(Int(2, 180), 2)), p);
                Stroke(pts);
                break;
            }
            case 4: {  // swipe: a quick straight stroke
                Vec2 p = Target();
                float a = Real(0, 2 * kPi), len = Real(0.05f, 0.6f) * h;
                std::vector<Vec2> pts;
                int n = Frames(Int(3, 8));
                for (int i = 0; i <= n; ++i)
                    pts.push_back(p + (len * i / n) * Vec2(std::cos(a), std::sin(a)));
                Stroke(pts);
                break;
            }
            case 5: {  // drag, possibly off the screen's edge
                Vec2 p = Target(),
                     q = Chance(0.5f) ? Target() : Anywhere() * 1.2f - Vec2(0.1f * w, 0.1f * h);
                int n = Frames(Int(5, 90));
                std::vector<Vec2> pts;
                for (int i = 0; i <= n; ++i)
                    pts.push_back(p + (q - p) * (static_cast<float>(i) / n));
                Stroke(pts);
                break;
            }
            case 6: {  // circle, either way round, up to 4 s
                Vec2 c = Target();
                float r = Real(0.02f, 0.4f) * w, turns = Real(0.5f, 4.0f) * (Chance(0.5f) ? 1 : -1);
                int n = Frames(Int(20, 240));
                std::vector<Vec2> pts;
                for (int i = 0; i <= n; ++i) {
                    float a = 2 * kPi * turns * i / n;
                    pts.push_back(c + r * Vec2(std::cos(a), std::sin(a)));
                }
                Stroke(pts);
                break;
            }
            case 7: {  // pinch or twist with two fingers
                Vec2 c = Anywhere();
                float d0 = Real(0.05f, 0.5f) * w, d1 = Real(0.05f, 0.8f) * w;
                float a0 = Real(0, kPi), a1 = a0 + Real(-1.5f, 1.5f);
                int n = Frames(Int(5, 60));
                for (int i = 0; i <= n; ++i) {
                    float t = static_cast<float>(i) / n, d = d0 + (d1 - d0) * t,
                          a = a0 + (a1 - a0) * t;
                    Vec2 half = 0.5f * d * Vec2(std::cos(a), std::sin(a));
                    TouchOp::Kind k = i == 0 ? TouchOp::Down : TouchOp::Move;
                    plan_.push_back({{k, 0, c + half}, {k, 1, c - half}});
                }
                plan_.push_back({{TouchOp::Up, 0, {}}, {TouchOp::Up, 1, {}}});
                break;
            }
            case 8: {  // a second finger taps while the first holds
                Vec2 p = Target(), q = Target();
                int n = Frames(Int(4, 60), 4);
                plan_.push_back({{TouchOp::Down, 0, p}});
                for (int i = 1; i < n; ++i) {
                    std::vector<TouchOp> f;
                    if (i == n / 2) f.push_back({TouchOp::Down, 1, q});
                    if (i == n / 2 + 1) f.push_back({TouchOp::Up, 1, {}});
                    plan_.push_back(f);
                }
                plan_.push_back({{TouchOp::Up, 0, {}}});
                break;
            }
            default: {  // a touch the phone cancels (a call comes in)
                Vec2 p = Target();
                plan_.push_back({{TouchOp::Down, 0, p}});
                for (int i = Frames(Int(1, 30)); i > 0; --i) plan_.push_back({});
                plan_.push_back({{TouchOp::Cancel, 0, {}}});
                break;
            }
        }
    }

    std::mt19937 rng_;
    float rate_;  // frames at the cat's rate per frame at 60 Hz
    std::vector<std::vector<TouchOp>> plan_;
    int gap_ = 0;
};

void Apply(const std::vector<TouchOp>& ops) {
    for (const TouchOp& op : ops) {
        switch (op.kind) {
            case TouchOp::Down:
                Input::Down(op.finger, op.at);
                break;
            case TouchOp::Move:
                Input::Move(op.finger, op.at);
                break;
            case TouchOp::Up:
                Input::Up(op.finger);
                break;
            case TouchOp::Cancel:
                Input::Cancel(op.finger);
                break;
        }
    }
}

// One life in the child: start cold, play `frames` frames, quit (which saves). Writes the scenes
// it saw, one name a line, to `out`.
[[noreturn]] void Life(long long frames, uint32_t seed, const MonkeyOptions& options, int out) {
    std::set<std::string> seen;
    Runtime& rt = Runtime::Get();
    auto printer = rt.onSceneLoaded;
    rt.onSceneLoaded = [&seen, printer](const std::string& name) {
        seen.insert(name);
        if (printer) printer(name);
    };
    platform::Random::Seed(seed);
    Input::Install();
    content::RegisterScenes();
    if (rt.sceneCount() == 0 || !rt.LoadSceneNow(rt.sceneName(0))) {
        std::fprintf(stderr, "farmstead: no scene to start\n");
        std::_Exit(2);
    }
    Cat cat(seed ^ 0x9e3779b9u, options.hz);
    auto steps = platform::automation::MakeFrameSteps(options.hz, options.jitter, seed);
    for (long long f = 0; f < frames; ++f) {
        bool pause = false;
        std::vector<TouchOp> ops = cat.Next(pause);
        if (pause) {
            cat.Interrupt();
            std::printf("monkey: pause\n");
            rt.AppPause(true);
            std::printf("monkey: resume\n");
            rt.AppPause(false);
        }
        Apply(ops);
        rt.Frame(steps->Next());
    }
    cat.Interrupt();
    std::printf("monkey: quit\n");
    rt.AppQuit();
    std::string names;
    for (const auto& s : seen) names += s + "\n";
    ssize_t ignored = ::write(out, names.data(), names.size());
    (void)ignored;
    std::fflush(stdout);
    std::fflush(stderr);
    // A normal exit, so leak checking and the static destructors run as they would on a quit.
    std::exit(0);
}
}  // namespace

int RunMonkey(const MonkeyOptions& options) {
    namespace fs = std::filesystem;
    std::string dir = options.dataDir;
    bool ownDir = dir.empty();
    if (ownDir) {
        dir = (fs::temp_directory_path() / ("farmstead-monkey-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(options.seed)))
                  .string();
        fs::remove_all(dir);
    }
    platform::DataFolder::SetPath(dir);
    const std::string save = platform::DataFolder::File("save.dat");

    std::mt19937 lives(options.seed);
    std::set<std::string> seen;
    long long left = options.frames;
    int lifeCount = 0, failures = 0;
    while (left > 0) {
        // A life of 10 s to 5 min of play.
        long long frames =
            std::min<long long>(left, std::uniform_int_distribution<int>(600, 18000)(lives));
        uint32_t seed = lives();
        left -= frames;
        ++lifeCount;
        std::printf("monkey: life %d, %lld frames\n", lifeCount, frames);
        std::fflush(stdout);
        int pipeFd[2];
        if (::pipe(pipeFd) != 0) {
            std::perror("farmstead: pipe");
            return 2;
        }
        pid_t child = ::fork();
        if (child < 0) {
            std::perror("farmstead: fork");
            return 2;
        }
        if (child == 0) {
            ::close(pipeFd[0]);
            Life(frames, seed, options, pipeFd[1]);
        }
        ::close(pipeFd[1]);
        std::string names;
        char buffer[512];
        for (ssize_t n; (n = ::read(pipeFd[0], buffer, sizeof buffer)) > 0;)
            names.append(buffer, static_cast<size_t>(n));
        ::close(pipeFd[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::printf("error: monkey: life %d (seed %u) ended with %s %d\n", lifeCount, seed,
                        WIFSIGNALED(status) ? "signal" : "exit code",
                        WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
            ++failures;
            break;
        }
        std::istringstream lines(names);
        for (std::string s; std::getline(lines, s);) seen.insert(s);
        // The save the quit left must read back as the save tool reads it.
        std::ostringstream json, why;
        if (RunSaveTool({"show", save}, json, why) != 0) {
            std::printf("error: monkey: after life %d the save does not read back: %s", lifeCount,
                        why.str().c_str());
            ++failures;
            break;
        }
    }
    int levels = 0;
    std::string list;
    for (const auto& s : seen) {
        list += (list.empty() ? "" : " ") + s;
        if (s.rfind("SCE_Level", 0) == 0) ++levels;
    }
    std::printf("monkey: %lld frames, %d lives, %zu scenes visited, %d of %d levels (%s)\n",
                options.frames - left, lifeCount, seen.size(), levels, content::LevelCount(),
                list.c_str());
    std::fflush(stdout);
    if (ownDir) fs::remove_all(dir);
    return failures == 0 ? 0 : 1;
}

}  // namespace app
