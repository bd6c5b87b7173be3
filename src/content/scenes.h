// Builders of the game's scenes.
#pragma once

namespace content {

void BuildBootScene();
// The farm (home_scene.cpp).
void BuildHomeScene();
// Level scenes, one per mini-game; the build list's level table (build_list.cpp) numbers them.
void BuildDeliveryScene();      // SCE_Level1
void BuildFillTheMilkScene();   // SCE_Level2
void BuildMixTheCheeseScene();  // SCE_Level3
void BuildHarvestScene();       // SCE_Level4
void BuildPlantScene();         // SCE_Level5
void BuildScarecrowScene();     // SCE_Level6

}  // namespace content
