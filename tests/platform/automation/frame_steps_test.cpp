#include "platform/automation/frame_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/automation/runner.h"
#include "platform/automation/script.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "support/runtime_fixture.h"

using namespace platform;
using namespace platform::automation;

TEST(FrameSteps, FixedStepsAreOneOverTheRate) {
    for (float hz : {30.0f, 60.0f, 90.0f, 120.0f, 144.0f}) {
        FixedSteps steps(hz);
        EXPECT_FLOAT_EQ(steps.Next(), 1.0f / hz);
        EXPECT_FLOAT_EQ(steps.nominal(), 1.0f / hz);
    }
    EXPECT_EQ(FixedSteps().Describe(), "60 Hz");
    EXPECT_EQ(MakeFrameSteps(144, 0, 7)->Describe(), "144 Hz");
}

TEST(FrameSteps, JitterIsFixedBySeedBoundedAndHasRareLongFrames) {
    auto draw = [](uint32_t seed) {
        JitteredSteps steps(60, 0.004f, seed);
        std::vector<float> out(6000);
        for (float& s : out) s = steps.Next();
        return out;
    };
    const std::vector<float> a = draw(1), b = draw(1), c = draw(2);
    EXPECT_EQ(a, b) << "the same seed gives the same steps";
    EXPECT_NE(a, c);
    int longFrames = 0;
    double sum = 0;
    for (float s : a) {
        EXPECT_GE(s, FrameSteps::kShortestStep);
        EXPECT_LE(s, FrameSteps::kLongestStep);
        if (s > 2.0f / 60.0f - 1e-6f) ++longFrames;
        sum += s;
    }
    // About one frame in 120 is long: 50 expected in 6000.
    EXPECT_GT(longFrames, 20);
    EXPECT_LT(longFrames, 100);
    EXPECT_GT(*std::max_element(a.begin(), a.end()), 0.08f);
    // The ordinary frames centre on 1/60 s; the long ones add about 0.6 s a hundred frames.
    EXPECT_NEAR(sum / static_cast<double>(a.size()), 1.0 / 60 + 50.0 / 6000 * 0.05, 0.002);
}

namespace {
// Records each frame's step and the touches it sees.
class StepRecorder : public Component {
  public:
    struct Seen {
        float dt;
        float time;  // unscaled time at the frame
        std::vector<Touch> touches;
    };
    std::vector<Seen> frames;

  protected:
    void OnUpdate() override {
        frames.push_back({Time::unscaledDeltaTime(), Time::unscaledTime(), Input::touches()});
    }
};

struct Rate {
    float hz;
    float jitter;
};
const Rate kRates[] = {{30, 0}, {60, 0}, {90, 0}, {120, 0}, {144, 0}, {60, 0.005f}};

class TimedCommands : public testing_support::RuntimeTest,
                      public ::testing::WithParamInterface<Rate> {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Input::Install();
        runner.SetFrameSteps(MakeFrameSteps(GetParam().hz, GetParam().jitter, 5));
        SceneObject* cam = rt().CreateObject("Cam");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        SceneObject* at = rt().CreateObject("Rec");
        at->transform().SetPosition(Vec3(0, 0, 10));  // seen at the screen centre
        rec = at->AddComponent<StepRecorder>();
        Frames(1);  // the recorder's first frame
        rec->frames.clear();
        start = Time::unscaledTime();
    }
    void Play(const std::string& text) {
        auto parsed = ParseScript(text);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        for (const Step& s : parsed.steps) ASSERT_EQ(runner.Execute(s), "");
    }
    // Seconds the finger is down: from the start of the frame it goes down in to the end of the
    // last frame before the one it lifts in.
    float TouchSeconds() const {
        float down = -1, up = -1;
        for (const auto& f : rec->frames)
            for (const Touch& t : f.touches) {
                if (t.phase == TouchPhase::Began && down < 0) down = f.time - f.dt;
                if (t.phase != TouchPhase::Ended) up = f.time;
            }
        return up - down;
    }
    // A step of `seconds` keeps the finger down a tick more (the tick it goes down in), until the
    // first frame that ends on or after its end on the script's clock. It may start up to two
    // frames late (a touch change always gets a frame, also when the game is ahead).
    void ExpectDown(float seconds, const std::string& what) const {
        const float tick = static_cast<float>(Runner::kScriptTick);
        EXPECT_GE(TouchSeconds(), seconds + tick - 2 * Longest() - 1e-4f) << what;
        EXPECT_LE(TouchSeconds(), seconds + tick + Longest() + 1e-4f) << what;
    }
    float Longest() const {
        float m = 0;
        for (const auto& f : rec->frames) m = std::max(m, f.dt);
        return m;
    }
    Runner runner;
    StepRecorder* rec = nullptr;
    float start = 0;  // unscaled time when the runner took over
};
}  // namespace

