/*
 * Turns a number or a finger position into a slider value and lays out the fill and handle to
 * match. Every value change runs through Set, which constrains, stores, redraws and then notifies,
 * in that order. Touch takes the same path: FollowFinger turns the point into a fraction, and
 * SetNormalizedValue turns that into a value for SetValue. Setters for the range and rounding feed
 * the stored value back through Set, while direction and rectangle changes only redraw.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/check.h"
#include "platform/ui/graphic.h"

namespace platform {

int Slider::axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft
               ? 0
               : 1;
}

bool Slider::reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

float Slider::Constrain(float v) const {
    // The bounds are sorted, so a slider set to run from 10 down to 0 still clamps 12 to 10.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::min(std::max(v, lo), hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    // The clamp cannot stop a NaN: its comparisons are all false, so std::max and std::min would
    // pass it on to be stored.
    PLATFORM_DEBUG_CHECK(IsFinite(v), "ui: slider \"" + gameObject()->name +
                                          "\" set to a value that is not a number");
    float next = Constrain(v);
    bool changed = next != value_;
    value_ = next;
    // Redraws even when the value is unchanged, because a new range moves the normalised value: 5
    // sits at 0.5 in 0..10 but at 0.25 in 0..20. It comes before the event so that listeners read
    // the new anchors.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(value_);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // An empty range would leave nothing to divide by; it counts as the start of the slider.
    if (minValue_ == maxValue_) return 0;
    return InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float n) {
    // Works for a descending range too: 0.25 over 10..0 gives 7.5.
    SetValue(Lerp(minValue_, maxValue_, Clamp01(n)));
}

void Slider::SetMinValue(float v) {
    PLATFORM_DEBUG_CHECK(IsFinite(v), "ui: SetMinValue of slider \"" + gameObject()->name +
                                          "\" to a value that is not a number");
    minValue_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    PLATFORM_DEBUG_CHECK(IsFinite(v), "ui: SetMaxValue of slider \"" + gameObject()->name +
                                          "\" to a value that is not a number");
    maxValue_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    PLATFORM_DEBUG_CHECK(!rect || !rect->destroyed(), "ui: SetFillRect of slider \"" +
                                                          gameObject()->name +
                                                          "\" to a rectangle that is destroyed");
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    PLATFORM_DEBUG_CHECK(!rect || !rect->destroyed(), "ui: SetHandleRect of slider \"" +
                                                          gameObject()->name +
                                                          "\" to a rectangle that is destroyed");
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    int a = axis();
    float n = normalizedValue();
    if (RectTransform* fill = fillRect_.get()) {
        // Starting from full anchors also resets the other axis, which matters after a change from
        // horizontal to vertical.
        Vec2 lo(0), hi(1);
        Image* image = fill->GetComponent<Image>();
        if (image && image->type == ImageType::Filled) {
            image->SetFillAmount(n);
        } else if (reversed()) {
            // Grows from the far end: n = 0.3 covers 0.7 to 1.
            lo[a] = 1 - n;
        } else {
            hi[a] = n;
        }
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vec2 lo(0), hi(1);
        lo[a] = hi[a] = reversed() ? 1 - n : n;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::FollowFinger(const Vec2& screenPoint) {
    // The finger is measured against the parent, since the anchors are fractions of it and the
    // handle itself moves with the value. The slider's own rectangle is the last resort.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect_.get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect_.get()) area = f->parentRect();
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    Vec2 local;
    if (!area->ScreenPointToLocal(screenPoint, &local)) return;
    Rect r = area->rect();
    int a = axis();
    float extent = r.size()[a];
    // Written as a negation so that a NaN extent is turned away along with zero, before the
    // division.
    if (!(std::fabs(extent) > 0)) return;
    // The rectangle's minimum need not be 0: with min -100 and extent 200, a finger at 50 gives
    // 150 / 200 = 0.75, or 0.25 when reversed.
    float n = Clamp01((local[a] - r.min()[a]) / extent);
    SetNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(const Vec2& screenPoint) {
    FollowFinger(screenPoint);
}
void Slider::OnPointerDrag(const Vec2& screenPoint) {
    FollowFinger(screenPoint);
}

}  // namespace platform
