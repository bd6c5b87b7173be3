// Plant's components on a bare ground: the strips a tile generates, the tractor's tracking of the
// strips under it, and its drops. The level state is started by raising OnLevelStarted; holds are
// raised on the hold detector's events.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "core/save/game_progress.h"
#include "input/hold_detector.h"
#include "minigames/bare_level_fixture.h"
#include "minigames/plant/plant_field.h"
#include "minigames/plant/plant_player.h"
#include "platform/data_folder.h"
#include "platform/log.h"
#include "platform/media/material.h"
#include "platform/media/mesh_renderer.h"
#include "platform/physics/collider.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "shared/object_pooling.h"
#include "shared/player_choices.h"
#include "support/temp_folder.h"

using namespace platform;

namespace {

Template StripTemplate() {
    return {"Strip", [](SceneObject* parent) {
                SceneObject* s = Runtime::Get().CreateObject("Strip", parent);
                s->AddComponent<BoxCollider>(Vec3(0, 0.2f, 5), Vec3(5, 0.4f, 10))->isTrigger = true;
                s->AddComponent<PLANT_Field>();
                return s;
            }};
}

class PlantGround : public minigame_testing::BareLevelTest {
  protected:
    // The tractor at the origin over one tile from z 0 to 20 (its strips not yet generated).
    void Build(int strips = 8, int ammo = 30, int objective = 1000) {
        BuildScope scope;
        level_ = rt().CreateObject("Level")->AddComponent<LevelManager>();
        level_->playerHasHealth = false;
        level_->maxAmmo = ammo;
        level_->ObjectivePoints = objective;
        tractor_ = rt().CreateObject("Tractor");
        tractor_->tag = "Player";
        tractor_->AddComponent<BoxCollider>(Vec3(0, 0.5f, 0), Vec3(1, 1, 0.4f))->isTrigger = true;
        tractor_->AddComponent<PLANT_PlayerVisuals>()->vegetablesPrefabs = {
            {"Carrot", [](SceneObject* p) { return Runtime::Get().CreateObject("Carrot", p); }}};
        plant_ = tractor_->AddComponent<PLANT_PlayerPlant>();
        tile_ = rt().CreateObject("Tile");
        tile_->AddComponent<BoxCollider>(Vec3(0, 0.2f, 10), Vec3(14, 0.4f, 20))->isTrigger = true;
        auto* pool = tile_->AddComponent<ObjectPooling>();
        pool->ObjectPrefab = StripTemplate();
        pool->amountToPool = strips;
        lines_manager_ = tile_->AddComponent<PLANT_LineManager>();
    }
    void Start() {
        UIManager::OnLevelStarted.Raise();
        ASSERT_TRUE(level_->IsLevelStarted());
    }
    // A strip of the tile's pool laid from z `from` to `to` (world), or moved away.
    SceneObject* LayStrip(float from, float to) {
        SceneObject* s = lines_manager_->linePool->GetObject();
        s->SetActive(true);
        s->transform().SetPosition(Vec3(0, 0, from));
        s->transform().SetLocalScale(Vec3(1, 1, (to - from) / 10));
        return s;
    }
    static void Away(SceneObject* s) { s->transform().SetPosition(Vec3(0, 0, 500)); }

    LevelManager* level_ = nullptr;
    SceneObject *tractor_ = nullptr, *tile_ = nullptr;
    PLANT_PlayerPlant* plant_ = nullptr;
    PLANT_LineManager* lines_manager_ = nullptr;
};

}  // namespace

// Strips are laid end to end along the tile from its origin, each 2 to 10 units long, with at
// least lineOffset of grass between them; resetting gives every strip back before laying anew.
TEST_F(PlantGround, StripsLieInOrderWithGrassBetween) {
    Build();
    Frames(1);
    ObjectPooling& pool = *lines_manager_->linePool;
    for (int generation = 0; generation < 300; ++generation) {
        lines_manager_->ResetTile();
        float end = -PLANT_LineManager::lineOffset;
        for (const auto& strip : lines_manager_->lines) {
            const Vec3 at = strip->transform().localPosition();
            const float s = strip->transform().localScale().z;
            ASSERT_EQ(at.x, 0);
            ASSERT_EQ(at.y, 0);
            ASSERT_GE(s, 0.2f);
            ASSERT_LE(s, 1.0f);
            ASSERT_GE(at.z, end + PLANT_LineManager::lineOffset - 1e-4f) << generation;
            ASSERT_LT(at.z, PLANT_LineManager::tileLenght);
            end = at.z + s * PLANT_LineManager::maxLineLenght;
        }
        EXPECT_EQ(lines_manager_->lastLinePos.x, 0);
        int inUse = 0;
        for (const auto& h : pool.Objects()) inUse += h->activeSelf() ? 1 : 0;
        ASSERT_EQ(inUse, static_cast<int>(lines_manager_->lines.size()));
    }
    // A pool of one strip: the rest are gaps, and the generation ends.
    Runtime::Reset();
    Build(1);
    Frames(1);
    for (int generation = 0; generation < 50; ++generation) {
        lines_manager_->ResetTile();
        ASSERT_LE(lines_manager_->lines.size(), 1u);
    }
    EXPECT_TRUE(lines_.empty());
}

