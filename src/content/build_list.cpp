#include "content/build_list.h"

#include <iterator>

#include "audio/scene_audio.h"
#include "content/scenes.h"
#include "content/sound_set.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace content {

// The level scenes' builders, each defined in its scene file (content/<name>_scene.cpp); the
// table below is their only caller.
void BuildDeliveryScene();
void BuildFillTheMilkScene();
void BuildMixTheCheeseScene();
void BuildHarvestScene();
void BuildPlantScene();
void BuildScarecrowScene();

namespace {

// A row's audio: the scene's director on its own root object, made after the rest of the scene.
template <class Director>
void Audio() {
    AddSceneAudio<Director>();
}

// One row per level scene, numbered from 1 in order. Add a level as one row at the end.
constexpr LevelRow kLevelTable[] = {
    {1, "Delivery", BuildDeliveryScene, Audio<DeliveryAudio>, DeliveryHint, &kParcelBadge,
     kDeliveryTruck, "level1-delivery", "level1-delivery-lose"},
    {2, "Fill the Milk", BuildFillTheMilkScene, Audio<FillTheMilkAudio>, MilkHint, &kMilkBadge,
     "Cows", "milk-level-win", "level2-milk-lose"},
    {3, "Mix the Cheese", BuildMixTheCheeseScene, Audio<MixTheCheese>, CheeseHint, &kCheeseBadge,
     "CheeseFactory", "level3-cheese", "level3-cheese-lose"},
    {4, "Harvest", BuildHarvestScene, Audio<HarvestAudio>, HarvestHint, &kWheatBadge, "WheatField",
     "level4-harvest", "level4-harvest-lose"},
    {5, "Plant", BuildPlantScene, Audio<PlantAudio>, PlantHint, &kCarrotBadge, "VegetablesFields",
     "level5-plant", "level5-plant-lose"},
    {6, "Scarecrow", BuildScarecrowScene, Audio<ScarecrowAudio>, ScarecrowHint, &kScarecrowBadge,
     "AppleFarm", "level6-scarecrow", "level6-scarecrow-lose"},
};

constexpr bool RowsNumberedInOrder() {
    int n = 1;
    for (const LevelRow& row : kLevelTable)
        if (row.number != n++) return false;
    return true;
}
static_assert(RowsNumberedInOrder(), "the level table's rows are numbered 1, 2, ... in order");

}  // namespace

std::span<const LevelRow> Levels() {
    return kLevelTable;
}

int LevelCount() {
    return static_cast<int>(std::size(kLevelTable));
}

const LevelRow* FindLevel(int number) {
    if (number >= 1 && number <= LevelCount()) return &kLevelTable[number - 1];
    platform::Log::Error("levels: there is no level " + std::to_string(number) +
                         " (the table has " + std::to_string(LevelCount()) + ")");
    return nullptr;
}

std::string LevelSceneName(int number) {
    return "SCE_Level" + std::to_string(number);
}

void RegisterScenes() {
    platform::Runtime& rt = platform::Runtime::Get();
    rt.RegisterScene(kBootScene, BuildBootScene);
    rt.RegisterScene(kHomeScene, BuildHomeScene);
    for (const LevelRow& row : kLevelTable)
        rt.RegisterScene(LevelSceneName(row.number), [&row] {
            row.build();
            row.audio();
        });
}

}  // namespace content
