// SCE_Level6, Scarecrow, played through the automation runner the way a player's finger would:
// drags from a new part to where it should go, and the bad touches a player makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/build_list.h"
#include "core/coins/coin_balance.h"
#include "core/feedback/feedback_as_ui.h"
#include "core/level/level_manager.h"
#include "core/level/level_test_support.h"
#include "core/level/ui_manager.h"
#include "input/drag_drop_detector.h"
#include "level_scene_fixture.h"
#include "minigames/scarecrow/scarecrow_part.h"
#include "minigames/scarecrow/world_part.h"
#include "minigames/scarecrow/world_part_movement.h"
#include "platform/automation/runner.h"
#include "platform/automation/script.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "platform/services/fake_ads.h"
#include "services/ads/ad_manager.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {
const char* const kKinds[] = {"Hat", "Head", "Arms", "Shirt", "Skirt"};

class Scarecrow : public level_scene_test::LevelSceneTest {
  protected:
    // The Apples objective is the one played last, with `completedRuns` runs behind it; the play
    // button pressed when `start`.
    void Load(int completedRuns = 0, bool start = true) {
        level_test::PlayObjective("Apples", 0, 1, completedRuns, 0);
        LoadScene("SCE_Level6");
        if (start) Play("wait 0.5\ntap PlayButton\n");
    }
    static SceneObject& New(const std::string& kind) { return *Runtime::Get().Find("New" + kind); }
    static SceneObject& Old(const std::string& kind) { return *Runtime::Get().Find("Old" + kind); }
    static ASE_WorldPart_Movement& Move(const std::string& kind) {
        return *New(kind).GetComponent<ASE_WorldPart_Movement>();
    }
    static bool Placed(const std::string& kind) {
        return New(kind).GetComponent<ASE_WorldPart>()->isPlaced;
    }
    // The screen fractions of a world point on the play plane (or anywhere: through the camera).
    static std::string At(const Vec3& world) {
        Vec3 s = Camera::main()->WorldToScreenPoint(world);
        return std::to_string(s.x / static_cast<float>(Screen::width())) + " " +
               std::to_string(s.y / static_cast<float>(Screen::height()));
    }
    // Where a finger lets go so that the part it holds (a little above the fingertip) ends at
    // `part`, as screen fractions.
    static std::string HoldingAt(const Vec3& part) {
        auto* move = Runtime::Get().FindComponent<ASE_WorldPart_Movement>();
        return At(part - Vec3(0, move ? move->dragLift : 0.0f, 0));
    }
};
}  // namespace

TEST_F(Scarecrow, DraggingEveryPartOntoItsOldOneWinsFromThePlayButton) {
    Load();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(kKinds[i]);
        const std::string kind = kKinds[i];
        Play("drag New" + kind + " to Old" + kind + "\nwait 1\n");
        EXPECT_FLOAT_EQ(Points(), static_cast<float>(i + 1));
        // Placed until the level's end clears the flags.
        EXPECT_EQ(Placed(kind), i < 4);
        EXPECT_FLOAT_EQ(New(kind).transform().position().x,
                        Old(kind).GetComponent<ASE_ScarecrowPart>()->initialPos.x);
    }
    Play("wait 1.5\nexpect-log ACTIVATE WIN PANEL\n");
    EXPECT_EQ(UIManager::Instance->uiState, UIState::win);
    // The win panel's button is a lift of a finger too: the scarecrow stays dressed while the
    // screen fades to the farm.
    Play("wait 2.5\ntap NoThanksButton\nwait 0.8\n");
    ASSERT_EQ(rt().activeScene(), "SCE_Level6");
    for (const char* kind : kKinds)
        EXPECT_NEAR(glm::length(New(kind).transform().position() -
                                Old(kind).GetComponent<ASE_ScarecrowPart>()->initialPos),
                    0, 1e-3f)
            << kind;
    Play("wait 5\nexpect-scene SCE_Home\n");
    EXPECT_TRUE(errors_.empty());
}
TEST_F(Scarecrow, SceneCarriesTheLevelPieces) {
    Load(0, false);
    EXPECT_EQ(Level().GetObjetivePoints(), 5);
    EXPECT_FALSE(Level().GetPlayerHasHealth());
    EXPECT_FALSE(Level().GetHasTimer());
    EXPECT_EQ(rt().FindComponents<DragDropDetector>().size(), 1u);
    EXPECT_TRUE(AdManager::instance);
    EXPECT_TRUE(UIManager::Instance);
    auto* feedback = rt().FindComponent<FeedbackAsUI>(true);
    ASSERT_NE(feedback, nullptr);
    EXPECT_FALSE(feedback->hitTexts.empty());
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        ASE_WorldPart_Movement& m = Move(kind);
        EXPECT_EQ(m.scarecrowPartRef.get(), &Old(kind));  // found before play
        EXPECT_FLOAT_EQ(m.maxSnapDistance, 1);
        ASSERT_TRUE(m.collider && m.rigidBody && m.worldPart);
        EXPECT_TRUE(m.rigidBody->interpolate);
        EXPECT_EQ(Old(kind).GetComponent<ASE_ScarecrowPart>()->GetPartType(),
                  m.worldPart->GetPartType());
    }
}

