// Builders of the game's scenes.
#pragma once

namespace content {

void BuildBootScene();
// The farm (home_scene.cpp).
void BuildHomeScene();
// Level scenes: 1 Delivery, 2 Fill the Milk, 3 Mix the Cheese, 4 Harvest, 5 Plant, 6 Scarecrow.
// The build list's level table (build_list.cpp) maps each number to its builder.
// A stand-in level n: the shared level UI over a win and a lose button (stand_in_scenes.cpp).
void BuildStandInLevelScene(int n);
// Level scene 2, Fill the Milk.
void BuildFillTheMilkScene();
// Level scene 1, Delivery.
void BuildDeliveryScene();
// Level scene 3, Mix the Cheese.
void BuildMixTheCheeseScene();
// Level scene 4, Harvest.
void BuildHarvestScene();
// Level scene 5, Plant.
void BuildPlantScene();
// Level scene 6, Scarecrow.
void BuildScarecrowScene();

}  // namespace content
