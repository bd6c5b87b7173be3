// Reduced motion on the farm and in a level, played as a player would with the choice stored
// before launch: the camera, the bobbing buttons and the praise and win texts stay put, no confetti
// shows, and the level ends as it does with the option off.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/farm_fixture.h"
#include "core/coins/coin_balance.h"
#include "core/level/level_manager.h"
#include "farm/objective_info_ui.h"
#include "farm/upgrade_vehicle_panel.h"
#include "platform/camera.h"
#include "platform/media/particle_system.h"
#include "platform/prefs.h"
#include "platform/ui/graphic.h"
#include "shared/player_choices.h"

using namespace platform;

namespace {

// Watches, every frame, the transforms of the main camera, of the farm's play buttons and upgrade
// pictures and of every text on screen: each is noted when first seen and flagged when it moves,
// turns or changes size after that.
class MotionProbe : public Component {
  public:
    std::map<std::string, int> moved;  // what moved, and in how many frames
    bool confettiShown = false;

  protected:
    void OnUpdate() override {
        if (Camera* cam = Camera::main()) Watch("camera", cam->gameObject());
        for (ObjectiveInfoUI* panel : Runtime::Get().FindComponents<ObjectiveInfoUI>())
            if (panel->playLevelButton) Watch("play button", panel->playLevelButton->gameObject());
        for (UpgradeVehiclePanel* p : Runtime::Get().FindComponents<UpgradeVehiclePanel>())
            if (p->upgradeImage) Watch("upgrade picture", p->upgradeImage->gameObject());
        for (Graphic* g : Graphic::all())
            if (auto* text = dynamic_cast<Text*>(g); text && !text->text.empty())
                Watch("text \"" + text->text + "\"", text->gameObject());
        for (ParticleSystem* ps : Runtime::Get().FindComponents<ParticleSystem>())
            if (ps->gameObject()->name == "Confetti" && ps->gameObject()->activeInHierarchy())
                confettiShown = true;
    }

  private:
    struct Pose {
        Vec3 position, scale;
        Quat rotation;
    };
    void Watch(const std::string& what, SceneObject* o) {
        const Transform& t = o->transform();
        const Pose now{t.localPosition(), t.localScale(), t.localRotation()};
        auto [it, fresh] = first_.emplace(o, now);
        if (fresh) return;
        const Pose& was = it->second;
        if (glm::length(now.position - was.position) > 1e-4f ||
            glm::length(now.scale - was.scale) > 1e-4f ||
            std::abs(glm::dot(now.rotation, was.rotation)) < 1 - 1e-6f)
            ++moved[what];
        it->second = now;
    }
    std::map<const SceneObject*, Pose> first_;
};

class ReducedMotion : public farm_test::FarmTest, public testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        FarmTest::SetUp();
        Prefs::SetInt(PlayerChoices::PrefKey(PlayerChoices::kReducedMotion), GetParam() ? 1 : 0);
        TutorialDone();
    }
    MotionProbe* Probe() {
        return Runtime::Get().CreateObject("MotionProbe")->AddComponent<MotionProbe>();
    }
};

// The cows bought on the farm, their milk level won with five good pours, back on the farm: the
// same points and coins either way; with reduced motion no praise or win text punches or
// turns, no confetti shows, the cameras stay, and the farm's play button and upgrade picture
// stand still.
TEST_P(ReducedMotion, NothingMovesForShowAndEveryOutcomeStays) {
    OpenFarm();
    Script(
        "tap Cows\nframes 2\ntap UnlockBuildingPanel/BuyButton\nwait 1.2\nexpect-scene "
        "SCE_Level2\n");
    MotionProbe* probe = Probe();
    Script("wait 1\ntap PlayButton\n");
    for (int pour = 0; pour < 5; ++pour) Script("wait 0.5\nhold 2.15\nwait 3\n");
    Script("wait 1\nexpect-active WinLevelPanel\n");
    LevelManager* level = LevelManager::Instance.get();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->currentPlayerPoints(), level->ObjectivePoints);
    std::vector<std::string> texts;
    for (auto& [what, frames] : probe->moved)
        if (what.rfind("text", 0) == 0) texts.push_back(what);
    if (GetParam()) {
        EXPECT_TRUE(probe->moved.empty()) << probe->moved.begin()->first << " moves";
        EXPECT_FALSE(probe->confettiShown);
    } else {
        // The same watch sees the punches and the confetti with the option off.
        EXPECT_FALSE(texts.empty());
        EXPECT_TRUE(probe->confettiShown);
    }
    Script("wait 1.6\ntap NoThanksButton\nwait 3\nexpect-scene SCE_Home\n");
    EXPECT_EQ(CoinManager::numCoins, 300 - 150 + 20);

    RunSeconds(1.0f);
    probe = Probe();
    RunSeconds(3.0f);
    if (GetParam()) {
        EXPECT_TRUE(probe->moved.empty()) << probe->moved.begin()->first << " moves";
    } else {
        EXPECT_GT(probe->moved["play button"], 0);
        EXPECT_GT(probe->moved["upgrade picture"], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Option, ReducedMotion, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "On" : "Off";
                         });

}  // namespace
