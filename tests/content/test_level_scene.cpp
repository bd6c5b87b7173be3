/*
 * Builds a small playable level from a shared configuration and keeps hold of what it built.
 * `Register` only hands `Build` to the runtime; each load of the scene then reads `config()`,
 * creates the camera, level manager, optional timer and buttons, and stores the level UI and timer
 * for `ui()` and `timer()`. A test therefore sets the configuration before loading and asks for
 * the results afterwards. The buttons reach the level through `LevelManager::Instance`, as a
 * mini-game would.
 */
#include "test_level_scene.h"

#include "core/level/level_manager.h"
#include "core/level/timer.h"
#include "core/level/ui_manager.h"
#include "platform/camera.h"
#include "platform/runtime.h"
#include "platform/ui/ui_builders.h"

namespace test_level {
namespace {
using namespace platform;

// The trivial mini-game: every press of its button is a point.
class TapScorer : public Component {
  public:
    // The manager is looked up at every press, and without one the press does nothing.
    void Score() {
        if (LevelManager* level = LevelManager::Instance.get()) level->UpdatePlayerPoints();
    }
};

// A mini-game with health and ammunition: one button hurts, the other shoots.
class HealthAmmoPlayer : public Component {
  public:
    void Hurt() {
        if (LevelManager* level = LevelManager::Instance.get()) level->LooseHealth();
    }
    void Shoot() {
        if (LevelManager* level = LevelManager::Instance.get()) level->ReduceAmmo();
    }
};

// These outlive a load and are overwritten by the next one.
content::LevelUI lastUI;
Handle<Timer> lastTimer;

void Build() {
    // Read during the load only: a later change to the configuration takes effect at the next
    // load.
    const Config& c = config();
    Runtime& rt = Runtime::Get();
    SceneObject* cam = rt.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    cam->transform().SetPosition(Vec3(0, 0, -10));
    SceneObject* spawn = rt.CreateObject("SpawnPoint");

    auto* level = rt.CreateObject("LevelManager")->AddComponent<LevelManager>();
    level->spawnPoint = spawn;
    level->ObjectivePoints = c.objectivePoints;
    level->playerHasHealth = c.playerHasHealth;
    level->maxPlayerHealth = c.maxPlayerHealth;
    level->maxAmmo = c.maxAmmo;
    level->hasTimer = c.hasTimer;
    // Cleared first, so a load without a timer doesn't hand out the timer of the scene before.
    lastTimer = nullptr;
    if (c.hasTimer) {
        auto* timer = level->gameObject()->AddComponent<Timer>();
        timer->timerTime = c.timerSeconds;
        lastTimer = timer;
    }

    Canvas* controls = ui::MakeCanvas("TestControls", 0);
    auto* scorer = controls->gameObject()->AddComponent<TapScorer>();
    auto* player = controls->gameObject()->AddComponent<HealthAmmoPlayer>();
    // The three buttons stand at a quarter, half and three quarters of the width, so they stay
    // apart while a quarter of the canvas is wider than 200.
    ui::MakeButton(controls, "ScoreButton", Picture{}, {0.25f, 0.5f}, {0.25f, 0.5f}, {0, 0},
                   {200, 200}, "Score")
        ->onClick.Subscribe(scorer, &TapScorer::Score);
    ui::MakeButton(controls, "HurtButton", Picture{}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                   {200, 200}, "Hurt")
        ->onClick.Subscribe(player, &HealthAmmoPlayer::Hurt);
    ui::MakeButton(controls, "ShootButton", Picture{}, {0.75f, 0.5f}, {0.75f, 0.5f}, {0, 0},
                   {200, 200}, "Shoot")
        ->onClick.Subscribe(player, &HealthAmmoPlayer::Shoot);

    lastUI = content::BuildLevelUI(c.ui);
}
}  // namespace

// Created with the struct's defaults at the first call and kept for the whole process, so values
// set by one test stay until they are set again.
Config& config() {
    static Config c;
    return c;
}

content::LevelUI& ui() {
    return lastUI;
}

// Null before the first load and whenever the last load had `hasTimer` off.
Timer* timer() {
    return lastTimer.get();
}

void Register() {
    Runtime::Get().RegisterScene(kScene, Build);
}

}  // namespace test_level
