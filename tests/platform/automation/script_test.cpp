/*
 * Checks the automation script language at both ends: text going through ParseScript into steps or
 * an error, and parsed steps going through Runner::Run against a live runtime. The parser tests
 * need no runtime. The runner tests usually put a TouchRecorder in the scene, run a script, then
 * compare the recorded phases and pixel positions with what the script's fractions and object
 * names should give. A runner plays a single script, so tests that run a table of scripts make a
 * new one for each row.
 */
#include "platform/automation/script.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/automation/runner.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/physics/collider.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "support/runtime_fixture.h"

using namespace platform;
using namespace platform::automation;

TEST(Script, ParsesCommandsAndSkipsCommentsAndBlankLines) {
    auto r = ParseScript(
        "# start\n\nwait 0.5\ntap Farm/WheatField  # the field\nexpect-log No data exists, using "
        "default\n");
    // Stop here on a parse error, since the lines below index into steps and would read past the
    // end of an empty vector.
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.steps.size(), 3u);
    EXPECT_EQ(r.steps[0].line, 3);
    // The trailing comment and the spaces before it are cut off, so the name matches the object
    // path exactly.
    EXPECT_EQ(r.steps[1].args, std::vector<std::string>{"Farm/WheatField"});
    // The rest of an expect-log line is one argument, spaces and comma included, where other
    // commands split theirs at spaces.
    EXPECT_EQ(r.steps[2].args, std::vector<std::string>{"No data exists, using default"});
}

TEST(Script, BadLinesNameTheLineAndTheReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Optional arguments are all or nothing: circle with two of its three position numbers is
    // refused, as is pinch with "on" and nothing after it. A negative wait or a zero pinch factor
    // gets the usage text, not the out of range message of the next test.
    const Case cases[] = {
        {"wait 1\njump 3\n", "line 2: unknown command \"jump\""},
        {"wait soon\n", "line 1: usage: wait SECONDS"},
        {"wait -1\n", "line 1: usage: wait SECONDS"},
        {"frames 1.5\n", "line 1: usage: frames N"},
        {"tap\n", "line 1: usage: tap NAME"},
        {"swipe sideways\n", "line 1: usage: swipe left|right|up|down"},
        {"hold 1 0.5 high\n", "line 1: usage: hold SECONDS [NAME | FX FY]"},
        {"\n\ndrag A B\n", "line 3: usage: drag NAME (to NAME | to FX FY) [SECONDS]"},
        {"circle 1 0.5 0.5\n", "line 1: usage: circle SECONDS [FX FY RADIUS]"},
        {"up now\n", "line 1: usage: up"},
        {"expect-log\n", "line 1: usage: expect-log TEXT"},
        {"pinch 0\n",
         "line 1: usage: pinch FACTOR [SECONDS] [on NAME | on FX FY] (FACTOR above 0)"},
        {"pinch 2 -1\n",
         "line 1: usage: pinch FACTOR [SECONDS] [on NAME | on FX FY] (FACTOR above 0)"},
        {"pinch 2 on\n",
         "line 1: usage: pinch FACTOR [SECONDS] [on NAME | on FX FY] (FACTOR above 0)"},
        {"twist left\n", "line 1: usage: twist DEGREES [SECONDS] [on NAME | on FX FY]"},
        {"twist 30 1 on 0.5 high\n", "line 1: usage: twist DEGREES [SECONDS] [on NAME | on FX FY]"},
    };
    for (const Case& c : cases) {
        auto r = ParseScript(c.text);
        EXPECT_FALSE(r.ok()) << c.text;
        EXPECT_EQ(r.error, c.error) << c.text;
        // One bad line discards the whole script. In the first case "wait 1" is valid, yet it is
        // not returned, so a caller cannot play half a script by mistake.
        EXPECT_TRUE(r.steps.empty());
    }
}

