#include "content/home_buildings.h"

#include <algorithm>
#include <string>

#include "content/build_list.h"
#include "content/farm_look.h"
#include "content/home_pictures.h"
#include "content/ui_look.h"
#include "core/coins/coin_balance.h"
#include "farm/building_kinds.h"
#include "farm/gameplay_objective.h"
#include "farm/home_building.h"
#include "farm/home_ui_manager.h"
#include "farm/objective_info_ui.h"
#include "farm/unlock_building_panel.h"
#include "platform/log.h"
#include "platform/media/mesh_renderer.h"
#include "platform/physics/collider.h"
#include "shared/texts/local_text.h"

namespace content::home {
namespace {

// Shows a building's model with its owned material once the player owns it and with the locked
// wash before, for the kinds whose own visuals leave the model as it is (the apple farm and the
// chicken field), so every plot for sale reads alike. It follows the building's ownership as the
// save, a purchase or a reset changes it.
class OwnershipTint : public platform::Component {
  public:
    platform::Handle<HomeBuilding> building;
    platform::Handle<platform::MeshRenderer> model;

  protected:
    void OnUpdate() override {
        HomeBuilding* b = building.get();
        platform::MeshRenderer* r = model.get();
        if (!b || !r) return;
        const int owned = b->GetIsUnlocked() ? 1 : 0;
        if (owned == shown_) return;
        shown_ = owned;
        r->SetMaterial(owned ? b->GetUnlockedMat() : b->GetLockedMat());
    }

  private:
    int shown_ = -1;
};

// The "coming soon" words on the chicken coop's board, a small world-space label in front of it.
void ComingSoonBoard(SceneObject* coop) {
    platform::Canvas* canvas =
        ui::MakeWorldCanvas("ComingSoonBoard", coop, Vec2(500, 90), 0.005f, 1);
    canvas->transform().SetLocalPosition(Vec3(0, 0.78f, -1.66f));
    Text* words =
        ui::MakeText(canvas, "Text", "", Vec2(0), Vec2(1), {0, 0}, {0, 0}, 56, ui_look::kRedDark);
    texts::Show(words, texts::TextId::FarmComingSoonBoard);
    words->bold = true;
    words->raycastTarget = false;
}

// The unowned building's sale tag on its objective panel: one call to action, a green button
// with the price, while the building can be bought now (the farm tutorial lets it be tapped and
// the coins cover it); otherwise the price quietly, on a translucent chip that leaves taps to
// the building; nothing for a building with nothing to play yet (its own board says so).
class SaleTag : public platform::Component {
  public:
    platform::Handle<HomeBuilding> building;
    platform::Handle<Image> face;
    platform::Handle<Text> price, name;
    platform::Handle<Image> coin;

  protected:
    void OnUpdate() override {
        HomeBuilding* b = building.get();
        Image* f = face.get();
        if (!b || !f) return;
        if (!home_) home_ = Runtime::Get().FindComponent<HomeUIManager>(true);
        if (!sale_) sale_ = Runtime::Get().FindComponent<UnlockBuildingPanel>(true);
        const int cost = sale_ ? sale_->buildingPrice : 0;
        GameplayObjective* objective = b->GetObjective();
        int state = kQuiet;
        if (!objective || objective->GetLevelSceneByProgress() < 0)
            state = kNone;
        else if (home_ && home_->AcceptsTapOn(b) && CoinManager::CanSubstractCoins(cost))
            state = kBuy;
        if (state == shown_ && cost == shownCost_) return;
        shown_ = state;
        shownCost_ = cost;
        const bool buy = state == kBuy;
        const float alpha = state == kNone ? 0.0f : 1.0f;
        f->raycastTarget = buy;
        if (auto* button = f->GetComponent<Button>()) button->interactable = buy;
        texts::ShowNumber(price.get(), cost);
        ShowPriceLook(f, price.get(), coin.get(), buy, alpha);
        if (Text* t = name.get()) t->color = Vec4(1, 1, 1, alpha);
    }

