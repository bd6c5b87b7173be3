/*
 * Fades a UI subtree by finding its images or labels and joining one alpha tween for each to the
 * caller's sequence.
 */
#include "farm/ui_fade.h"

#include "platform/ui/graphic.h"

namespace farm {
namespace {
template <class G>
void JoinFades(platform::tween::Sequence& sequence, platform::SceneObject* root, float alpha,
               float seconds, bool includeInactive) {
    // A missing root adds nothing, so the sequence stays as it was.
    if (!root) return;
    for (G* g : root->GetComponentsInChildren<G>(includeInactive))
        sequence.Join(FadeGraphic(g, alpha, seconds));
}
}  // namespace

platform::tween::Tween FadeGraphic(platform::Graphic* graphic, float alpha, float seconds) {
    if (!graphic) return {};
    // The getter and setter carry the whole colour, and the fade starts from the colour the
    // graphic has when it is read. The lambdas hold a raw pointer, so the graphic is also passed
    // as the tween's target.
    return platform::tween::ToAlpha(
        graphic, [graphic] { return graphic->color; },
        [graphic](platform::Vec4 c) { graphic->color = c; }, alpha, seconds);
}

void JoinImageFades(platform::tween::Sequence& sequence, platform::SceneObject* root, float alpha,
                    float seconds, bool includeInactive) {
    JoinFades<platform::Image>(sequence, root, alpha, seconds, includeInactive);
}

void JoinTextFades(platform::tween::Sequence& sequence, platform::SceneObject* root, float alpha,
                   float seconds, bool includeInactive) {
    JoinFades<platform::Text>(sequence, root, alpha, seconds, includeInactive);
}

}  // namespace farm
