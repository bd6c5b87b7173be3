// Tweens of UI properties, on the tween engine: every helper returns a tween whose target is the
// widget (so it dies with it and tween::KillTweens(widget) finds it), with the engine's default
// ease unless the caller sets another. Durations are seconds; colours RGBA 0..1.
//
//   ui::FadeTo(label, 1, 1).SetDelay(1.5f).OnComplete([button] { button->interactable = true; });
//   ui::ValueTo(progress, 3, 0.5f).OnComplete([this] { RefreshText(); }).SetLink(this);
#pragma once
#include <string>

#include "platform/math.h"
#include "platform/tween/tween.h"

namespace platform {
class Graphic;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace platform

namespace platform::ui {

// Colour of an image or a text: all four channels, or the alpha alone (the colour kept).
tween::Tween ColorTo(Graphic* graphic, const Vec4& color, float duration);
tween::Tween FadeTo(Graphic* graphic, float alpha, float duration);

// Slider value (clamped and reported by the slider as it moves) and image fill amount.
tween::Tween ValueTo(Slider* slider, float value, float duration);
tween::Tween FillAmountTo(Image* image, float amount, float duration);

// Rectangle layout values.
tween::Tween AnchorMinTo(RectTransform* rect, const Vec2& anchorMin, float duration);
tween::Tween AnchorMaxTo(RectTransform* rect, const Vec2& anchorMax, float duration);
// Both anchors together, in one tween.
tween::Tween AnchorsTo(RectTransform* rect, const Vec2& anchorMin, const Vec2& anchorMax,
                       float duration);
tween::Tween AnchoredPositionTo(RectTransform* rect, const Vec2& position, float duration);
tween::Tween SizeDeltaTo(RectTransform* rect, const Vec2& size, float duration);

// Types `text` out over `duration`: the new text appears character by character (UTF-8 code
// points) over what is left of the old one. With richText, markup tags are placed whole.
tween::Tween TypeText(Text* label, std::string text, float duration, bool richText = true);

}  // namespace platform::ui
