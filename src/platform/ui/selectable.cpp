#include "platform/ui/selectable.h"

#include "platform/ui/event_system.h"

namespace platform {

void Selectable::OnEnable() {
    EventSystem::Install();
}

void Selectable::OnDisable() {
    // A hidden widget lets go of its fingers: lifting them later presses nothing.
    pressCount_ = 0;
    EventSystem::Release(this);
}

void Button::AddListener(std::function<void()> action) {
    if (action) listeners_.push_back(std::move(action));
}

void Button::RemoveAllListeners() {
    listeners_.clear();
}

void Button::Press() {
    if (!IsInteractable()) return;
    Handle<Button> self(this);
    onClick.Raise();
    // A listener may destroy the button or add listeners: run over a copy, stop if it went away.
    std::vector<std::function<void()>> actions = listeners_;
    for (auto& a : actions) {
        if (!self) return;
        a();
    }
}

}  // namespace platform