TEST_P(TimedCommands, WaitAndHoldLastTheirSecondsAndFramesCountsFrames) {
    Play("wait 1.5\n");
    float played = 0;
    for (const auto& f : rec->frames) played += f.dt;
    // At least the seconds asked for, less than one frame more.
    EXPECT_GE(played, 1.5f - 1e-3f);
    EXPECT_LT(played, 1.5f + Longest() + 1e-4f);
    if (GetParam().jitter == 0) {
        EXPECT_EQ(rec->frames.size(), static_cast<size_t>(std::lround(1.5f * GetParam().hz)));
    }

    rec->frames.clear();
    Play("frames 7\n");
    EXPECT_EQ(rec->frames.size(), 7u);

    rec->frames.clear();
    Play("hold 0.8 0.5 0.5\n");
    ExpectDown(0.8f, "hold");
}

TEST_P(TimedCommands, StrokesRunForTheirSecondsAndEndOnTheirTarget) {
    struct Case {
        const char* line;
        float seconds;
        Vec2 end;  // where the last move lands, pixels (1080 x 1920)
    };
    const Case cases[] = {
        {"swipe right\n", Runner::kSwipeSeconds, Vec2(540 + 432, 960)},
        {"drag Rec to 0.9 0.1 0.05\n", 0.05f, Vec2(972, 192)},
        {"drag Rec to 0.9 0.1 0.7\n", 0.7f, Vec2(972, 192)},
    };
    for (const Case& c : cases) {
        rec->frames.clear();
        Play(c.line);
        ExpectDown(c.seconds, c.line);
        // The last frame with the finger down has it on the end point.
        const Touch* last = nullptr;
        for (const auto& f : rec->frames)
            for (const Touch& t : f.touches)
                if (t.phase == TouchPhase::Moved) last = &t;
        ASSERT_NE(last, nullptr) << c.line;
        EXPECT_NEAR(last->position.x, c.end.x, 0.5f) << c.line;
        EXPECT_NEAR(last->position.y, c.end.y, 0.5f) << c.line;
    }
}

TEST_P(TimedCommands, StepsStartOnTheScriptsClockWithoutDrift) {
    // Twenty taps and short waits: two ticks a tap, so the last tap goes down at 20 x (2/60 +
    // 0.05) s on the script's clock whatever the rate.
    std::string text;
    for (int i = 0; i < 20; ++i) text += "tap-at 0.5 0.5\nwait 0.05\n";
    text += "down 0.5 0.5\n";
    Play(text);
    float lastDown = 0;
    for (const auto& f : rec->frames)
        for (const Touch& t : f.touches)
            if (t.phase == TouchPhase::Began) lastDown = f.time - f.dt - start;
    const float expected = 20 * (2.0f / 60.0f + 0.05f);
    EXPECT_GE(lastDown, expected - 1e-4f);
    EXPECT_LE(lastDown, expected + Longest() + 1e-4f);
}

TEST_P(TimedCommands, CircleTurnsTwiceASecondAtAnyRate) {
    Play("circle 1.5\n");
    // Sum the turning of the finger about the centre over the moves.
    const Vec2 centre(540, 960);
    float turned = 0;
    Vec2 prev(0);
    bool have = false;
    for (const auto& f : rec->frames)
        for (const Touch& t : f.touches) {
            Vec2 d = t.position - centre;
            if (have) {
                float a = std::atan2(prev.x * d.y - prev.y * d.x, prev.x * d.x + prev.y * d.y);
                turned += a;
            }
            prev = d;
            have = true;
        }
    const float turns = -turned / (2 * 3.14159265f);  // clockwise
    EXPECT_GE(turns, 3.0f - 0.01f);
    EXPECT_LT(turns, 3.0f + 2 * Longest() * 2 + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Rates, TimedCommands, ::testing::ValuesIn(kRates),
                         [](const ::testing::TestParamInfo<Rate>& info) {
                             return std::to_string(static_cast<int>(info.param.hz)) + "Hz" +
                                    (info.param.jitter > 0 ? "Jitter" : "");
                         });
