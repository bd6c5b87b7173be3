#include "content/home_vehicles.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/build_list.h"
#include "content/farm_look.h"
#include "content/home_kit.h"
#include "content/home_pictures.h"
#include "content/ui_look.h"
#include "core/coins/coin_balance.h"
#include "core/save/game_progress.h"
#include "farm/delivery_truck.h"
#include "farm/harvest_machine.h"
#include "farm/home_vehicle.h"
#include "farm/home_vehicle_ui.h"
#include "farm/upgrade_vehicle_panel.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/particle_system.h"
#include "platform/tween/tweens.h"
#include "shared/player_choices.h"
#include "shared/texts/texts.h"

namespace content::home {
namespace {

// World units per canvas unit of a vehicle's upgrade UI, and where it sits beside the vehicle.
constexpr float kUpgradeUIScale = 0.02f;
// In front of the vehicle (towards the camera, so lower on the screen), where the road's verge
// leaves room on every screen shape.
constexpr Vec3 kUpgradeUIOffset{0, 2.0f, -3.4f};

// The upgrade UI beside a vehicle (in front of it, so the vehicle itself stays in view): a world
// panel with UpgradePanel > (UpgradeImage, UpgradeButton > (CoinIcon, Price)).
void UpgradeUI(SceneObject* vehicle) {
    platform::Canvas* canvas =
        ui::MakeWorldCanvas("UpgradeUI", vehicle, Vec2(200, 220), kUpgradeUIScale, 1);
    canvas->transform().SetLocalPosition(kUpgradeUIOffset);
    canvas->gameObject()->AddComponent<HomeVehicleUI>();
    SceneObject* panelObject =
        ui::MakeRect(canvas, "UpgradePanel", {0, 0}, {1, 1}, {0, 0}, {0, 0})->gameObject();
    auto* panel = panelObject->AddComponent<UpgradeVehiclePanel>();
    Button* buy = ui::MakeButton(panelObject, "UpgradeButton", ui_look::GreenButton(), ui::kCenter,
                                 ui::kCenter, {0, -40}, {172, 124});
    panel->purchaseButton = buy;
    // The button's price: the panel's text; a coin before it says it is paid in coins.
    ui::MakeImage(buy, "CoinIcon", CashPicture(), ui::kLeft, ui::kLeft, {38, 0}, {54, 54})
        ->raycastTarget = false;
    panel->text = ui::MakeText(buy, "Price", texts::Number(50), ui::kCenter, ui::kCenter, {28, 0},
                               {110, 80}, 42);
    panel->text->bold = true;
    panel->text->raycastTarget = false;
    // The arrow rides on the button's corner like a badge. It bobs to the absolute local height
    // 5 and back, so it sits at 0 in a holder of its own and bobs a little.
    SceneObject* badge =
        ui::MakeRect(panelObject, "UpgradeBadge", ui::kCenter, ui::kCenter, {-84, 22}, {68, 68})
            ->gameObject();
    panel->upgradeImage = ui::MakeImage(badge, "UpgradeImage", UpgradeArrowPicture(), ui::kCenter,
                                        ui::kCenter, {0, 0}, {68, 68});
    panel->upgradeImage->raycastTarget = false;
}

// Shows a bought upgrade on the vehicle itself: the model takes the look of its new level (the
// harvest machine's; the truck swaps its own) and gives a short bounce. It also keeps the
// vehicle's upgrade UI at one size while the harvest machine grows with its level.
class UpgradeShow : public platform::Component {
  public:
    platform::Handle<HomeVehicle> vehicle;
    std::vector<MeshHandle> looks;  // per upgrade level; empty: the vehicle keeps its own mesh
    Vec3 uiOffset{0};               // where the upgrade UI sits from the vehicle, world units

  private:
    float shownScale_ = -1;
    int shownLook_ = -1;

  protected:
    void OnCreate() override {
        SubscribeUntilDisable(HomeVehicle::OnUpgrade, &UpgradeShow::Upgraded);
    }
    void OnStart() override { ShowLook(); }
    void OnUpdate() override {
        HomeVehicle* v = vehicle.get();
        if (!v) return;
        auto* ui = v->GetComponentInChildren<HomeVehicleUI>();
        if (!ui) return;
        const float s = v->transform().localScale().x;
        if (s != shownScale_ && s > 0) {
            shownScale_ = s;
            ui->transform().SetLocalScale(Vec3(kUpgradeUIScale / s));
            ui->transform().SetLocalPosition(uiOffset / s);
        }
        // The button is a call to action only while the upgrade can be bought now: the farm
        // tutorial has reached it (or is over) and the coins cover it. It stays pressable.
        auto* panel = ui->GetComponentInChildren<UpgradeVehiclePanel>();
        if (!panel || !panel->purchaseButton) return;
        const auto& tutorial = GameProgress::tutorialData;
        const bool allowed = !tutorial || tutorial->_isFinished || tutorial->_currentStep == 6;
        const int look =
            allowed && CoinManager::CanSubstractCoins(panel->GetUpgradePrice()) ? 1 : 0;
        if (look == shownLook_) return;
        shownLook_ = look;
        Button* buy = panel->purchaseButton.get();
        auto* coin = buy->transform().childCount() > 0
                         ? buy->transform().GetChildObject(0)->GetComponent<Image>()
                         : nullptr;
        ShowPriceLook(buy->GetComponent<Image>(), panel->text.get(), coin, look == 1);
    }

