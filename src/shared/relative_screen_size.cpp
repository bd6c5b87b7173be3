/*
 * Computes one size from the screen and gives it to every rectangle, so nested ones get the same
 * size instead of a fraction of their parent's. On a 1000 by 2000 screen, width 0.2 gives 200
 * across, and height 0.108 gives 216 down.
 */
#include "shared/relative_screen_size.h"

#include "platform/screen.h"
#include "platform/ui/rect_transform.h"

void RelativeScreenSize::OnCreate() {
    height = width * 0.54f;
    const float w = width * static_cast<float>(platform::Screen::width());
    const float h = height * static_cast<float>(platform::Screen::height());
    using Axis = platform::RectTransform::Axis;
    for (platform::RectTransform* rect : GetComponentsInChildren<platform::RectTransform>(true)) {
        rect->SetSizeWithCurrentAnchors(Axis::Horizontal, w);
        rect->SetSizeWithCurrentAnchors(Axis::Vertical, h);
    }
}
