// Stand-ins for the level scenes whose mini-game has not landed yet: the shared level UI over a
// trivial mini-game of two buttons, `StandInWinButton` (the one point the level needs) and
// `StandInLoseButton` (the level's one heart), so a level can be won or lost through the level
// manager and the loop from the farm into a level and back runs end to end.
#include <string>

#include "content/content_kit.h"
#include "content/level_ui.h"
#include "content/scenes.h"
#include "content/sound_set.h"
#include "core/level/level_manager.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/ui/ui_builders.h"

namespace content {
namespace {

SceneObject* MainCamera(const Vec3& position, const Vec3& euler) {
    SceneObject* cam = Runtime::Get().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<platform::Camera>();
    cam->transform().SetPosition(position);
    cam->transform().SetEulerAngles(euler);
    return cam;
}

// Says which scene is up, once it has started.
class SceneGreeter : public platform::Component {
  public:
    std::string text;

  protected:
    void OnStart() override { platform::Log::Info(text); }
};

// The stand-in mini-game: one button scores, the other takes the level's heart.
class StandInPlayer : public platform::Component {
  public:
    void Win() {
        if (LevelManager* level = LevelManager::Instance.get()) level->UpdatePlayerPoints();
    }
    void Lose() {
        if (LevelManager* level = LevelManager::Instance.get()) level->LooseHealth();
    }
};
}  // namespace

void BuildStandInLevelScene(int n) {
    Runtime& rt = Runtime::Get();
    MainCamera(Vec3(0, 10, -10), Vec3(45, 0, 0));
    rt.CreateObject("Greeter")->AddComponent<SceneGreeter>()->text =
        "level " + std::to_string(n) + ": ready";
    SceneObject* spawn = rt.CreateObject("SpawnPoint");
    auto* level = rt.CreateObject("LevelManager")->AddComponent<LevelManager>();
    level->spawnPoint = spawn;
    level->ObjectivePoints = 1;
    level->playerHasHealth = true;
    level->maxPlayerHealth = 1;

    platform::Canvas* controls = ui::MakeCanvas("StandInControls", 0);
    auto* player = controls->gameObject()->AddComponent<StandInPlayer>();
    ui::MakeButton(controls, "StandInWinButton", platform::Picture{}, {0.3f, 0.6f}, {0.3f, 0.6f},
                   {0, 0}, {300, 200}, "Win")
        ->onClick.Subscribe(player, &StandInPlayer::Win);
    ui::MakeButton(controls, "StandInLoseButton", platform::Picture{}, {0.7f, 0.6f}, {0.7f, 0.6f},
                   {0, 0}, {300, 200}, "Lose")
        ->onClick.Subscribe(player, &StandInPlayer::Lose);
    BuildLevelUI();
    // The director of the mini-game the stand-in stands for.
    switch (n) {
        case 1:
            AddSceneAudio<DeliveryAudio>();
            break;
        case 3:
            AddSceneAudio<MixTheCheese>();
            break;
        case 4:
            AddSceneAudio<HarvestAudio>();
            break;
        case 5:
            AddSceneAudio<PlantAudio>();
            break;
        case 6:
            AddSceneAudio<ScarecrowAudio>();
            break;
        default:
            AddSceneAudio<FillTheMilkAudio>();
            break;
    }
}

}  // namespace content
