/*
 * Places children by index alone: with the defaults at 42, 134, 226; one without a RectTransform
 * still takes a slot.
 */
#include "core/feedback/heart_row.h"

#include "platform/ui/rect_transform.h"

void HeartRow::OnUpdate() {
    platform::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (auto* r = t.GetChildObject(i)->GetComponent<platform::RectTransform>())
            r->SetAnchoredPosition(platform::Vec2(first + spacing * static_cast<float>(i), 0));
}