TEST_F(Scarecrow, ADragHoldsThePartAboveTheFingerAndALiftAwayDropsIt) {
    Load();
    const Vec3 finger(-1.0f, 4.0f, 0);  // far from the hat's place
    Play("down " + At(New("Hat").transform().position()) + "\nframes 2\nmove " + At(finger) +
         "\nframes 20\n");
    ASSERT_TRUE(Move("Hat").dragged());
    // The part rides a little above the fingertip, where the finger does not hide it.
    const float lift = Move("Hat").dragLift;
    EXPECT_GT(lift, 0.2f);
    EXPECT_LT(lift, 0.8f);
    const Vec3 held = New("Hat").transform().position();
    EXPECT_NEAR(held.x, finger.x, 0.01f);
    EXPECT_NEAR(held.y, finger.y + lift, 0.01f);
    EXPECT_NEAR(held.z, 0, 1e-4f);
    EXPECT_FALSE(Move("Hat").collider->enabled());
    EXPECT_FALSE(Move("Hat").rigidBody->useGravity);
    Play("up\nwait 2\n");
    EXPECT_FALSE(Move("Hat").dragged());
    EXPECT_TRUE(Move("Hat").collider->enabled());
    EXPECT_TRUE(Move("Hat").rigidBody->useGravity);
    EXPECT_LT(New("Hat").transform().position().y, 2.5f);  // back on the ground (or a part)
    EXPECT_FLOAT_EQ(Points(), 0);
}

TEST_F(Scarecrow, ASnapKnocksTheOldPartOffAndScoresOnce) {
    Load();
    int hits = 0;
    struct Counter {
        int* n;
        void Hit() { ++*n; }
    } counter{&hits};
    auto sub = LevelManager::OnHit.Listen(&counter, &Counter::Hit);
    const Vec3 place = Old("Shirt").transform().position();
    // Let go with the new shirt (held above the finger) 0.9 to the right of the old one: within
    // a finger's width of where the player sees it.
    Play("drag NewShirt to " + HoldingAt(place + Vec3(0.9f, 0, 0)) + "\nwait 1.5\n");
    EXPECT_FLOAT_EQ(Points(), 1);
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(Placed("Shirt"));
    EXPECT_NEAR(glm::length(New("Shirt").transform().position() - place), 0, 1e-4f);
    EXPECT_NEAR(std::abs(Old("Shirt").transform().position().x), 10, 1e-4f);  // knocked off
    EXPECT_FLOAT_EQ(New("Shirt").transform().localScale().x, 1);              // shake over
    // More lifts, and a touch on the placed shirt, score nothing more.
    Play("tap-at 0.5 0.6\ndrag NewShirt to OldShirt\ntap-at 0.2 0.2\nwait 1.5\n");
    EXPECT_FLOAT_EQ(Points(), 1);
    EXPECT_EQ(hits, 1);
    EXPECT_NEAR(glm::length(New("Shirt").transform().position() - place), 0, 1e-4f);
    EXPECT_TRUE(errors_.empty());
}

// Let go `offset` to the right of the old hat, after `runs` completed runs.
struct SnapCase {
    int runs;
    float offset;
    bool snaps;
};
class ScarecrowSnap : public Scarecrow, public testing::WithParamInterface<SnapCase> {};