  private:
    void ShowLook() {
        HomeVehicle* v = vehicle.get();
        if (!v || looks.empty() || !v->vehicleMesh) return;
        const int level = std::clamp(v->GetUpgradeLevel(), 0, static_cast<int>(looks.size()) - 1);
        if (auto* r = v->vehicleMesh->GetComponent<platform::MeshRenderer>())
            r->SetMesh(looks[level]);
    }
    void Upgraded(std::string name) {
        HomeVehicle* v = vehicle.get();
        if (!v || name != v->GetNameID() || !v->vehicleMesh) return;
        ShowLook();
        if (PlayerChoices::ReducedMotion()) return;  // the new look shows without the bounce
        SceneObject* model = v->vehicleMesh.get();
        platform::tween::KillTweens(model, true);
        const Vec3 at = model->transform().localPosition();
        platform::tween::LocalJump(model, at, 0.8f, 1, 0.45f).SetLink(this);
        platform::tween::PunchScale(model, Vec3(0.25f), 0.5f, 6, 0.6f).SetLink(this);
    }
};

}  // namespace

void Vehicles(SceneObject* farm) {
    Runtime& rt = Runtime::Get();
    // The delivery truck: three looks, dust at three heights, a route out of the farm.
    SceneObject* truck = rt.CreateObject(kDeliveryTruck, farm);
    truck->transform().SetPosition(Vec3(3, 0.79f, -8));
    auto* t = truck->AddComponent<DeliveryTruck>();
    t->Upgrades = {MeshOf("TruckLook0", look::Truck(0, 0.79f)),
                   MeshOf("TruckLook1", look::Truck(1, 0.79f)),
                   MeshOf("TruckLook2", look::Truck(2, 0.79f))};
    t->vehicleMesh =
        Model(truck, "Model", t->Upgrades[0], MaterialOf("FarmTruck", Vec4(1)), Vec3(0, 0, 0));
    SceneObject* dust = rt.CreateObject("Dust", truck);
    auto* dustSystem = dust->AddComponent<platform::ParticleSystem>();
    dustSystem->main.playOnAwake = false;
    dustSystem->main.startColor = platform::MinMaxColor(Vec4(0.7f, 0.6f, 0.45f, 0.7f));
    t->dustParticles = dustSystem;
    for (int i = 0; i < 3; ++i) {
        SceneObject* p = rt.CreateObject("DustPos" + std::to_string(i), truck);
        p->transform().SetLocalPosition(Vec3(0, -0.3f - 0.1f * static_cast<float>(i), -1.2f));
        t->dustParticlesPos.push_back(p);
    }
    SceneObject* route = rt.CreateObject("TruckRoute", farm);
    const Vec3 points[] = {{3, 0.79f, -10}, {6, 0.79f, -12}, {12, 0.79f, -12}};
    for (int i = 0; i < 3; ++i)
        rt.CreateObject("RoutePoint" + std::to_string(i), route)
            ->transform()
            .SetPosition(points[i]);
    t->animTransforms = route;
    t->vehicleFeedback.pos = truck;
    t->vehicleFeedback.VehicleUpgradeParticles = {Sparkles("TruckSparkles", Vec4(1))};
    UpgradeUI(truck);
    auto* truckShow = truck->AddComponent<UpgradeShow>();
    truckShow->vehicle = t;
    truckShow->uiOffset = kUpgradeUIOffset;

    // The harvest machine: five sizes.
    SceneObject* harvester = rt.CreateObject("HarvestMachine", farm);
    harvester->transform().SetPosition(Vec3(-3, 0, -8));
    auto* h = harvester->AddComponent<HarvestMachine>();
    auto* show = harvester->AddComponent<UpgradeShow>();
    show->vehicle = h;
    show->uiOffset = kUpgradeUIOffset;
    for (int level = 0; level < h->maxUpgrades; ++level)
        show->looks.push_back(MeshOf("Harvester" + std::to_string(level), look::Harvester(level)));
    h->vehicleMesh =
        Model(harvester, "Model", show->looks[0], MaterialOf("FarmHarvester", Vec4(1)), Vec3(0));
    h->vehicleFeedback.pos = harvester;
    h->vehicleFeedback.VehicleUpgradeParticles = {Sparkles("HarvesterSparkles", Vec4(1))};
    UpgradeUI(harvester);
}

}  // namespace content::home
