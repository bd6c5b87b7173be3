/*
 * Builds UI objects in code. A maker creates a scene object, gives it a RectTransform, adds the
 * component that draws or takes input, and returns the main component for further setup.
 * Everything except the two canvases gets its rectangle from NewRect, so a change there reaches
 * images, texts, buttons and sliders alike. The button and the slider are put together from the
 * simpler makers, and the order in which their children are created decides which one lies on top.
 */
#include "platform/ui/ui_builders.h"

#include "platform/runtime.h"

namespace platform::ui {
namespace {
// The size is a sizeDelta, so its meaning depends on the anchors: with both anchors at one point
// it is the full size, while with anchors (0, 0) and (1, 1) it is added to the parent's size. A
// size of (0, 0) therefore gives an empty rectangle in the first case and one as large as the
// parent in the second.
RectTransform* NewRect(SceneObject* parent, const std::string& name, const Vec2& anchorMin,
                       const Vec2& anchorMax, const Vec2& position, const Vec2& size,
                       const Vec2& pivot) {
    SceneObject* o = Runtime::Get().CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}
}  // namespace

Canvas* MakeCanvas(const std::string& name, int sortingOrder, ParentRef parent) {
    SceneObject* o = Runtime::Get().CreateObject(name, parent.object);
    o->AddComponent<RectTransform>();
    auto* c = o->AddComponent<Canvas>();
    c->renderMode = RenderMode::ScreenSpace;
    c->sortingOrder = sortingOrder;
    return c;
}

Canvas* MakeWorldCanvas(const std::string& name, ParentRef parent, const Vec2& size,
                        float unitScale, int sortingOrder) {
    SceneObject* o = Runtime::Get().CreateObject(name, parent.object);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    // The uniform scale turns canvas units into world units: a size of (800, 600) at 0.01 covers 8
    // by 6 world units, before any scale of the parent. Layout below the canvas stays in canvas
    // units.
    o->transform().SetLocalScale(Vec3(unitScale, unitScale, unitScale));
    auto* c = o->AddComponent<Canvas>();
    c->renderMode = RenderMode::WorldSpace;
    c->sortingOrder = sortingOrder;
    return c;
}

// Of the rectangle makers here, this one alone lets the caller choose the pivot; the others pass
// kCenter.
RectTransform* MakeRect(ParentRef parent, const std::string& name, const Vec2& anchorMin,
                        const Vec2& anchorMax, const Vec2& position, const Vec2& size,
                        const Vec2& pivot) {
    return NewRect(parent.object, name, anchorMin, anchorMax, position, size, pivot);
}

RectTransform* MakeStretched(ParentRef parent, const std::string& name) {
    // Full anchors with zero position and zero sizeDelta leave no margin, so the rectangle keeps
    // matching its parent when the parent is resized.
    return NewRect(parent.object, name, Vec2(0), Vec2(1), Vec2(0), Vec2(0), kCenter);
}

// The image type stays at the component's default unless at least one side of the picture's border
// is nonzero.
Image* MakeImage(ParentRef parent, const std::string& name, Picture picture, const Vec2& anchorMin,
                 const Vec2& anchorMax, const Vec2& position, const Vec2& size, const Vec4& color) {
    RectTransform* rt = NewRect(parent.object, name, anchorMin, anchorMax, position, size, kCenter);
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->picture = picture;
    image->color = color;
    // A picture with a nine-slice border keeps its corners crisp at any size.
    if (PictureRegistry::Border(picture) != Vec4(0)) image->type = ImageType::Sliced;
    return image;
}

Text* MakeText(ParentRef parent, const std::string& name, const std::string& text,
               const Vec2& anchorMin, const Vec2& anchorMax, const Vec2& position, const Vec2& size,
               int fontSize, const Vec4& color, TextAlignment alignment) {
    RectTransform* rt = NewRect(parent.object, name, anchorMin, anchorMax, position, size, kCenter);
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = alignment;
    return t;
}

Button* MakeButton(ParentRef parent, const std::string& name, Picture picture,
                   const Vec2& anchorMin, const Vec2& anchorMax, const Vec2& position,
                   const Vec2& size, const std::string& label, int fontSize,
                   const Vec4& labelColor) {
    // The Image and the Button share one object, and the Image is what receives the touches for
    // it.
    Image* image = MakeImage(parent, name, picture, anchorMin, anchorMax, position, size);
    auto* button = image->gameObject()->AddComponent<Button>();
    // An empty label creates no child at all, so code that looks for "Label" must expect it to be
    // absent.
    if (!label.empty()) {
        // Passing the image as parent goes through ParentRef's component constructor, which makes
        // the text a child of the image's object. The full anchors keep the label as large as the
        // button.
        Text* text = MakeText(image, "Label", label, Vec2(0), Vec2(1), Vec2(0), Vec2(0), fontSize,
                              labelColor);
        // The label belongs to the button's picture: touches go to the button's image.
        text->raycastTarget = false;
    }
    return button;
}

// The order of creation matters for drawing: the background is on the slider's own object, below
// its children, and FillArea comes before HandleArea, so the handle lies over the fill.
Slider* MakeSlider(ParentRef parent, const std::string& name, const Vec2& anchorMin,
                   const Vec2& anchorMax, const Vec2& position, const Vec2& size,
                   SliderDirection direction, const SliderLook& look) {
    RectTransform* rt = NewRect(parent.object, name, anchorMin, anchorMax, position, size, kCenter);
    SceneObject* o = rt->gameObject();
    if (look.withBackground) {
        auto* bg = o->AddComponent<Image>();
        bg->picture = look.background;
        bg->color = look.backgroundColor;
        if (PictureRegistry::Border(look.background) != Vec4(0)) bg->type = ImageType::Sliced;
    }
    RectTransform* fillArea = MakeStretched(o, "FillArea");
    // The fill starts stretched with no size of its own, so its extent along the slider comes from
    // the anchors the slider sets. Left to right at a normalised value of 0.25, anchorMax.x is
    // 0.25 and the fill covers a quarter of FillArea.
    Image* fill =
        MakeImage(fillArea, "Fill", look.fill, Vec2(0), Vec2(1), Vec2(0), Vec2(0), look.fillColor);
    // Stays null without a handle; the slider is then given only a fill rectangle.
    RectTransform* handle = nullptr;
    if (look.withHandle) {
        RectTransform* handleArea = MakeStretched(o, "HandleArea");
        Image* h = MakeImage(handleArea, "Handle", look.handle, Vec2(0), Vec2(1), Vec2(0), Vec2(0),
                             look.handleColor);
        handle = h->rectTransform();
    }
    auto* slider = o->AddComponent<Slider>();
    // The direction has to be set before axis() is read below, or a vertical slider's handle would
    // get its two sizes swapped.
    slider->SetDirection(direction);
    slider->SetFillRect(fill->rectTransform());
    if (handle) {
        slider->SetHandleRect(handle);
        // Along the slider the handle is a point anchor, so its size there is its own.
        int a = slider->axis();
        // Across the slider the handle keeps anchors 0 and 1, so that component is added to the
        // bar's thickness. With handleSize (40, 20), a horizontal slider gets (40, 20): on a bar
        // 40 high, the handle is 40 wide and 60 high. A vertical one gets (20, 40).
        Vec2 sd(0);
        sd[a] = look.handleSize.x;
        sd[1 - a] = look.handleSize.y;
        handle->SetSizeDelta(sd);
    }
    return slider;
}

}  // namespace platform::ui