// Numbers the runner could not play out are refused before anything runs, naming the bound; the
// bounds themselves are accepted.
TEST(Script, CountsDurationsAndPositionsPastTheirBoundsAreRefused) {
    const std::string day = " is out of range; it must be from 0 to 86400 (a day of game time)";
    const std::string screens = " is out of range; it must be from -100 to 100";
    struct Case {
        std::string text;
        std::string error;  // empty: accepted
    };
    // The message repeats the number as it was typed (1e10, not 10000000000) and names the
    // argument that broke its bound. The frames limit is the day limit in frames: 86400 * 60 =
    // 5184000. The rows with an empty error sit exactly on a bound, which shows that the bounds
    // are inclusive.
    const Case cases[] = {
        {"wait 40000000", "line 1: wait: SECONDS 40000000" + day},
        {"frames 3000000000",
         "line 1: frames: N 3000000000 is out of range; it must be from 0 to 5184000 (a day at 60 "
         "frames a second)"},
        {"hold 1e10", "line 1: hold: SECONDS 1e10" + day},
        {"circle 30000000", "line 1: circle: SECONDS 30000000" + day},
        {"drag A to 0.5 0.5 30000000", "line 1: drag: SECONDS 30000000" + day},
        {"drag A to B 30000000", "line 1: drag: SECONDS 30000000" + day},
        {"pinch 2 1e9", "line 1: pinch: SECONDS 1e9" + day},
        {"pinch 1e30", "line 1: pinch: FACTOR 1e30 is out of range; it must be from 0 to 100"},
        {"twist 1e9",
         "line 1: twist: DEGREES 1e9 is out of range; it must be from -36000 to 36000"},
        {"twist 5 0.5 on 1e9 0", "line 1: twist: FX 1e9" + screens},
        {"tap-at 0.5 -1e30", "line 1: tap-at: FY -1e30" + screens},
        {"hold 1 0.5 1e6", "line 1: hold: FY 1e6" + screens},
        {"circle 1 0.5 0.5 1e6", "line 1: circle: RADIUS 1e6" + screens},
        {"wait 1e400", "line 1: usage: wait SECONDS"},  // not a finite float
        {"wait 86400", ""},
        {"frames 5184000", ""},
        {"drag A to B 86400", ""},
        {"tap-at -100 100", ""},
        {"pinch 100 0 on 0.5 0.5", ""},
    };
    for (const Case& c : cases) {
        auto r = ParseScript(c.text + "\n");
        EXPECT_EQ(r.error, c.error) << c.text;
        // An accepted text is one command and so gives one step; a refused one gives none.
        EXPECT_EQ(r.steps.size(), c.error.empty() ? 1u : 0u) << c.text;
    }
}

namespace {
// Records the touch phases it sees each frame.
class TouchRecorder : public Component {
  public:
    // In order of frames, and within a frame in the order Input lists the touches, so two fingers
    // down together are neighbouring entries.
    std::vector<std::pair<TouchPhase, Vec2>> seen;

  protected:
    void OnUpdate() override {
        for (const Touch& t : Input::touches()) seen.push_back({t.phase, t.position});
    }
};

// Gives each test its own runtime and an unused runner.
class RunnerTest : public testing_support::RuntimeTest {
  protected:
    // A parse failure is reported but does not end the test; Run then gets an empty list, so look
    // at the parse error before the failures that follow it.
    RunResult RunText(const std::string& text) {
        auto parsed = ParseScript(text);
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        return runner.Run(parsed.steps);
    }
    Runner runner;
};
}  // namespace

TEST_F(RunnerTest, TapAtTouchesDownAndUpAtTheFraction) {
    auto* rec = rt().CreateObject("Rec")->AddComponent<TouchRecorder>();
    auto r = RunText("tap-at 0.25 0.5\n");
    EXPECT_EQ(r.exitCode, 0);
    // Exactly two entries: the finger goes down in one and up in the other, with no held frame
    // recorded between them.
    ASSERT_EQ(rec->seen.size(), 2u);
    EXPECT_EQ(rec->seen[0].first, TouchPhase::Began);
    // Fractions scale by the 1080 x 1920 screen: 0.25 * 1080 = 270 and 0.5 * 1920 = 960.
    EXPECT_EQ(rec->seen[0].second, Vec2(270, 960));
    EXPECT_EQ(rec->seen[1].first, TouchPhase::Ended);
}

