#include <string>

#include "content/scenes.h"
#include "core/save/game_progress.h"
#include "platform/camera.h"
#include "platform/physics/collider.h"
#include "platform/ui/ui_builders.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace content {
namespace {
using platform::Runtime;
using platform::SceneObject;
using platform::Vec3;

SceneObject* MainCamera(const Vec3& position, const Vec3& euler) {
    SceneObject* cam = Runtime::Get().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<platform::Camera>();
    cam->transform().SetPosition(position);
    cam->transform().SetEulerAngles(euler);
    return cam;
}

// Stands in for the farm manager until the farm lands: builds fresh progress records from the
// farm's buildings when none were loaded, and saves when the app is paused, resumed or quits.
class StandInFarmKeeper : public platform::Component {
  protected:
    void OnCreate() override {
        if (GameProgress::buildingsData) return;
        struct Row {
            const char* building;
            const char* objective;
            int totalLevels;
            int deliveryPos;
            bool owned;
        };
        const Row rows[] = {
            {"WheatField", "Wheat", 2, 1, true},  {"VegetablesFields", "Vegetables", 2, 1, false},
            {"Cows", "Milk", 2, 1, false},        {"CheeseFactory", "Cheese", 2, 1, false},
            {"AppleFarm", "Apples", 1, 0, false}, {"ChickenField", "Chickens", 0, 1, false}};
        auto buildings = std::make_shared<HomeBuildingList>();
        for (const Row& r : rows) {
            auto objectives = std::make_shared<GameplayObjectiveList>();
            objectives->Add(std::make_shared<GameplayObjectiveData>(
                r.objective, 0, 0, r.totalLevels, 0, false, r.deliveryPos));
            buildings->Add(std::make_shared<HomeBuildingData>(r.building, r.owned, objectives));
        }
        auto vehicles = std::make_shared<HomeVehicleList>();
        vehicles->Add(std::make_shared<HomeVehicleData>("DeliveryTruck", 0));
        vehicles->Add(std::make_shared<HomeVehicleData>("HarvestMachine", 0));
        GameProgress::LoadBuildingsAndVehiclesData(buildings, vehicles);
    }
    void OnAppPause(bool) override { GameProgress::SaveData(); }
    void OnAppQuit() override { GameProgress::SaveData(); }
};

// Says which scene is up, once it has started.
class SceneGreeter : public platform::Component {
  public:
    std::string text;

  protected:
    void OnStart() override { platform::Log::Info(text); }
};
}  // namespace

void BuildHomeScene() {
    MainCamera(Vec3(0, 18, -14), Vec3(50, 0, 0));
    Runtime& rt = Runtime::Get();
    SceneObject* farm = rt.CreateObject("Farm");
    const char* buildings[] = {"WheatField",    "VegetablesFields", "Cows",
                               "CheeseFactory", "AppleFarm",        "ChickenField"};
    for (int i = 0; i < 6; ++i) {
        SceneObject* b = rt.CreateObject(buildings[i], farm);
        b->transform().SetPosition(Vec3(-6.0f + 6.0f * (i % 3), 0, -3.0f + 6.0f * (i / 3)));
        b->AddComponent<platform::BoxCollider>()->size = Vec3(4, 2, 4);
    }
    platform::Canvas* hud = platform::ui::MakeCanvas("HUD");
    platform::ui::MakeText(hud, "Title", "Farmstead", platform::ui::kTop, platform::ui::kTop,
                           {0, -120}, {900, 120}, 72);
    rt.CreateObject("Greeter")->AddComponent<SceneGreeter>()->text = "farm: ready";
    rt.CreateObject("FarmKeeper")->AddComponent<StandInFarmKeeper>();
}

void BuildLevelScene(int n) {
    MainCamera(Vec3(0, 10, -10), Vec3(45, 0, 0));
    Runtime::Get().CreateObject("Greeter")->AddComponent<SceneGreeter>()->text =
        "level " + std::to_string(n) + ": ready";
}

}  // namespace content
