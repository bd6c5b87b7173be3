// The level hints in every level scene, played through the automation runner: the hint the scene's
// level number picks, its markers over the play area, its looping mime, the delivery line, and
// touches that still reach the game while a hint plays.
#include "content/level_tutorials.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "content/build_list.h"
#include "content/level_ui.h"
#include "core/level/level_manager.h"
#include "core/level/level_test_support.h"
#include "core/level/ui_manager.h"
#include "input/swirl_detector.h"
#include "platform/automation/runner.h"
#include "platform/automation/script.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/media/animator.h"
#include "platform/media/particle_system.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "platform/services/fake_ads.h"
#include "platform/services/joystick.h"
#include "platform/time.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "support/runtime_fixture.h"
#include "tutorial/delivery_tutorial.h"
#include "tutorial/hand_tutorial.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_mimes.h"

using namespace platform;

namespace {

// Gives each test a fresh data folder, the content's scenes, a fake ad network and a runner that
// hears the log. Tests call Load to open a scene, Play to act on it, and Manager and Hint to look
// at the outcome.
class LevelHints : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Input::Install();
        dir_ = level_test::UseFreshDataFolder();
        content::RegisterScenes();
        ads_ = std::make_shared<FakeAdNetwork>();
        AdNetwork::Use(ads_);
        // The runner must be told of log lines as they come to be able to check them in a script.
        // The sink captures this fixture, so it may not outlive it.
        previousSink_ =
            Log::SetSink([this](LogLevel, const std::string& text) { runner_.NoteLogLine(text); });
    }
    // The runtime goes down while the sink and the ad network are still in place, so what it logs
    // on the way out still reaches runner_. The data folder is deleted last, when the runtime is
    // done.
    void TearDown() override {
        RuntimeTest::TearDown();
        Log::SetSink(previousSink_);
        AdNetwork::Use(nullptr);
        std::filesystem::remove_all(dir_);
    }
    // The objective is set before the scene loads because the delivery hint takes its text from
    // it. ASSERT only leaves this helper, not the calling test, so callers check Manager() or
    // Hint() before relying on them.
    void Load(const std::string& scene, const std::string& objective = "Wheat") {
        level_test::PlayObjective(objective, 0, 2);
        ASSERT_TRUE(rt().LoadSceneNow(scene));
        Frames(2);
    }
    // The whole script is parsed before its first step runs, so a bad line plays nothing. The
    // runner is a member, so a script can press and a later one release.
    void Play(const std::string& script) {
        auto parsed = automation::ParseScript(script);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        for (const automation::Step& step : parsed.steps) {
            std::string error = runner_.Execute(step);
            ASSERT_TRUE(error.empty()) << "line " << step.line << ": " << error;
        }
    }
    // Null when the UI holds no tutorial or one of another type. Needs a loaded level, since
    // UIManager::Instance is used unchecked.
    static TutorialManager* Manager() {
        return dynamic_cast<TutorialManager*>(UIManager::Instance->tutorial.get());
    }
    // Null both without a manager and for a scene that spawned no hint; tests that expect no hint
    // therefore check Manager() first.
    static Tutorial* Hint() { return Manager() ? Manager()->currentTutorial.get() : nullptr; }

    automation::Runner runner_;
    std::shared_ptr<FakeAdNetwork> ads_;
    Log::Sink previousSink_;
    std::filesystem::path dir_;
};

// The gesture a hint acts out. It decides which component the tests look for and which timings
// they expect.
enum class Mime { Drag, Hold, Swirl, Swipe };
struct HintCase {
    int level;
    const char* hint;
    Mime mime;
};
// The expected hint and gesture by level number, kept apart from the level table so that a wrong
// row there shows up as a failure here.
const HintCase kHints[] = {
    {1, "DeliveryHint", Mime::Drag}, {2, "MilkHint", Mime::Hold},  {3, "CheeseHint", Mime::Swirl},
    {4, "HarvestHint", Mime::Swipe}, {5, "PlantHint", Mime::Hold}, {6, "ScarecrowHint", Mime::Drag},
};
std::string SceneOf(int level) {
    return "SCE_Level" + std::to_string(level);
}