  private:
    enum { kNone, kBuy, kQuiet };
    int shown_ = -1, shownCost_ = -1;
    platform::Handle<HomeUIManager> home_;
    platform::Handle<UnlockBuildingPanel> sale_;
};

// The panel above a building, kept small so that neighbours' panels stay apart at the farm's
// default zoom: the play button on top, the level under it and, while a run is under way, a
// slim progress bar. Children in order: LevelText, PlayLevelButton (first child the action
// image, whose first child is the lock overlay), UnlockBuildingButton, ProgressGroup.
ObjectiveInfoUI* ObjectivePanel(SceneObject* building, HomeBuilding* owner, int rewardCoins) {
    platform::Canvas* canvas =
        ui::MakeWorldCanvas("ObjectivePanel", building, Vec2(300, 200), 0.02f, 1);
    canvas->transform().SetLocalPosition(Vec3(0, 3.0f, 0));
    auto* panel = canvas->gameObject()->AddComponent<ObjectiveInfoUI>();
    panel->cashAmountToCollect = rewardCoins;
    panel->cashSprite = CashPicture();

    Text* level = ui::MakeText(canvas, "LevelText", "", ui::kCenter, ui::kCenter, {0, -46},
                               {240, 40}, 32, Vec4(1), platform::TextAlignment::MiddleCenter);
    texts::Show(level, texts::TextId::LevelNumber, {texts::NumberArg("n", 1)});
    level->raycastTarget = false;
    level->bold = true;
    Button* play = ui::MakeButton(canvas, "PlayLevelButton", RoundedPanel("FarmButton", Vec4(1)),
                                  ui::kCenter, ui::kCenter, {0, 40}, {126, 126});
    Image* action =
        ui::MakeImage(play, "ActionImage", Picture{}, ui::kCenter, ui::kCenter, {0, 0}, {104, 104});
    action->raycastTarget = false;
    Image* lock =
        ui::MakeImage(action, "Lock", LockPicture(), ui::kCenter, ui::kCenter, {0, 0}, {68, 68});
    lock->raycastTarget = false;

    // The sale tag: the price with a coin, the building's name under it.
    Button* unlock = ui::MakeButton(canvas, "UnlockBuildingButton", ui_look::GreenButton(),
                                    ui::kCenter, ui::kCenter, {0, 30}, {210, 124});
    Image* coin =
        ui::MakeImage(unlock, "CoinIcon", CashPicture(), ui::kLeft, ui::kLeft, {44, 0}, {58, 58});
    coin->raycastTarget = false;
    Text* price = ui::MakeText(unlock, "Price", "", ui::kCenter, ui::kCenter, {30, 0}, {120, 70},
                               44, Vec4(1));
    price->bold = true;
    price->raycastTarget = false;
    Text* name = ui::MakeText(unlock, "Name", "", ui::kCenter, ui::kCenter, {0, -86}, {280, 40}, 28,
                              Vec4(1));
    texts::ShowKey(name, owner->playerName.empty() ? owner->GetNameID() : owner->playerName);
    name->bold = true;
    name->raycastTarget = false;
    auto* tag = unlock->gameObject()->AddComponent<SaleTag>();
    tag->building = owner;
    tag->face = unlock->GetComponent<Image>();
    tag->price = price;
    tag->name = name;
    tag->coin = coin;

    SceneObject* group =
        ui::MakeRect(canvas, "ProgressGroup", ui::kCenter, ui::kCenter, {0, -80}, {170, 16})
            ->gameObject();
    ui::SliderLook look;
    look.background = PillPicture("FarmBarBack", Vec4(0.1f, 0.1f, 0.08f, 0.45f));
    look.fill = PillPicture("FarmBarFill", Vec4(0.45f, 0.88f, 0.32f, 1));
    ui::MakeSlider(group, "ProgressBar", {0, 0}, {1, 1}, {0, 0}, {0, 0},
                   platform::SliderDirection::LeftToRight, look)
        ->interactable = false;
    panel->playLevelButton = play;
    panel->UnlockBuildingButton = unlock;
    return panel;
}

// The picture of level `scene` on the farm: its row's badge.
Picture LevelPicture(int scene) {
    const LevelRow* level = FindLevel(scene);
    if (!level) return {};
    return BadgePicture(*level->badge, "FarmLevel" + std::to_string(scene));
}

template <class Objective>
GameplayObjective* AddObjectiveOf(SceneObject* building) {
    return building->AddComponent<Objective>();
}

void SetUpObjective(GameplayObjective* o, const BuildingRow& row) {
    const BuildingRun run = RunOf(row);
    o->nameID = row.objective;
    o->levelScenes = run.levelScenes;
    o->deliveryLevelPosition = run.deliveryPosition;
    // A placeholder level shows no picture: the building is "coming soon" until it has a level.
    for (int i = 0; i < run.length; ++i)
        o->levelsSprites.push_back(run.levelScenes.empty() ? Picture{}
                                                           : LevelPicture(run.levelScenes[i]));
    o->Icon = BadgePicture(*row.icon, std::string("FarmIcon") + row.objective);
    o->SpriteFill = RoundedPanel(std::string("FarmFill") + row.objective, row.color);
}

// Plots: `count` children of a "Plots" object, in a row; plot i has mesh `mesh(i)`.
template <class MeshFor>
SceneObject* Plots(SceneObject* building, int count, MeshFor mesh, MaterialHandle material) {
    SceneObject* plots = Runtime::Get().CreateObject("Plots", building);
    for (int i = 0; i < count; ++i)
        Model(plots, "Plot" + std::to_string(i), mesh(i), material,
              Vec3(-1.2f + 1.2f * static_cast<float>(i), 0.0f, -0.3f));
    return plots;
}

void Feedback(HomeBuilding* b, SceneObject* building) {
    SceneObject* anchor = Runtime::Get().CreateObject("FX", building);
    anchor->transform().SetLocalPosition(Vec3(0, 1, 0));
    HomeBuildingFeedback& fx = b->homeBuildingFeedback;
    fx.pos = anchor;
    fx.buildingUnlockedParticles = {Sparkles("UnlockSparkles", Vec4(1, 0.9f, 0.3f, 1))};
    fx.buildingUpgradeParticles = {Sparkles("GrowSparkles", Vec4(0.5f, 1, 0.4f, 1))};
    fx.levelUnlockedParticles = {Sparkles("LevelSparkles", Vec4(0.4f, 0.8f, 1, 1))};
    fx.cashCollectedParticles = {Sparkles("CashSparkles", Vec4(1, 0.8f, 0.2f, 1))};
}

// --- The kinds: each adds its component and its models -----------------------------------

// Models carry their own colours: owned buildings are drawn untinted, the locked material
// washes a building grey until it is bought.

HomeBuilding* DressWheatField(SceneObject* o, const BuildingStock& stock) {
    auto* k = o->AddComponent<WheatField>();
    Model(o, "Field", MeshOf("FarmWheatField", look::WheatFieldBase()), stock.owned, Vec3(0));
    k->wheatFields = Plots(
        o, 3, [&](int) { return stock.wheatPlot; }, stock.owned);
    return k;
}

HomeBuilding* DressVegetablesFields(SceneObject* o, const BuildingStock& stock) {
    auto* k = o->AddComponent<VegetablesFields>();
    Model(o, "Field", MeshOf("FarmVegetableField", look::VegetablesBase()), stock.owned, Vec3(0));
    k->vegetableFields = Plots(
        o, 3, [&](int i) { return stock.vegetablePlots[i]; }, stock.owned);
    k->carrotsField = k->vegetableFields->transform().GetChildObject(0);
    k->radishField = k->vegetableFields->transform().GetChildObject(1);
    k->lettucesField = k->vegetableFields->transform().GetChildObject(2);
    return k;
}

HomeBuilding* DressCows(SceneObject* o, const BuildingStock& stock) {
    auto* k = o->AddComponent<Cows>();
    k->Ground = Model(o, "Ground", MeshOf("FarmPasture", look::PastureGround()), stock.locked,
                      Vec3(0, 0.02f, 0));
    k->CowsField = Model(o, "CowsField", MeshOf("FarmCows", look::CowsPasture()), stock.locked,
                         Vec3(0, 0.03f, 0));
    k->GroundMat = MaterialOf("FarmGrass", Vec4(0.35f, 0.7f, 0.3f, 1));
    return k;
}

HomeBuilding* DressCheeseFactory(SceneObject* o, const BuildingStock& stock) {
    auto* k = o->AddComponent<CheeseFactory>();
    Model(o, "Factory", MeshOf("FarmDairy", look::Dairy()), stock.locked, Vec3(0));
    return k;
}

// A model that shows the building's ownership by its material (see OwnershipTint).
SceneObject* TintedModel(SceneObject* o, HomeBuilding* b, const char* name, MeshHandle mesh,
                         const BuildingStock& stock) {
    SceneObject* model = Model(o, name, mesh, stock.owned, Vec3(0));
    auto* tint = model->AddComponent<OwnershipTint>();
    tint->building = b;
    tint->model = model->GetComponent<platform::MeshRenderer>();
    return model;
}

HomeBuilding* DressAppleFarm(SceneObject* o, const BuildingStock& stock) {
    HomeBuilding* b = o->AddComponent<AppleFarm>();
    TintedModel(o, b, "Orchard", MeshOf("FarmOrchard", look::Orchard()), stock);
    return b;
}

HomeBuilding* DressChickenField(SceneObject* o, const BuildingStock& stock) {
    HomeBuilding* b = o->AddComponent<ChickenField>();
    ComingSoonBoard(TintedModel(o, b, "Coop", MeshOf("FarmCoop", look::ChickenCoop()), stock));
    return b;
}

// One row per building, in the order they are made. The player name is the key of the name in the
// text table.
// clang-format off
const BuildingRow kBuildingRows[] = {
    // name, player name, objective, icon, delivers, owned, reward coins, position, fill colour,
    // kind and models, objective kind
    {"WheatField", "building.wheat_field", "Wheat", &kWheatBadge, true, true, 100,
     {-6, 0, -2}, {0.95f, 0.8f, 0.3f, 1}, DressWheatField, AddObjectiveOf<Wheat>},
    {"VegetablesFields", "building.vegetable_fields", "Vegetables", &kCarrotBadge, true, false, 100,
     {0, 0, -2}, {0.4f, 0.75f, 0.3f, 1}, DressVegetablesFields, AddObjectiveOf<Vegetables>},
    {"Cows", "building.cow_pasture", "Milk", &kMilkBadge, true, false, 120,
     {6, 0, -2}, {0.95f, 0.95f, 1, 1}, DressCows, AddObjectiveOf<Milk>},
    {"CheeseFactory", "building.cheese_factory", "Cheese", &kCheeseBadge, true, false, 150,
     {-6, 0, 5}, {1, 0.85f, 0.35f, 1}, DressCheeseFactory, AddObjectiveOf<Cheese>},
    {"AppleFarm", "building.apple_orchard", "Apples", &kAppleBadge, false, false, 80,
     {0, 0, 5}, {0.85f, 0.25f, 0.2f, 1}, DressAppleFarm, AddObjectiveOf<Apples>},
    {"ChickenField", "building.chicken_coop", "Chickens", &kEggBadge, true, false, 0,
     {6, 0, 5}, {0.9f, 0.9f, 0.7f, 1}, DressChickenField, AddObjectiveOf<Chickens>},
};
// clang-format on

}  // namespace

std::span<const BuildingRow> BuildingRows() {
    return kBuildingRows;
}

BuildingRun RunOf(const BuildingRow& row) {
    BuildingRun run;
    for (const LevelRow& level : Levels())
        if (std::string_view(level.playedAt) == row.name) run.levelScenes.push_back(level.number);
    // A placeholder stands for the level a building has not got yet.
    const int own = std::max(1, static_cast<int>(run.levelScenes.size()));
    run.deliveryPosition = row.delivers ? own : 0;
    if (run.levelScenes.empty()) {
        run.length = own;
        return run;
    }
    if (row.delivers)
        for (const LevelRow& level : Levels())
            if (std::string_view(level.playedAt) == kDeliveryTruck)
                run.levelScenes.push_back(level.number);
    run.length = static_cast<int>(run.levelScenes.size());
    return run;
}

void Buildings(SceneObject* farm) {
    Runtime& rt = Runtime::Get();
    BuildingStock stock;
    stock.wheatPlot = MeshOf("FarmWheatPlot", look::WheatPlot());
    stock.vegetablePlots[0] = MeshOf("FarmCarrotPlot", look::VegetablePlot(0));
    stock.vegetablePlots[1] = MeshOf("FarmRadishPlot", look::VegetablePlot(1));
    stock.vegetablePlots[2] = MeshOf("FarmLettucePlot", look::VegetablePlot(2));
    stock.locked = MaterialOf("FarmLocked", Vec4(0.62f, 0.62f, 0.64f, 1));

    for (const BuildingRow& row : kBuildingRows) {
        SceneObject* o = rt.CreateObject(row.name, farm);
        o->transform().SetPosition(row.position);
        o->AddComponent<platform::BoxCollider>()->size = Vec3(4, 2, 4);
        stock.owned = MaterialOf(std::string("Farm") + row.name, Vec4(1));
        HomeBuilding* b = row.dress(o, stock);
        SetUpObjective(row.addObjective(o), row);
        b->isUnlocked = row.owned;
        b->playerName = row.playerName;
        b->picture = BuildingPicture(row.name);
        b->UnlockedMat = stock.owned;
        b->LockedMat = stock.locked;
        Feedback(b, o);
        ObjectivePanel(o, b, row.rewardCoins);
    }
}

}  // namespace content::home