TEST_F(PlantGround, TwoOverlappingStripsAreTrackedAThirdIsNot) {
    Build();
    Frames(1);
    SceneObject* a = LayStrip(-2, 2);
    Frames(3);
    EXPECT_TRUE(plant_->playerOverField);
    SceneObject* b = LayStrip(-1, 5);
    Frames(3);
    Away(a);
    Frames(3);
    EXPECT_TRUE(plant_->playerOverField);  // still over b
    Away(b);
    Frames(3);
    EXPECT_FALSE(plant_->playerOverField);
    // Three at once: leaving two of them clears the flag although the third is still there.
    SceneObject* c = LayStrip(-2, 2);
    Frames(3);
    b->transform().SetPosition(Vec3(0, 0, -1));
    a->transform().SetPosition(Vec3(0, 0, -1.5f));
    Frames(3);
    Away(a);
    Away(b);
    Frames(3);
    EXPECT_FALSE(plant_->playerOverField);
    EXPECT_TRUE(c->activeSelf());
    EXPECT_EQ(plant_->tileRef.get(), tile_);
}

TEST_F(PlantGround, HoldingDropsAtMostOnePerTenthOfASecondAndAnEmptyPoolSpendsNothing) {
    Build();
    Frames(1);
    Start();
    LayStrip(-5, 5);
    Frames(3);
    ASSERT_TRUE(plant_->playerOverField);
    HoldDetector::OnHoldStarted.Raise();
    RunSeconds(1);
    HoldDetector::OnHoldRealeased.Raise();
    const int spent = 30 - level_->currentPlayerAmmo();
    EXPECT_LE(spent, 10);
    EXPECT_GE(spent, 8);
    EXPECT_FLOAT_EQ(level_->currentPlayerPoints(), static_cast<float>(spent));
    EXPECT_EQ(tile_->GetComponent<PLANT_LineManager>()->flowers.size(), static_cast<size_t>(spent));
    RunSeconds(0.5f);
    EXPECT_EQ(30 - level_->currentPlayerAmmo(), spent);  // released: no more drops
    // Every vegetable in use: holding drops nothing and spends nothing.
    while (SceneObject* v = plant_->plantPool->GetObject()) v->SetActive(true);
    HoldDetector::OnHoldStarted.Raise();
    RunSeconds(0.5f);
    HoldDetector::OnHoldRealeased.Raise();
    EXPECT_EQ(30 - level_->currentPlayerAmmo(), spent);
    EXPECT_TRUE(lines_.empty());
}

TEST_F(PlantGround, TheDropThatWinsWithTheLastSeedWins) {
    Build(8, /*ammo=*/0, /*objective=*/1);
    Frames(1);
    Start();
    LayStrip(-5, 5);
    Frames(3);
    HoldDetector::OnHoldStarted.Raise();
    Frames(10);
    EXPECT_TRUE(level_->IsLevelFinished());
    EXPECT_FLOAT_EQ(level_->currentPlayerPoints(), 1);
    EXPECT_EQ(level_->currentPlayerAmmo(), 0);  // not run out: the level stays won
}

TEST_F(PlantGround, TileResetGivesItsVegetablesBackToTheTractor) {
    Build();
    Frames(1);
    Start();
    HoldDetector::OnHoldStarted.Raise();
    RunSeconds(0.5f);
    HoldDetector::OnHoldRealeased.Raise();
    const size_t dropped = lines_manager_->flowers.size();
    ASSERT_GE(dropped, 3u);
    for (const auto& f : lines_manager_->flowers) {
        EXPECT_EQ(f->gameObject()->transform().parentObject(), tile_);
        EXPECT_NEAR(f->transform().localScale().y, 0.3f, 1e-5f);  // over grass: squashed
    }
    lines_manager_->ResetTile();
    EXPECT_TRUE(lines_manager_->flowers.empty());
    int inUse = 0;
    for (const auto& h : plant_->plantPool->Objects()) inUse += h->activeSelf() ? 1 : 0;
    EXPECT_EQ(inUse, 0);
}

// With colour-safe judgement a squashed (wasted) vegetable is drawn dark; growing on a strip gives
// it its own look back, and with the choice off a squash leaves it as it is.
TEST_F(PlantGround, WastedVegetablesTurnDarkWithColourSafeJudgement) {
    const std::string usual = DataFolder::Path();
    const auto dir = testing_support::FreshTestFolder("farmstead-plant");
    DataFolder::SetPath(dir.string());
    Prefs::SetInt(PlayerChoices::PrefKey(PlayerChoices::kColourSafe), 1);
    SceneObject* carrot = rt().CreateObject("Carrot");
    auto* look = carrot->AddComponent<MeshRenderer>();
    auto* flowers = carrot->AddComponent<PLANT_Flowers>();  // squashed as it is made
    const MaterialHandle dark = Materials::Find("PlantWastedColourSafe");
    ASSERT_TRUE(dark);
    EXPECT_EQ(look->sharedMaterial(), dark);
    flowers->Grow();
    EXPECT_TRUE(look->sharedMaterials().empty());
    Prefs::SetInt(PlayerChoices::PrefKey(PlayerChoices::kColourSafe), 0);
    flowers->Squash();
    EXPECT_TRUE(look->sharedMaterials().empty());
    DataFolder::SetPath(usual);
    std::filesystem::remove_all(dir);
}