// The hint's finger: the image that carries the mime (or, for the swipe, the animated child).
SceneObject* Hand(Tutorial* hint) {
    // Looks the finger up by path from the hint's own name, such as "MilkHint/Hand". A null hint
    // gives null, so callers need only check the result.
    return hint ? Runtime::Get().Find(hint->gameObject()->name + "/Hand") : nullptr;
}
// Climbs from the object through its parents, counting the object itself, so the hint's root and
// its deepest child both give true. A null object gives false; the hint must not be null.
bool InHint(SceneObject* o, Tutorial* hint) {
    for (; o; o = o->transform().parentObject())
        if (o == hint->gameObject()) return true;
    return false;
}

TEST_F(LevelHints, EachLevelSceneSpawnsTheHintOfItsNumber) {
    for (const HintCase& c : kHints) {
        SCOPED_TRACE(SceneOf(c.level));
        Load(SceneOf(c.level));
        ASSERT_NE(Manager(), nullptr);
        Tutorial* hint = Hint();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->gameObject()->name, c.hint);
        EXPECT_EQ(hint->transform().parentObject(), Manager()->gameObject());
        // Exactly one child: the hint that was picked, with no other spawned beside it.
        EXPECT_EQ(Manager()->transform().childCount(), 1);
        SceneObject* hand = Hand(hint);
        ASSERT_NE(hand, nullptr);
        switch (c.mime) {
            case Mime::Drag:
                EXPECT_NE(hand->GetComponent<TutorialDragAndDropAnim>(), nullptr);
                break;
            case Mime::Hold:
                EXPECT_NE(hand->GetComponent<TutorialHoldAndReleaseAnim>(), nullptr);
                break;
            case Mime::Swirl:
                EXPECT_NE(hand->GetComponent<TutorialSwirlAnim>(), nullptr);
                break;
            case Mime::Swipe:
                // For the swipe the component sits on the finger's parent, which animates the
                // finger as its child; the other three gestures have theirs on the finger itself.
                EXPECT_NE(hand->transform().parentObject()->GetComponent<HandTutorial>(), nullptr);
                break;
        }
        // Comparing the two truths checks both ways: level 1 must have the delivery line, and
        // levels 2 to 6 must not.
        EXPECT_EQ(hint->GetComponent<DeliveryTutorial>() != nullptr, c.level == 1);
    }
}

// A level scene under any name: a camera, the level manager and the shared level UI.
void BuildPlainLevel() {
    // Nothing built here carries a level number, so the name the scene is registered under is all
    // that can pick the hint.
    Runtime& rt = Runtime::Get();
    SceneObject* cam = rt.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    cam->transform().SetPosition(Vec3(0, 0, -10));
    auto* level = rt.CreateObject("LevelManager")->AddComponent<LevelManager>();
    level->spawnPoint = rt.CreateObject("SpawnPoint");
    content::BuildLevelUI();
}

