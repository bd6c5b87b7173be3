// The level hints, one template per level scene number (1 Delivery, 2 Fill the Milk, 3 Mix the
// Cheese, 4 Harvest, 5 Plant, 6 Scarecrow): a finger picture miming the level's gesture where it is
// made and sparkle markers over the play area. Every level scene's UI carries a TutorialManager
// with all of them; the number in the scene's name picks one. Nothing in a hint catches a touch.
#pragma once
#include <vector>

#include "platform/math.h"
#include "platform/runtime.h"

class TutorialManager;

namespace content {

// Where each hint's pieces stand, as fractions of the screen (x right, y up). Tests read them.
struct LevelHintLayout {
    platform::Vec2 hand;                  // the fingertip at rest
    std::vector<platform::Vec2> markers;  // the sparkle markers
};
const LevelHintLayout& HintLayout(int level);  // level 1..6

// The six templates, in level order.
std::vector<platform::Template> LevelTutorialTemplates();

// Puts the level's TutorialManager on `slot` (a stretched rectangle of the level UI).
TutorialManager* AddLevelTutorials(platform::SceneObject* slot);

}  // namespace content
