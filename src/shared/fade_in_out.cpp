/*
 * Collects the images and then the text labels at creation, asking for inactive ones too, and
 * gives each to Blink, which starts a separate looping sequence. The speed is read only then, so
 * changing it later does not affect running blinks.
 */
#include "shared/fade_in_out.h"

#include "platform/tween/tween.h"
#include "platform/ui/ui_tweens.h"

namespace {
// One endless blink of its own per graphic; it ends with the graphic.
void Blink(platform::Graphic* graphic, float halfSeconds) {
    // The appended fades run one after the other, so a halfSeconds of 1 makes a cycle of 2
    // seconds.
    platform::tween::NewSequence()
        .Append(platform::ui::FadeTo(graphic, 0, halfSeconds))
        .Append(platform::ui::FadeTo(graphic, 1, halfSeconds))
        .SetLoops(-1, platform::tween::LoopType::Restart)
        .SetLink(graphic);
}
}  // namespace

void FadeInOut::OnCreate() {
    for (platform::Image* image : GetComponentsInChildren<platform::Image>(true)) {
        images.emplace_back(image);
        Blink(image, speed);
    }
    for (platform::Text* text : GetComponentsInChildren<platform::Text>(true)) {
        texts.emplace_back(text);
        Blink(text, speed);
    }
}
