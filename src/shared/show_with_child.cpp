/*
 * Copies the child's own active flag to the enabled state of this object's image each frame,
 * taking a child that reads as none for hidden.
 */
#include "shared/show_with_child.h"

#include "platform/ui/graphic.h"

void ShowWithChild::OnUpdate() {
    platform::Text* shown = child.get();
    if (auto* image = GetComponent<platform::Image>())
        image->SetEnabled(shown && shown->gameObject()->activeSelf());
}
