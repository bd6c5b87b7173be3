/*
 * Binds UI properties to the tween engine by pairing a getter with a setter for each. A null
 * widget yields an empty Tween without reaching the engine. Where a property has a setter method
 * the tween writes through it, so the widget's own side effects happen during the animation.
 */
#include "platform/ui/ui_tweens.h"

#include <utility>

#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace platform::ui {

using tween::Tween;

Tween ColorTo(Graphic* g, const Vec4& color, float duration) {
    if (!g) return {};
    return tween::To<Vec4>(
        g, [g] { return g->color; }, [g](Vec4 c) { g->color = c; }, color, duration);
}

Tween FadeTo(Graphic* g, float alpha, float duration) {
    if (!g) return {};
    // The setter writes the whole colour, not just alpha, so a ColorTo running on the same graphic
    // writes the same field.
    return tween::ToAlpha(
        g, [g] { return g->color; }, [g](Vec4 c) { g->color = c; }, alpha, duration);
}

Tween ValueTo(Slider* slider, float value, float duration) {
    if (!slider) return {};
    // Going through SetValue moves the fill and handle and raises onValueChanged during the tween;
    // steps that leave the value the same, as rounding to whole numbers can, raise nothing.
    return tween::To(slider, &Slider::value, &Slider::SetValue, value, duration);
}

Tween FillAmountTo(Image* image, float amount, float duration) {
    if (!image) return {};
    // If the image is a slider's Filled fill, Slider::UpdateVisuals writes this same amount, so a
    // slider is animated with ValueTo instead.
    return tween::To(image, &Image::fillAmount, &Image::SetFillAmount, amount, duration);
}

Tween AnchorMinTo(RectTransform* rect, const Vec2& anchorMin, float duration) {
    if (!rect) return {};
    return tween::To(rect, &RectTransform::anchorMin, &RectTransform::SetAnchorMin, anchorMin,
                     duration);
}

Tween AnchorMaxTo(RectTransform* rect, const Vec2& anchorMax, float duration) {
    if (!rect) return {};
    return tween::To(rect, &RectTransform::anchorMax, &RectTransform::SetAnchorMax, anchorMax,
                     duration);
}

Tween AnchorsTo(RectTransform* rect, const Vec2& anchorMin, const Vec2& anchorMax, float duration) {
    if (!rect) return {};
    // Packed as (min.x, min.y, max.x, max.y).
    return tween::To<Vec4>(
        rect, [rect] { return Vec4(rect->anchorMin(), rect->anchorMax()); },
        [rect](Vec4 v) { rect->SetAnchors(Vec2(v.x, v.y), Vec2(v.z, v.w)); },
        Vec4(anchorMin, anchorMax), duration);
}

Tween AnchoredPositionTo(RectTransform* rect, const Vec2& position, float duration) {
    if (!rect) return {};
    return tween::To(rect, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition,
                     position, duration);
}

Tween SizeDeltaTo(RectTransform* rect, const Vec2& size, float duration) {
    if (!rect) return {};
    return tween::To(rect, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta, size, duration);
}

Tween TypeText(Text* label, std::string text, float duration, bool richText) {
    if (!label) return {};
    // The full text is stored at the call, before any character is typed, and must be copied
    // before std::move below gives the string away.
    label->fitAs = text;
    return tween::TypeText(
        label, [label] { return label->text; },
        [label](const std::string& shown) { label->text = shown; }, std::move(text), duration,
        richText);
}

}  // namespace platform::ui
