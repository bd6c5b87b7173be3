// The scarecrow parts on a bare rig: a camera looking along +z at a play plane 8 units away, the
// level state, a solid ground whose top is at height 1, one old hat and one new hat. No level
// UI: the play button is the raised OnLevelStarted, a lift of a finger the raised OnFinishedtDrag.
#include "minigames/scarecrow/world_part.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "core/save/game_progress.h"
#include "input/drag_drop_detector.h"
#include "minigames/scarecrow/scarecrow_part.h"
#include "minigames/scarecrow/world_part_movement.h"
#include "platform/camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/runtime.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {
const Vec3 kOldHat(0, 6, 0);

class ScarecrowParts : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        LevelManager::timesLevelCompleted = 0;
        {
            BuildScope scope;
            SceneObject* cam = rt().CreateObject("Camera");
            cam->tag = "MainCamera";
            cam->AddComponent<Camera>();
            cam->transform().SetPosition(Vec3(0, 4, -8));
            SceneObject* spawn = rt().CreateObject("Spawn");
            level = rt().CreateObject("Level")->AddComponent<LevelManager>();
            level->spawnPoint = spawn;
            level->playerHasHealth = false;
            rt().CreateObject("Ground")->AddComponent<BoxCollider>(Vec3(0, 0, 0), Vec3(40, 2, 40));
            old = rt().CreateObject("OldHat");
            old->transform().SetPosition(kOldHat);
            old->AddComponent<ASE_ScarecrowPart>()->partType = PartType::hat;
            part = rt().CreateObject("NewHat");
            part->transform().SetPosition(Vec3(1, 1.25f, 0));
            part->AddComponent<BoxCollider>(Vec3(0), Vec3(0.5f));
            part->AddComponent<Rigidbody>();
            part->AddComponent<ASE_WorldPart>()->partType = PartType::hat;
            move = part->AddComponent<ASE_WorldPart_Movement>();
            move->maxZ = 1;
        }
        Frames(1);
        UIManager::OnLevelStarted.Raise();
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        LevelManager::timesLevelCompleted = 0;
    }
    // The part let go at `at`, as though it had been dragged there.
    void ReleaseAt(const Vec3& at) {
        part->transform().SetPosition(at);
        DragDropDetector::OnFinishedtDrag.Raise();
    }

    LevelManager* level = nullptr;
    SceneObject* old = nullptr;
    SceneObject* part = nullptr;
    ASE_WorldPart_Movement* move = nullptr;
};
}  // namespace

struct ReleaseCase {
    Vec3 offset;  // from the old hat
    bool snaps;
};
class ScarecrowRelease : public ScarecrowParts, public testing::WithParamInterface<ReleaseCase> {};

TEST_P(ScarecrowRelease, TheSnapTestUsesTheScreenPlaneDistanceUpToItsEdge) {
    ReleaseAt(kOldHat + GetParam().offset);
    RunSeconds(1);
    const bool snaps = GetParam().snaps;
    EXPECT_EQ(level->currentPlayerPoints(), snaps ? 1.0f : 0.0f);
    EXPECT_EQ(part->GetComponent<ASE_WorldPart>()->isPlaced, snaps);
    EXPECT_NEAR(std::abs(old->transform().position().x), snaps ? 10 : 0, 1e-4f);
}
INSTANTIATE_TEST_SUITE_P(
    Offsets, ScarecrowRelease,
    testing::Values(ReleaseCase{{1, 0, 0}, true},        // exactly at maxSnapDistance
                    ReleaseCase{{0, -1.02f, 0}, false},  // just beyond
                    ReleaseCase{{0.6f, 0.6f, 0}, true}, ReleaseCase{{0.75f, 0.75f, 0}, false},
                    ReleaseCase{{0, 0, 0.9f}, true}));  // in front of its place counts as on it

TEST_F(ScarecrowParts, ALiftDuringTheFlightDoesNotPlaceThePartTwice) {
    ReleaseAt(kOldHat + Vec3(0.2f, 0, 0));
    Frames(1);
    ASSERT_TRUE(move->correctAnimRunning);
    // Other fingers lift while the hat flies, the old hat not yet far away.
    for (int i = 0; i < 3; ++i) {
        DragDropDetector::OnFinishedtDrag.Raise();
        Frames(1);
    }
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(level->currentPlayerPoints(), 1);
    EXPECT_FALSE(move->correctAnimRunning);
    // Placed: it stays on the scarecrow, no gravity, no collider.
    EXPECT_NEAR(glm::length(part->transform().position() - kOldHat), 0, 1e-4f);
    EXPECT_FALSE(move->rigidBody->useGravity);
    EXPECT_FALSE(move->collider->enabled());
}

TEST_F(ScarecrowParts, AFastPartIsSlowedAndNoPartLeavesTheBox) {
    move->rigidBody->velocity = Vec3(0, 15, 0);  // thrown up
    Frames(1);
    EXPECT_FLOAT_EQ(move->rigidBody->speed(), 1);
    part->transform().SetPosition(Vec3(-50, -3, 9));
    Frames(1);
    const Vec3 p = part->transform().position();
    EXPECT_FLOAT_EQ(p.x, move->minMaxXZ.left.x);
    EXPECT_GE(p.y, 1);
    EXPECT_FLOAT_EQ(p.z, 1);
    part->transform().SetPosition(Vec3(50, 3, -9));
    Frames(1);
    EXPECT_FLOAT_EQ(part->transform().position().x, move->minMaxXZ.right.x);
    EXPECT_FLOAT_EQ(part->transform().position().z, -1);
}

TEST_F(ScarecrowParts, AResetScattersThePartsAndTheStartPutsTheOldPartsBack) {
    ReleaseAt(kOldHat);
    RunSeconds(1);
    ASSERT_NEAR(std::abs(old->transform().position().x), 10, 1e-4f);
    UIManager::OnLevelFinished.Raise();
    EXPECT_FALSE(part->GetComponent<ASE_WorldPart>()->isPlaced);
    UIManager::OnLevelReset.Raise();
    RunSeconds(1.1f);
    EXPECT_TRUE(move->collider->enabled());
    EXPECT_TRUE(move->rigidBody->useGravity);
    RunSeconds(2);  // fallen back to the ground, inside the box
    const Vec3 p = part->transform().position();
    EXPECT_NEAR(p.y, 1.25f, 0.03f);
    EXPECT_GE(p.x, move->minMaxXZ.left.x);
    EXPECT_LE(p.x, move->minMaxXZ.right.x);
    EXPECT_LE(std::abs(p.z), 1);
    UIManager::OnLevelStarted.Raise();
    RunSeconds(0.6f);
    EXPECT_NEAR(glm::length(old->transform().position() - kOldHat), 0, 1e-4f);
}