TEST_P(ScarecrowSnap, TheSnappingDistanceShrinksWithCompletedRuns) {
    const SnapCase c = GetParam();
    Load(c.runs);
    // Never below a finger's width: 0.6 of the first play's distance.
    EXPECT_NEAR(Move("Hat").maxSnapDistance, std::max(0.6f, 1 - 0.05f * c.runs), 1e-6f);
    const Vec3 place = Old("Hat").transform().position();
    Play("drag NewHat to " + HoldingAt(place + Vec3(c.offset, 0, 0)) + "\nwait 1.5\n");
    EXPECT_EQ(Points(), c.snaps ? 1.0f : 0.0f);
    EXPECT_EQ(Placed("Hat"), c.snaps);
}
INSTANTIATE_TEST_SUITE_P(Runs, ScarecrowSnap,
                         testing::Values(SnapCase{0, 0.95f, true}, SnapCase{0, 1.1f, false},
                                         SnapCase{3, 0.95f, false}, SnapCase{3, 0.8f, true},
                                         SnapCase{20, 0.5f, true}, SnapCase{20, 0.7f, false}));

TEST_F(Scarecrow, WrongDropsScoreNothingAndEveryPartComesToRestInsideTheWalls) {
    Load();
    // On the old part of another kind, in the air, past both screen edges. (Not all onto the
    // middle: a pile under the scarecrow can lift a part into reach of its place, and a part in
    // reach snaps at any lift of a finger.)
    Play(
        "drag NewHat to 0.8 0.7\nwait 0.5\n"
        "drag NewSkirt to OldHead\nwait 0.5\n"
        "drag NewHead to 0.25 0.6\nwait 0.5\n"
        "drag NewArms to -0.2 0.3\nwait 0.5\n"
        "drag NewShirt to 1.2 0.25\nwait 0.5\n"
        "wait 3\n");
    EXPECT_FLOAT_EQ(Points(), 0);
    std::vector<Vec3> rest;
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        EXPECT_FALSE(Placed(kind));
        EXPECT_FLOAT_EQ(glm::length(Old(kind).transform().position() -
                                    Old(kind).GetComponent<ASE_ScarecrowPart>()->initialPos),
                        0);
        const Bounds b = Move(kind).collider->bounds();
        EXPECT_GE(b.min().x, -2.0f - 0.03f);
        EXPECT_LE(b.max().x, 2.0f + 0.03f);
        EXPECT_GE(b.min().z, -0.9f - 0.03f);
        EXPECT_LE(b.max().z, 0.9f + 0.03f);
        EXPECT_GE(b.min().y, 1.0f - 0.03f);
        EXPECT_LT(Move(kind).rigidBody->speed(), 1e-3f);
        rest.push_back(New(kind).transform().position());
    }
    RunSeconds(1);  // no jitter at rest
    for (size_t i = 0; i < rest.size(); ++i)
        EXPECT_LT(glm::length(New(kKinds[i]).transform().position() - rest[i]), 1e-4f) << kKinds[i];
    EXPECT_TRUE(errors_.empty());
}

