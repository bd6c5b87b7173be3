// Widgets a finger can work: the base that the event system talks to, and the Button.
//
// A finger that goes down over a graphic works the nearest widget on that graphic's object or its
// ancestors (so a button's label presses its button). A widget that is not interactable takes the
// touch and does nothing with it: it does not pass it to widgets further up.
#pragma once
#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"

namespace platform {

class Graphic;

class Selectable : public Component {
  public:
    // Whether a finger can work the widget ("pressable").
    bool interactable = true;

    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    // True while a finger that went down on this widget is still down.
    bool pressed() const { return pressCount_ > 0; }

  protected:
    friend class EventSystem;
    // Finger events, screen points in pixels. Down and Drag arrive only while interactable; Up
    // closes every Down; Click follows Up when the finger lifted over this same widget.
    virtual void OnPointerDown(const Vec2& /*screenPoint*/) {}
    virtual void OnPointerDrag(const Vec2& /*screenPoint*/) {}
    virtual void OnPointerUp() {}
    virtual void OnPointerClick() {}

    void OnEnable() override;
    void OnDisable() override;

  private:
    int pressCount_ = 0;
};

class Button : public Selectable {
  public:
    // Raised when the button is pressed: a finger went down on it and lifted over it while it was
    // interactable. Bind component methods here (`onClick.Subscribe(this, &Panel::Buy)`).
    Event<> onClick;
    // Plain functions and lambdas; called after onClick, in the order added.
    void AddListener(std::function<void()> action);
    void RemoveAllListeners();

    // Presses the button from code: does what a finger's press does, and nothing when the button
    // is not interactable.
    void Press();

  protected:
    void OnPointerClick() override { Press(); }

  private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace platform
