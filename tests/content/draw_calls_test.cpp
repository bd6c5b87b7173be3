// Draw calls a frame, as the GL backend issues them (one per command of the draw list), at most 40
// on every frame: the farm's first frames and its steady ones, and every frame of every level's
// play scripts, from the farm through the level's first frames, its play and its win or lose panel
// back to the farm.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "content/build_list.h"
#include "core/level/level_manager.h"
#include "core/level/level_setup.h"
#include "core/save/save_graph.h"
#include "core/save/save_json.h"
#include "farm_fixture.h"
#include "platform/atomic_file.h"
#include "platform/automation/frame_steps.h"
#include "platform/automation/runner.h"
#include "platform/automation/script.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/render/renderer.h"
#include "platform/screen.h"
#include "platform/services/main_thread_queue.h"
#include "support/temp_folder.h"

namespace {
using namespace platform;
namespace fs = std::filesystem;

constexpr int kMostCalls = 40;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// Counts the commands of each frame it is handed; with `every` above 1, it asks for only every
// such frame (the others count none).
class CountingBackend : public render::RenderBackend {
  public:
    explicit CountingBackend(int every) : every_(every) {}
    bool wantsFrames() const override {
        wanted_ = asked_++ % every_ == 0;
        return wanted_;
    }
    void Submit(const render::DrawList& list) override {
        if (!wanted_) return;
        calls = static_cast<int>(list.commands.size());
        ++frames;
    }
    int calls = 0, frames = 0;

  private:
    int every_;
    mutable int asked_ = 0;
    mutable bool wanted_ = false;
};

CountingBackend* InstallCounter(int every = 1) {
    auto backend = std::make_unique<CountingBackend>(every);
    CountingBackend* counter = backend.get();
    render::Renderer::SetBackend(std::move(backend));
    return counter;
}

class DrawCallsTest : public farm_test::FarmTest {
  protected:
    void SetUp() override {
        FarmTest::SetUp();
        counter_ = InstallCounter();
    }
    void TearDown() override {
        render::Renderer::SetBackend(nullptr);
        FarmTest::TearDown();
    }
    // The most draw calls of the next `n` frames (frames not drawn count none).
    int MostCalls(int n) {
        int most = 0;
        for (int i = 0; i < n; ++i) {
            counter_->calls = 0;
            Frames(1);
            most = std::max(most, counter_->calls);
        }
        return most;
    }
    CountingBackend* counter_ = nullptr;
};

fs::path PlayFolder() {
    const char* source = std::getenv("FARMSTEAD_SOURCE_DIR");
    return fs::path(source ? source : ".") / "scripts" / "play";
}

// The save a play script starts from (`<name>.json` beside it), written as the game writes it.
std::string WriteSave(const fs::path& json, const fs::path& out) {
    std::ifstream in(json);
    std::stringstream text;
    text << in.rdbuf();
    json::Value value;
    json::ParseError parseError;
    if (!json::Parse(text.str(), &value, &parseError)) return parseError.Describe();
    std::string error;
    auto data = savefile::FromJson(value, &error);
    if (!data) return error;
    if (!WriteFileAtomically(SystemFileWriter(), out.string(), savefile::Encode(*data), &error))
        return error;
    return "";
}

// What a play script drew: the most calls of any frame, of the level's frames and of the frames
// that showed its win or lose panel, and where the most were.
struct Drawn {
    int frames = 0;
    int most = 0;
    int mostAt = -1;
    std::string mostIn;  // the scene of that frame
    int levelFrames = 0, levelMost = 0;
    int winFrames = 0, loseFrames = 0, panelMost = 0;
    std::string error;
};

bool Showing(const char* name) {
    SceneObject* shown = Runtime::Get().Find(name, true);
    return shown && shown->activeInHierarchy();
}

Drawn PlayCounting(const std::string& name, const std::string& level, int width, int height) {
    Drawn drawn;
    const fs::path dir = testing_support::FreshTestFolder("farmstead-draws-" + name);
    fs::create_directories(dir);
    const fs::path json = PlayFolder() / (name + ".json");
    if (fs::exists(json)) drawn.error = WriteSave(json, dir / "save.dat");
    std::ifstream in(PlayFolder() / (name + ".txt"));
    std::stringstream text;
    text << in.rdbuf();
    automation::ParseResult parsed = automation::ParseScript(text.str());
    if (!parsed.ok()) drawn.error = parsed.error;
    if (!drawn.error.empty()) return drawn;

    Runtime::Reset();
    Screen::SetSize(width, height);
    DataFolder::SetPath(dir.string());
    Prefs::Reload();
    MainThreadQueue::SetLockstep(true);
    Random::Seed(1);
    // The sanitizer build draws every fourth frame.
    CountingBackend* counter = InstallCounter(kSanitized ? 4 : 1);
    automation::Runner runner;
    runner.SetFrameSteps(automation::MakeFrameSteps(60.0f, 0.0f, 1));
    const Log::Sink previous =
        Log::SetSink([&](LogLevel, const std::string& line) { runner.NoteLogLine(line); });
    runner.aroundFrame = [&](bool after) {
        if (!after) {
            counter->calls = 0;
            return;
        }
        Runtime& rt = Runtime::Get();
        const int calls = counter->calls;
        if (calls > drawn.most) {
            drawn.most = calls;
            drawn.mostAt = drawn.frames;
            drawn.mostIn = rt.activeScene();
        }
        ++drawn.frames;
        if (rt.activeScene() != level) return;
        ++drawn.levelFrames;
        drawn.levelMost = std::max(drawn.levelMost, calls);
        const bool won = Showing("WinLevelPanel"), lost = Showing("LooseLevelPanel");
        drawn.winFrames += won;
        drawn.loseFrames += lost;
        if (won || lost) drawn.panelMost = std::max(drawn.panelMost, calls);
    };
    content::RegisterScenes();
    Runtime& rt = Runtime::Get();
    if (!rt.LoadSceneNow(rt.sceneName(0))) drawn.error = "no scene to start";
    // Every step is played; the first that fails is the error.
    for (const automation::Step& step : parsed.steps) {
        const std::string error = runner.Execute(step);
        if (drawn.error.empty()) drawn.error = error;
    }
    runner.aroundFrame = nullptr;
    Log::SetSink(previous);
    Runtime::Reset();
    Screen::SetSize(1080, 1920);
    fs::remove_all(dir);
    return drawn;
}
}  // namespace