TEST_F(RunnerTest, TapOnAnObjectTouchesWhereTheCameraSeesIt) {
    SceneObject* cam = rt().CreateObject("Cam");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    // Target has neither a widget nor a collider, so its own position is what gets projected.
    // Straight ahead of the camera, that is the middle of the screen, 540, 960.
    SceneObject* target = rt().CreateObject("Target");
    target->transform().SetPosition(Vec3(0, 0, 10));
    auto* rec = rt().CreateObject("Rec")->AddComponent<TouchRecorder>();
    EXPECT_EQ(RunText("tap Target\n").exitCode, 0);
    ASSERT_FALSE(rec->seen.empty());
    EXPECT_NEAR(rec->seen[0].second.x, 540, 0.01);
    EXPECT_NEAR(rec->seen[0].second.y, 960, 0.01);
}

TEST_F(RunnerTest, FailingStepsStopWithTheLineAndReason) {
    rt().CreateObject("Hidden")->SetActive(false);
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"wait 0.1\ntap Nowhere\n", "script line 2: no object named \"Nowhere\""},
        {"tap Hidden\n", "script line 1: \"Hidden\" is inactive"},
        {"expect-active Hidden\n", "script line 1: \"Hidden\" is inactive"},
        {"expect-inactive Nowhere\n", "script line 1: no object named \"Nowhere\""},
        {"expect-log never said\n", "script line 1: no log line contains \"never said\""},
        {"expect-scene SCE_Home\n",
         "script line 1: expected scene \"SCE_Home\", the scene is \"\""},
    };
    for (const Case& c : cases) {
        // Each case needs its own runner, because one that has run a script refuses another; the
        // runtime and the Hidden object are shared by all of them.
        Runner fresh;
        auto r = fresh.Run(ParseScript(c.text).steps);
        EXPECT_EQ(r.exitCode, 1) << c.text;
        EXPECT_EQ(r.message, c.message) << c.text;
    }
}

TEST_F(RunnerTest, ExpectationsPassAndTheEndOfTheScriptQuits) {
    struct QuitProbe : Component {
        int quits = 0;
        void OnAppQuit() override { ++quits; }
    };
    auto* q = rt().CreateObject("Q")->AddComponent<QuitProbe>();
    rt().CreateObject("Hidden")->SetActive(false);
    // Log lines reach the runner through this call. The expect-log below matches part of a line,
    // so "hello" is enough.
    runner.NoteLogLine("info: hello there");
    auto r = RunText("expect-active Q\nexpect-inactive Hidden\nexpect-log hello\nwait 0.5\n");
    EXPECT_EQ(r.exitCode, 0) << r.message;
    EXPECT_EQ(q->quits, 1);
    // The three expectations use no frames; the count is the wait alone, 0.5 s at 60 frames a
    // second.
    EXPECT_EQ(Time::frameCount(), 30);
    // The refusal comes as a failed result with its own message, and the quit hook must not run a
    // second time.
    auto again = RunText("wait 1\n");
    EXPECT_EQ(again.exitCode, 1) << "a quit app runs no second script";
    EXPECT_EQ(again.message, "script: the app has already quit; a runner runs one script");
    EXPECT_EQ(q->quits, 1);
}

TEST_F(RunnerTest, SwipeMovesStraightFromTheCentre) {
    auto* rec = rt().CreateObject("Rec")->AddComponent<TouchRecorder>();
    EXPECT_EQ(RunText("swipe up\n").exitCode, 0);
    ASSERT_GE(rec->seen.size(), 3u);
    EXPECT_EQ(rec->seen.front().second, Vec2(540, 960));
    EXPECT_EQ(rec->seen.back().first, TouchPhase::Ended);
    // Up means growing y. The finger travels 0.4 of the screen height, 768 pixels, from 960 to
    // about 1728; x must not drift at all, so it is compared exactly below.
    EXPECT_NEAR(rec->seen.back().second.y - 960, 0.4f * 1920, 0.5f);
    EXPECT_EQ(rec->seen.back().second.x, 540);
}

