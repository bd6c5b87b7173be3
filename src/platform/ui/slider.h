// A slider: a value between minValue and maxValue, shown by a fill rectangle and a handle
// rectangle whose anchors follow the normalised value along the slider's direction.
//
// With n the normalised value (0 at minValue, 1 at maxValue) and a the direction's axis (x for
// the horizontal directions, y for the vertical ones):
//   fill:   anchorMin = (0, 0), anchorMax = (1, 1), then anchorMax[a] = n, or anchorMin[a] = 1 - n
//           for the reversed directions (RightToLeft, TopToBottom). A fill carrying a Filled
//           Image keeps full anchors and gets fillAmount = n instead.
//   handle: anchorMin = (0, 0), anchorMax = (1, 1), then anchorMin[a] = anchorMax[a] = n, or
//           1 - n for the reversed directions.
// Game code reads these anchors (a fill bar judges the handle's anchors), so they are updated the
// moment the value changes. An interactable slider follows a finger dragged over it: the value
// comes from where the finger is inside the handle's (or else the fill's) parent rectangle.
#pragma once
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace platform {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
  public:
    // Raised with the new value whenever the value changes (not by SetValueWithoutNotify).
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamps to [minValue, maxValue] (rounded when wholeNumbers), updates the fill and the handle,
    // and raises onValueChanged when the value changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    SliderDirection direction() const { return direction_; }
    // Each keeps the value inside the new range (raising onValueChanged if that moves it).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool whole);
    void SetDirection(SliderDirection d);

    RectTransform* fillRect() const { return fillRect_.get(); }
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetFillRect(RectTransform* rect);
    void SetHandleRect(RectTransform* rect);

    // 0 for the horizontal directions, 1 for the vertical ones.
    int axis() const;
    bool reversed() const;

    // Places the fill and the handle for the current value.
    void UpdateVisuals();

  protected:
    void OnEnable() override;
    void OnPointerDown(const Vec2& screenPoint) override;
    void OnPointerDrag(const Vec2& screenPoint) override;

  private:
    float Constrain(float v) const;
    void Set(float v, bool notify);
    void FollowFinger(const Vec2& screenPoint);

    float value_ = 0;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Handle<RectTransform> fillRect_;
    Handle<RectTransform> handleRect_;
};

}  // namespace platform