TEST_F(DrawCallsTest, TheFarmDrawsItsFirstFramesAsItsSteadyOnes) {
    // The game's start: the boot scene loads the farm at the end of its first frame.
    ASSERT_TRUE(rt().LoadSceneNow(content::kBootScene));
    Frames(1);
    ASSERT_EQ(rt().activeScene(), content::kHomeScene);
    // The frame that loaded the farm does not show it before its components set it up.
    EXPECT_EQ(counter_->calls, 0);
    const int frames = counter_->frames;
    Frames(1);
    EXPECT_EQ(counter_->frames, frames + 1);
    EXPECT_GT(counter_->calls, 0);
    EXPECT_LE(counter_->calls, kMostCalls) << "the first farm frame";
    EXPECT_LE(MostCalls(120), kMostCalls) << "the farm's steady frames";
}

// Each level opened directly, its first frames, then in play with the settings panel open over
// it, and closed again.
TEST_F(DrawCallsTest, EveryLevelsFirstFramesAndSettingsPanelStayWithinTheBudget) {
    for (const farm_test::LevelObjective& level : farm_test::kLevelObjectives) {
        Restart();
        counter_ = InstallCounter();
        level_test::PlayObjective(level.objective, 0, 2, 0, 1);
        ASSERT_TRUE(rt().LoadSceneNow(level.scene));
        const int first = MostCalls(60);
        EXPECT_LE(first, kMostCalls) << level.scene;
        EXPECT_GT(counter_->calls, 0) << level.scene;
        Script("tap PlayButton\n");
        const int play = MostCalls(90);
        EXPECT_LE(play, kMostCalls) << level.scene << " in play";
        Script("tap SettingsButton\nexpect-active SettingsButton/SettingsPanel\n");
        const int settings = MostCalls(60);
        EXPECT_LE(settings, kMostCalls) << level.scene << " with the settings open";
        Script("tap SettingsButton\nexpect-inactive SettingsButton/SettingsPanel\n");
        EXPECT_LE(MostCalls(30), kMostCalls) << level.scene << " with the settings closed";
        std::printf("%s: most %d in the first frames, %d in play, %d with the settings open\n",
                    level.scene, first, play, settings);
    }
}

// Every level's winning and losing play script, each from the farm into the level, through its
// first frames, its play and its panel, and back: every frame within the budget, on the phone
// shapes from a tall 9:21 to a wide 3:4 (where the UI's pieces overlap differently, so they
// batch differently). A level that cannot be lost has a losing script that shows the wrong moves
// scoring nothing, then wins.
TEST(DrawCalls, EveryFrameOfEveryLevelsPlayScriptsStaysWithinTheBudget) {
    struct Run {
        std::string script, scene;
        bool wins;
    };
    std::vector<Run> runs;
    for (const content::LevelRow& row : content::Levels()) {
        const std::string scene = content::LevelSceneName(row.number);
        runs.push_back({row.winScript, scene, true});
        runs.push_back({row.loseScript, scene, false});
    }
    // The farm with every building and vehicle owned: its fullest frames.
    runs.push_back({"farm-all-owned", content::kHomeScene, false});
    ASSERT_GE(runs.size(), 13u);
    struct Shape {
        int width, height;
    };
    const Shape shapes[] = {{1080, 1920}, {1080, 2520}, {720, 1600}, {1536, 2048}};
    // The sanitizer build (some hundred times slower) plays the first shape: the same code runs.
    const size_t shapeCount = kSanitized ? 1 : std::size(shapes);
    for (const Shape& shape : std::span(shapes, shapeCount)) {
        int losePanels = 0;
        for (const Run& run : runs) {
            const std::string what = run.script + " at " + std::to_string(shape.width) + "x" +
                                     std::to_string(shape.height);
            const Drawn d = PlayCounting(run.script, run.scene, shape.width, shape.height);
            EXPECT_GT(d.levelFrames, 60) << what << " never showed " << run.scene;
            EXPECT_GT(d.levelMost, 0) << what;
            // The scripts' touches are written for the first shape: there they play as written.
            const bool asWritten = &shape == &shapes[0];
            if (asWritten) {
                EXPECT_EQ(d.error, "") << what;
            }
            if (asWritten && run.scene != content::kHomeScene) {
                EXPECT_GT(d.winFrames + d.loseFrames, 0) << what << " showed no end panel";
                if (run.wins) {
                    EXPECT_GT(d.winFrames, 0) << what << " showed no win panel";
                }
            }
            losePanels += d.loseFrames > 0;
            EXPECT_LE(d.most, kMostCalls)
                << what << ": frame " << d.mostAt << " in " << d.mostIn << " drew " << d.most;
            std::printf("%-36s most %2d (level %2d, panel %2d) over %d frames\n", what.c_str(),
                        d.most, d.levelMost, d.panelMost, d.frames);
        }
        if (&shape == &shapes[0]) {
            EXPECT_GE(losePanels, 4) << "the lose panels of the levels that can be lost";
        }
    }
}