TEST_F(RunnerTest, TapLandsOnAWidgetCentreAndOnAColliderCentre) {
    SceneObject* cam = rt().CreateObject("Cam");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    SceneObject* box = rt().CreateObject("Crate");
    box->transform().SetPosition(Vec3(0, 0, 10));
    // The collider's centre is offset from the object's origin by one unit up, so a tap aimed at
    // the origin and one aimed at the collider land on different pixels.
    box->AddComponent<BoxCollider>()->center = Vec3(0, 1, 0);
    SceneObject* canvasObj = rt().CreateObject("Canvas");
    canvasObj->AddComponent<RectTransform>();
    canvasObj->AddComponent<Canvas>();
    SceneObject* button = rt().CreateObject("Button", canvasObj);
    auto* rect = button->AddComponent<RectTransform>();
    // With anchors and pivot in the parent's lower left corner, the rect runs from (100, 200) to
    // (300, 300), which puts its centre at (200, 250).
    rect->SetAnchorMin(Vec2(0, 0));
    rect->SetAnchorMax(Vec2(0, 0));
    rect->SetPivot(Vec2(0, 0));
    rect->SetAnchoredPosition(Vec2(100, 200));
    rect->SetSizeDelta(Vec2(200, 100));
    auto* rec = rt().CreateObject("Rec")->AddComponent<TouchRecorder>();
    EXPECT_EQ(RunText("tap Canvas/Button\ntap Crate\n").exitCode, 0);
    // Two entries per tap, so index 2 is where the second tap goes down.
    ASSERT_EQ(rec->seen.size(), 4u);
    EXPECT_EQ(rec->seen[0].second, Vec2(200, 250));
    Vec3 expected = Camera::main()->WorldToScreenPoint(Vec3(0, 1, 10));
    EXPECT_NEAR(rec->seen[2].second.x, expected.x, 0.01);
    EXPECT_NEAR(rec->seen[2].second.y, expected.y, 0.01);
    // The origin would project to exactly 960; being above it proves the collider's offset was
    // used.
    EXPECT_GT(rec->seen[2].second.y, 960);
}

TEST_F(RunnerTest, PinchOnAPointPutsTheFirstFingerThere) {
    // In the left half the second finger lands to the right (a quarter of the short side away),
    // in the right half to the left; a pinch keeps both on their line about their middle.
    struct Case {
        const char* text;
        Vec2 first, second;
    };
    // First row: 0.2 * 1080 = 216 and 0.25 * 1920 = 480, with the second finger 1080 / 4 = 270
    // further right at 486. Second row: 0.9 * 1080 = 972, and 972 - 270 = 702. A twist of 0
    // degrees still puts both fingers down.
    const Case cases[] = {
        {"pinch 0.5 0.1 on 0.2 0.25\n", {216, 480}, {486, 480}},
        {"twist 0 on 0.9 0.5\n", {972, 960}, {702, 960}},
    };
    auto* rec = rt().CreateObject("Rec")->AddComponent<TouchRecorder>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The recorder outlives each case, so the previous gesture's touches must go before index
        // 0 can mean this one's first finger.
        rec->seen.clear();
        Runner fresh;
        ASSERT_EQ(fresh.Run(ParseScript(c.text).steps).exitCode, 0);
        ASSERT_GE(rec->seen.size(), 2u);
        EXPECT_EQ(rec->seen[0].first, TouchPhase::Began);
        EXPECT_NEAR(rec->seen[0].second.x, c.first.x, 0.01);
        EXPECT_NEAR(rec->seen[0].second.y, c.first.y, 0.01);
        EXPECT_NEAR(rec->seen[1].second.x, c.second.x, 0.01);
        EXPECT_NEAR(rec->seen[1].second.y, c.second.y, 0.01);
    }
}
