// Alpha fades of every image and text label in a UI subtree, for the farm UI and its tutorial.
// Alphas are 0..1, durations in seconds; colours keep their red, green and blue.
#pragma once
#include "platform/scene_object.h"
#include "platform/tween/tween.h"

namespace platform {
class Graphic;
}

namespace farm {

// A tween of one graphic's alpha (the tween dies with the graphic).
platform::tween::Tween FadeGraphic(platform::Graphic* graphic, float alpha, float seconds);

// Joins to `sequence` one alpha tween per image at or below `root` (active ones only unless
// `includeInactive`), all starting together.
void JoinImageFades(platform::tween::Sequence& sequence, platform::SceneObject* root, float alpha,
                    float seconds, bool includeInactive = false);
// The same for the text labels.
void JoinTextFades(platform::tween::Sequence& sequence, platform::SceneObject* root, float alpha,
                   float seconds, bool includeInactive = false);

}  // namespace farm