TEST_F(Scarecrow, BadTouchesBreakNothingAndScoreNothing) {
    Load(0, false);
    // Before the play button: a part is not picked up.
    Play("drag NewHat to OldHat\nwait 1\n");
    EXPECT_FALSE(Placed("Hat"));
    Play("tap PlayButton\n");
    ASSERT_TRUE(Level().IsLevelStarted());
    const Vec3 hatAt = New("Hat").transform().position();
    // A drag from the empty sky, and one from the empty ground, to the old hat.
    const std::string hatPlace = At(Old("Hat").transform().position());
    Play("down 0.85 0.85\nframes 10\nmove " + hatPlace + "\nframes 10\nup\n" +
         "down 0.5 0.1\nframes 10\nmove " + hatPlace + "\nframes 10\nup\nwait 1\n");
    EXPECT_LT(glm::length(New("Hat").transform().position() - hatAt), 1e-3f);
    // Off the screen's edge and let go there: held at the edge, then in the pen.
    Play("drag NewHead to 1.4 0.5\nwait 2\n");
    EXPECT_LE(Move("Head").collider->bounds().max().x, 2.03f);
    // Two fingers: the second finger goes down and lifts on its own, then the first lifts on the
    // old hat; then the second finger lifts again over nothing.
    const std::string on = At(New("Hat").transform().position());
    Play("down " + on + "\nframes 5\n");
    Input::Down(1, Vec2(100, 300));
    Frames(3);
    Input::Up(1);
    Frames(1);
    EXPECT_TRUE(Move("Hat").dragged());
    Play("move " + At(Old("Hat").transform().position()) + "\nframes 15\n");
    Input::Down(1, Vec2(100, 300));
    Frames(1);
    Play("up\nframes 3\n");
    Input::Up(1);
    Frames(1);
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(Points(), 1);  // the hat, once
    EXPECT_TRUE(Placed("Hat"));
    // Dropping the placed hat again: it cannot be picked up, nothing scores.
    Play("drag NewHat to OldHat\nwait 1.5\n");
    EXPECT_FLOAT_EQ(Points(), 1);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(Scarecrow, SecondLoadLeavesNoCallbacksOfTheFirst) {
    auto counts = [] {
        return std::vector<int>{
            DragDropDetector::OnStartDrag.Count(),    DragDropDetector::OnFinishedtDrag.Count(),
            ASE_ScarecrowPart::OnPartCreated.Count(), UIManager::OnLevelStarted.Count(),
            UIManager::OnLevelFinished.Count(),       UIManager::OnLevelReset.Count()};
    };
    Load();
    Play("drag NewHat to OldHat\nwait 1\n");
    const std::vector<int> once = counts();
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Level6"));
    Frames(1);
    EXPECT_EQ(counts(), once);
}

// A drag that ends on the target snaps however fast it was: 0.05 s is quicker than the part's
// 0.2 s glide to the finger, which a lift mid-glide finishes at the finger.
TEST_F(Scarecrow, AQuickDragEndingOnTheTargetSnapsAtAnyFrameRate) {
    for (float hz : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(hz);
        TearDown();
        SetUp();
        runner_.SetFrameSteps(automation::MakeFrameSteps(hz, 0, 1));
        Load();
        Play("drag NewHat to " + At(Old("Hat").transform().position()) + " 0.05\nwait 1\n");
        EXPECT_TRUE(Placed("Hat"));
        EXPECT_FLOAT_EQ(Points(), 1);
    }
}

// The header's long-run table: the snap distance shrinks with completed runs down to a finger's
// width and stays there, so a careful player (letting go within 0.55 units, 120 pixels, of the
// old part) wins after 0, 20 and 100 runs, while 0.7 units away misses after 20.
TEST_F(Scarecrow, SnapDistanceKeepsAFingersWidthAfterAnyNumberOfRuns) {
    const struct {
        int runs;
        float distance;
    } table[] = {{0, 1.0f}, {1, 0.95f}, {5, 0.75f}, {20, 0.6f}, {100, 0.6f}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.runs);
        TearDown();
        SetUp();
        Load(row.runs);
        EXPECT_NEAR(Move("Hat").maxSnapDistance, row.distance, 1e-4f);
        if (row.runs == 1 || row.runs == 5) continue;
        if (row.runs >= 20) {
            Play("drag NewHat to " +
                 HoldingAt(Old("Hat").transform().position() + Vec3(0.7f, 0, 0)) + "\nwait 1.5\n");
            EXPECT_FALSE(Placed("Hat"));
        }
        for (const char* kind : kKinds) {
            const Vec3 near = Old(kind).transform().position() + Vec3(0.55f, 0, 0);
            Play(std::string("drag New") + kind + " to " + HoldingAt(near) + "\nwait 1\n");
        }
        EXPECT_FLOAT_EQ(Points(), 5);
        Play("wait 1.5\nexpect-log ACTIVATE WIN PANEL\n");
    }
}

// On a screen wider than the 9:16 the parts' box was laid out for, their x bounds lie further out
// and the side walls stand there too: a part let go at either edge comes to rest where a finger
// on it meets the part (not a wall in front of it), and every part can still be placed.
class ScarecrowWide : public Scarecrow, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ScarecrowWide, APartLetGoAtTheScreensEdgeStaysWithinReach) {
    Screen::SetSize(GetParam().first, GetParam().second);
    Load();
    Play(
        "drag NewArms to 0.0 0.3\nwait 0.5\n"
        "drag NewShirt to 1.0 0.25\nwait 0.5\n"
        "drag NewHead to 0.0 0.5\nwait 0.5\n"
        "drag NewHat to 1.0 0.5\nwait 3\n");
    EXPECT_FLOAT_EQ(Points(), 0);
    const Camera& camera = *Camera::main();
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        const Vec3 on = camera.WorldToScreenPoint(Move(kind).collider->bounds().center);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(camera.ScreenPointToRay(Vec2(on)), hit));
        EXPECT_EQ(hit.collider->gameObject(), &New(kind));
    }
    for (const char* kind : kKinds)
        Play(std::string("drag New") + kind + " to Old" + kind + "\nwait 1\n");
    Play("wait 1.5\nexpect-log ACTIVATE WIN PANEL\n");
    EXPECT_TRUE(errors_.empty());
    Screen::SetSize(1080, 1920);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScarecrowWide,
                         testing::Values(std::pair{1536, 2048}, std::pair{2048, 1536}));