TEST_F(LevelHints, TheNamesFirstDigitPicksTheHintAndNoneWithoutOneOrPastTheList) {
    // Only the first digit counts, and the index starts at 0: "SCE_Level3" gives 2, while
    // "SCE_Level12" reads the 1 and gives 0. A name without a digit gives -1.
    EXPECT_EQ(TutorialManager::TemplateIndex("SCE_Level3"), 2);
    EXPECT_EQ(TutorialManager::TemplateIndex("SCE_Level12"), 0);
    EXPECT_EQ(TutorialManager::TemplateIndex("SCE_Home"), -1);
    EXPECT_EQ(TutorialManager::TemplateIndex(""), -1);

    // Six hints take the indexes 0 to 5. "SCE_Level 6b" reads 6 despite the space and the letter
    // and gets the last one; 7, and the 9 of "SCE_Level90", fall past the end, and 0 falls before
    // the start.
    const struct {
        const char* scene;
        const char* hint;  // null: none
    } cases[] = {
        {"SCE_Level12", "DeliveryHint"}, {"SCE_Level 6b", "ScarecrowHint"},
        {"SCE_Bonus", nullptr},          {"SCE_Level0", nullptr},
        {"SCE_Level7", nullptr},         {"SCE_Level90", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // Each case registers the same plain level under its own name, so a different outcome can
        // only come from the name.
        rt().RegisterScene(c.scene, BuildPlainLevel);
        Load(c.scene);
        ASSERT_NE(Manager(), nullptr);
        if (c.hint) {
            ASSERT_NE(Hint(), nullptr);
            EXPECT_EQ(Hint()->gameObject()->name, c.hint);
        } else {
            EXPECT_EQ(Hint(), nullptr);
            // No current hint is not enough: nothing may have been spawned and left under the
            // manager either.
            EXPECT_EQ(Manager()->transform().childCount(), 0);
        }
        Play("tap PlayButton\n");  // the level plays on without a hint
        EXPECT_TRUE(LevelManager::Instance->IsLevelStarted());
    }
}

TEST_F(LevelHints, MarkersStandAtTheirScreenFractionsOnThePlayPlane) {
    for (const HintCase& c : kHints) {
        SCOPED_TRACE(SceneOf(c.level));
        Load(SceneOf(c.level));
        Tutorial* hint = Hint();
        ASSERT_NE(hint, nullptr);
        const content::LevelHintLayout& layout = content::HintLayout(c.level);
        // The loop indexes both lists with i, so the sizes must match first; the check after it
        // makes sure there is at least one marker to look at.
        ASSERT_EQ(hint->Particles.size(), layout.markers.size());
        ASSERT_FALSE(layout.markers.empty());
        Camera* cam = Camera::main();
        // Markers stand zOffset nearer to the camera than the play plane, so their depth is the
        // plane's distance less that offset.
        const float depth = LevelManager::Instance->distanceToCamera() - hint->zOffset;
        for (size_t i = 0; i < layout.markers.size(); ++i) {
            ParticleSystem* marker = hint->Particles[i].get();
            ASSERT_NE(marker, nullptr);
            EXPECT_EQ(hint->Positions[i], layout.markers[i]);
            // Projects the placed marker back to the screen, so the check rests on where it ended
            // up and not on how it was put there. On a screen 1000 pixels wide, a fraction of 0.5
            // must come out at 500, give or take half a pixel.
            Vec3 screen = cam->WorldToScreenPoint(marker->transform().position());
            EXPECT_NEAR(screen.x, layout.markers[i].x * Screen::width(), 0.5f);
            EXPECT_NEAR(screen.y, layout.markers[i].y * Screen::height(), 0.5f);
            // The tolerance grows with the depth, as float error does: at a depth of 10 it is
            // 0.011.
            EXPECT_NEAR(screen.z, depth, 1e-3f * std::fabs(depth) + 1e-3f);
            EXPECT_EQ(marker->transform().localScale(), Vec3(hint->scale));
            EXPECT_TRUE(marker->isPlaying());
        }
    }
}

TEST_F(LevelHints, EachMimeLoopsWithItsTimingsAndKeepsLooping) {
    for (const HintCase& c : kHints) {
        SCOPED_TRACE(SceneOf(c.level));
        Load(SceneOf(c.level));
        Tutorial* hint = Hint();
        ASSERT_NE(hint, nullptr);
        SceneObject* hand = Hand(hint);
        ASSERT_NE(hand, nullptr);
        // Taken after Load has already run two frames, so a mime may be slightly ahead of this
        // clock. The samples below therefore stay clear of the moments where one phase turns into
        // the next.
        const float start = Time::time();
        // Waits until a time counted from start, not for a span, so the frame rounding of one wait
        // does not add to the next. If 1.52 s have gone by, waitUntil(4.0) plays "wait 2.48"; a
        // time already past plays nothing.
        auto waitUntil = [&](float t) {
            const float left = t - (Time::time() - start);
            if (left > 0) Play("wait " + std::to_string(left) + "\n");
        };
        // The finger's size tells the phase: 1 when pressed down, maxSize when lifted, and between
        // the two while it presses or lifts.
        auto scale = [&] { return hand->transform().localScale().x; };
        switch (c.mime) {
            case Mime::Drag: {
                auto* drag = hand->GetComponent<TutorialDragAndDropAnim>();
                auto* rect = hand->GetComponent<RectTransform>();
                const Vec2 rest = drag->initialanchorMin;
                // The drag is measured in anchor units, as a share of the parent's height, and not
                // in pixels.
                const Vec2 up = rest + Vec2(0, drag->maxDisplacement);
                // Both anchors start at one point and must move together; if only one moved, the
                // finger would be stretched instead of carried.
                EXPECT_EQ(drag->initialanchorMax, rest);
                // One pass is 3.5 s: press (1 s), drag up (1 s), release (0.5 s), return (1 s).
                for (float pass : {0.0f, 3.5f, 35.0f}) {
                    waitUntil(pass + 0.5f);  // pressing, still at rest
                    EXPECT_GT(scale(), 1.01f);
                    EXPECT_LT(scale(), 1.99f);
                    EXPECT_NEAR(rect->anchorMin().y, rest.y, 1e-4f);
                    waitUntil(pass + 1.5f);  // pressed, moving up
                    EXPECT_NEAR(scale(), 1.0f, 1e-4f);
                    // Halfway through the upward second, so the finger must have left the rest
                    // position and not yet reached the top, by a clear margin on both sides.
                    EXPECT_GT(rect->anchorMin().y, rest.y + 0.01f);
                    EXPECT_LT(rect->anchorMin().y, up.y - 0.01f);
                    waitUntil(pass + 2.25f);  // lifting at the top
                    EXPECT_NEAR(rect->anchorMin().y, up.y, 1e-4f);
                    EXPECT_NEAR(rect->anchorMax().y, up.y, 1e-4f);
                    EXPECT_GT(scale(), 1.01f);
                    waitUntil(pass + 3.0f);  // lifted, going back
                    EXPECT_NEAR(scale(), drag->maxSize, 1e-4f);
                    // Half a second into the return: already below the top, though still at its
                    // lifted size.
                    EXPECT_LT(rect->anchorMin().y, up.y - 0.01f);
                }
                break;
            }
            case Mime::Hold: {
                auto* holdAnim = hand->GetComponent<TutorialHoldAndReleaseAnim>();
                // One pass is 2.5 s: press (1 s), hold (1 s), release (0.5 s).
                for (float pass : {0.0f, 2.5f, 25.0f}) {
                    waitUntil(pass + 0.5f);
                    EXPECT_GT(scale(), 1.01f);
                    EXPECT_LT(scale(), holdAnim->maxSize - 0.01f);
                    // This sample and the one at 1.9 s lie near the two ends of the hold, which
                    // runs from 1 s to 2 s, so a press that ends early or late is caught.
                    waitUntil(pass + 1.1f);
                    EXPECT_NEAR(scale(), 1.0f, 1e-4f);
                    waitUntil(pass + 1.9f);
                    EXPECT_NEAR(scale(), 1.0f, 1e-4f);
                    // The middle of the release, which runs from 2 s to 2.5 s, so the size must be
                    // between the two extremes.
                    waitUntil(pass + 2.25f);
                    EXPECT_GT(scale(), 1.01f);
                    EXPECT_LT(scale(), holdAnim->maxSize - 0.01f);
                }
                break;
            }
            case Mime::Swirl: {
                auto* swirl = hand->GetComponent<TutorialSwirlAnim>();
                const Vec2 centre = swirl->centre;
                // The centre is set as fractions of the screen and kept in pixels; the offsets
                // below are measured from it in pixels too.
                EXPECT_NEAR(centre.x, swirl->relativeRotationCentre.x * Screen::width(), 1e-3f);
                EXPECT_NEAR(centre.y, swirl->relativeRotationCentre.y * Screen::height(), 1e-3f);
                auto offset = [&] {
                    Vec3 p = hand->transform().position();
                    return Vec2(p.x - centre.x, p.y - centre.y);
                };
                const float radius = glm::length(offset());
                // A finger sitting on the centre would keep a constant radius as well, and its
                // angle would mean nothing, so a real distance is asked for first.
                EXPECT_GT(radius, 50.0f);
                float angle0 = std::atan2(offset().y, offset().x);
                float t0 = Time::time();
                // At 120 degrees/s, 0.7 s is 84 degrees, 2 s is 240, and 7.3 s is 876, which is
                // two turns and 156 degrees.
                for (float t : {0.7f, 2.0f, 7.3f}) {  // beyond two whole turns at 120 degrees/s
                    waitUntil(t);
                    EXPECT_NEAR(glm::length(offset()), radius, 0.5f);
                    float turned = (std::atan2(offset().y, offset().x) - angle0) * 57.29578f;
                    // Uses the time that really passed and not t, because a wait ends on a frame
                    // and may overshoot a little.
                    float expected = std::fmod(swirl->speed * (Time::time() - t0), 360.0f);
                    // atan2 jumps by 360 degrees once a turn, and remainder takes that out: a
                    // measured -204 against an expected 156 differs by -360, which becomes 0. The
                    // 3 degrees allowed below are 0.025 s of turning.
                    float diff = std::remainder(turned - expected, 360.0f);
                    EXPECT_NEAR(diff, 0.0f, 3.0f);
                    // Circles without spinning.
                    Quat q = hand->transform().rotation();
                    // A quaternion and its negative are the same rotation, so no rotation means a
                    // w of 1 or -1.
                    EXPECT_NEAR(std::fabs(q.w), 1.0f, 1e-5f);
                }
                break;
            }
            case Mime::Swipe: {
                auto* handTutorial = hand->transform().parentObject()->GetComponent<HandTutorial>();
                ASSERT_NE(handTutorial, nullptr);
                EXPECT_EQ(handTutorial->AnimType, TutorialAnim::swipe);
                ASSERT_TRUE(handTutorial->handTutorialAnimator);
                Animator* animator = handTutorial->handTutorialAnimator.get();
                // The animator serves a click as well, so the swipe hint must not have set off the
                // click's trigger.
                EXPECT_FALSE(animator->GetTrigger(HandTutorial::kClickTrigger));
                waitUntil(0.25f);
                EXPECT_TRUE(animator->IsInState("Swipe"));
                // Left at a quarter of the pass, right at three quarters, over many passes.
                for (float pass : {0.0f, 2.0f, 20.0f}) {
                    waitUntil(pass + 0.5f);
                    EXPECT_LT(hand->transform().localPosition().x, -200.0f);
                    waitUntil(pass + 1.5f);
                    EXPECT_GT(hand->transform().localPosition().x, 200.0f);
                }
                EXPECT_TRUE(animator->IsInState("Swipe"));
                break;
            }
        }
    }
}

TEST_F(LevelHints, TheDeliveryHintNamesTheGoodsOfTheObjectivePlayed) {
    // Only the objective changes between cases, and the scene stays the same, so a line fixed in
    // the scene would pass for the last two at most.
    const struct {
        const char* objective;
        const char* text;
    } cases[] = {
        {"Milk", "Let's deliver the milk!"},
        {"Vegetables", "Let's deliver the vegetables!"},
        {"Wheat", "Let's deliver the wheat!"},
        {"Cheese", "Let's deliver the cheese!"},
        // Goods the truck does not carry: the line stays as the scene wrote it.
        {"Apples", "Aim, then let go!"},
        {"Chickens", "Aim, then let go!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.objective);
        Load("SCE_Level1", c.objective);
        ASSERT_NE(Hint(), nullptr);
        auto* line = Hint()->GetComponent<DeliveryTutorial>()->tutorialText.get();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->text, c.text);
    }
}

TEST_F(LevelHints, ShowBeforePlayGoWithPlayAndComeBackForARetry) {
    for (const HintCase& c : kHints) {
        SCOPED_TRACE(SceneOf(c.level));
        Load(SceneOf(c.level));
        ASSERT_NE(Hint(), nullptr);
        EXPECT_TRUE(Hint()->gameObject()->activeInHierarchy());
        // The level is started by the tap, and the wait gives the UI time to hide the hint.
        Play("tap PlayButton\nwait 0.5\n");
        // The hint is hidden, not destroyed, so Hint() can still be used here. activeInHierarchy
        // also covers the case where a parent is switched off and not the hint itself.
        EXPECT_FALSE(Hint()->gameObject()->activeInHierarchy());
        // A retry resets the level in the loaded scene, with no new load, so the hint that returns
        // has to be the one hidden above.
        UIManager::Instance->ResetLevel();
        Play("wait 0.2\n");
        EXPECT_TRUE(Hint()->gameObject()->activeInHierarchy());
        // Still the one hint, still playing.
        EXPECT_EQ(Manager()->transform().childCount(), 1);
        // Being visible again is not enough: the marker's effect must also have started anew after
        // the time it was switched off.
        EXPECT_TRUE(Hint()->Particles[0]->isPlaying());
    }
}

TEST_F(LevelHints, TouchesOnThePlayAreaStillReachTheGameWhileAHintPlays) {
    for (const HintCase& c : kHints) {
        SCOPED_TRACE(SceneOf(c.level));
        Load(SceneOf(c.level));
        Tutorial* hint = Hint();
        ASSERT_NE(hint, nullptr);
        // Over the finger and every marker, over a whole pass, no widget of the hint is hit.
        const content::LevelHintLayout& layout = content::HintLayout(c.level);
        // All points are screen fractions and become pixels only for the raycast. The layout's
        // hand is where the finger rests, and it is tested along with the markers.
        std::vector<Vec2> points = layout.markers;
        points.push_back(layout.hand);
        // Eight steps of 0.5 s cover 4 s, longer than the slowest pass, the drag's 3.5 s.
        for (int step = 0; step < 8; ++step) {
            Vec3 hand = Hand(hint)->transform().position();
            std::vector<Vec2> here = points;
            // The finger moves, so its present place is added to a fresh copy of the list at each
            // step. The point is taken 0.02 of the screen height below its position.
            here.push_back(Vec2(hand.x / Screen::width(), hand.y / Screen::height() - 0.02f));
            // Looks through the full list of hits and not just the front one. Other widgets may be
            // hit; only those that belong to the hint fail.
            for (Vec2 f : here)
                for (const RaycastResult& hit :
                     EventSystem::RaycastAll(Vec2(f.x * Screen::width(), f.y * Screen::height())))
                    EXPECT_FALSE(InHint(hit.gameObject, hint)) << hit.gameObject->name;
            Play("wait 0.5\n");
        }
    }

    // The gestures themselves, made where the hints mime them, while the hints show.
    Load("SCE_Level1");
    // Without a visible hint the gesture would prove nothing about touches passing through it.
    ASSERT_TRUE(Hint() && Hint()->gameObject()->activeInHierarchy());
    auto* stick = UIManager::Instance->joystick();
    ASSERT_NE(stick, nullptr);
    // Drags upward by 0.11 of the screen height and keeps the finger down, because the stick's
    // value has to be read before it is let go.
    Play("down 0.5 0.32\nframes 2\nmove 0.5 0.43\nframes 2\n");
    EXPECT_GT(stick->Vertical(), 0.5f);
    // Releases the finger before the next scene loads, so that no press is carried over into it.
    Play("up\nframes 2\n");

    Load("SCE_Level3");
    ASSERT_TRUE(Hint() && Hint()->gameObject()->activeInHierarchy());
    int swirls = 0;
    // Counts through a pointer into the test's own variable. The event keeps hold of this local
    // object, so it must be unsubscribed before the test ends.
    struct Counter {
        int* n;
        void Hit() { ++*n; }
    } counter{&swirls};
    SwirlDetector::OnSwirlStarted.Subscribe(&counter, &Counter::Hit);
    Play("circle 0.5 0.5 0.56 0.18\n");
    SwirlDetector::OnSwirlStarted.Unsubscribe(&counter, &Counter::Hit);
    // Exactly one: a full circle must start a single swirl, neither missed because of the hint nor
    // started again on the way round.
    EXPECT_EQ(swirls, 1);
}

}  // namespace
