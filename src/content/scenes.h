// Builders of the game's scenes.
#pragma once

namespace content {

void BuildBootScene();
// The farm (home_scene.cpp).
void BuildHomeScene();
// Level scene n (1 Delivery, 2 Fill the Milk, 3 Mix the Cheese, 4 Harvest, 5 Plant,
// 6 Scarecrow). Until each mini-game lands its scene is a stand-in.
void BuildLevelScene(int n);
// Level scene 2, Fill the Milk.
void BuildFillTheMilkScene();

}  // namespace content
