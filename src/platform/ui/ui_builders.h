// One-line makers for UI objects, for scene and template builders:
//
//   Canvas* hud = ui::MakeCanvas("HUD");
//   ui::MakeImage(hud, "Coin", coinPicture, ui::kTopRight, ui::kTopRight, {-80, -80}, {96, 96});
//   Button* play = ui::MakeButton(hud, "PlayButton", buttonPicture, ui::kCenter, ui::kCenter,
//                                 {0, -300}, {420, 160}, "Play");
//   Slider* bar = ui::MakeSlider(hud, "ProgressBar", {0.1f, 0.9f}, {0.9f, 0.9f}, {0, 0}, {0, 40});
//
// Positions and sizes are the anchoredPosition and sizeDelta of the new RectTransform (canvas
// units); the pivot is the centre unless given. Each maker returns the main component of the new
// object, which is a child of `parent` (a canvas or any UI object).
#pragma once
#include <cstddef>
#include <string>

#include "platform/math.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/picture.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"

namespace platform::ui {

// Where a new UI object goes: a scene object, or the object of a component (a canvas, an
// image...); null makes a root of the current scene.
struct ParentRef {
    SceneObject* object = nullptr;
    ParentRef(std::nullptr_t) {}              // NOLINT: implicit on purpose
    ParentRef(SceneObject* o) : object(o) {}  // NOLINT
    ParentRef(const Component* c) : object(c ? c->gameObject() : nullptr) {}  // NOLINT
};

// Common anchor points.
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};

// A screen-space canvas (a root of the current scene when `parent` is null).
Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0, ParentRef parent = nullptr);
// A world-space panel `size` canvas units wide and high; `unitScale` world units per canvas unit.
Canvas* MakeWorldCanvas(const std::string& name, ParentRef parent, const Vec2& size,
                        float unitScale = 0.01f, int sortingOrder = 0);

// An empty rectangle (a panel or a group).
RectTransform* MakeRect(ParentRef parent, const std::string& name, const Vec2& anchorMin,
                        const Vec2& anchorMax, const Vec2& position, const Vec2& size,
                        const Vec2& pivot = kCenter);
// Covers its parent's rectangle exactly.
RectTransform* MakeStretched(ParentRef parent, const std::string& name);

Image* MakeImage(ParentRef parent, const std::string& name, Picture picture, const Vec2& anchorMin,
                 const Vec2& anchorMax, const Vec2& position, const Vec2& size,
                 const Vec4& color = Vec4(1));

Text* MakeText(ParentRef parent, const std::string& name, const std::string& text,
               const Vec2& anchorMin, const Vec2& anchorMax, const Vec2& position, const Vec2& size,
               int fontSize = 32, const Vec4& color = Vec4(1),
               TextAlignment alignment = TextAlignment::MiddleCenter);

// A button drawn by an Image of `picture`; with a label, a stretched Text child named "Label"
// that leaves touches to the button's image.
Button* MakeButton(ParentRef parent, const std::string& name, Picture picture,
                   const Vec2& anchorMin, const Vec2& anchorMax, const Vec2& position,
                   const Vec2& size, const std::string& label = {}, int fontSize = 40,
                   const Vec4& labelColor = Vec4(1));

// What a slider is drawn with. A slider gets a background Image on its own object (unless
// `withBackground` is off), a "FillArea" child holding a stretched "Fill" image, and, when
// `withHandle` is set, a "HandleArea" child holding the "Handle" image. Images without a picture
// are plain rectangles of their colour.
struct SliderLook {
    bool withBackground = true;
    Picture background;
    Vec4 backgroundColor{1, 1, 1, 1};
    Picture fill;
    Vec4 fillColor{1, 1, 1, 1};
    bool withHandle = false;
    Picture handle;
    Vec4 handleColor{1, 1, 1, 1};
    // Handle size: x along the slider, y across it beyond the bar's thickness (canvas units).
    Vec2 handleSize{40, 20};
};

// A slider over 0..1 at 0. Sliders are interactable, as widgets are; a bar that only shows
// progress should be made not interactable.
Slider* MakeSlider(ParentRef parent, const std::string& name, const Vec2& anchorMin,
                   const Vec2& anchorMax, const Vec2& position, const Vec2& size,
                   SliderDirection direction = SliderDirection::LeftToRight,
                   const SliderLook& look = {});

}  // namespace platform::ui
