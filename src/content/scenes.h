// Builders of the game's two fixed scenes. The level scenes' builders are named by their rows
// in the level table (build_list.cpp).
#pragma once

namespace content {

void BuildBootScene();
// The farm (home_scene.cpp).
void BuildHomeScene();

}  // namespace content
