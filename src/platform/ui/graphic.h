// Drawable UI widgets. A Graphic fills its object's RectTransform with colour: an Image with a
// picture, a Text with a string. Colours are RGBA in 0..1, straight (not premultiplied) alpha.
// A graphic with `raycastTarget` set catches touches over its rectangle (whatever its alpha);
// hidden objects and disabled graphics catch nothing (see EventSystem).
#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui/picture.h"

namespace platform {

class Canvas;
class RectTransform;

class Graphic : public Component {
  public:
    Vec4 color{1, 1, 1, 1};
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The outermost canvas above this graphic, or null.
    Canvas* canvas() const;
    float alpha() const { return color.w; }
    void SetAlpha(float a) { color.w = a; }

    // Every active and enabled graphic, in the order they were enabled.
    static const std::vector<Graphic*>& all();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

// How an Image spreads its picture over the rectangle: stretched whole, as a nine-slice (the
// picture's border stays unscaled), or cut by fillAmount.
enum class ImageType { Simple, Sliced, Filled };
// Filled images: which way the visible part grows as fillAmount rises from 0 to 1.
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts: Horizontal Left/Right, Vertical Bottom/Top, Radial360 Bottom/Right/Top/Left
// (the angle the sweep starts from).
enum class FillOrigin {
    Left = 0,
    Bottom = 0,
    Right = 1,
    Top = 1,
    RadialBottom = 0,
    RadialRight = 1,
    RadialTop = 2,
    RadialLeft = 3
};

class Image : public Graphic {
  public:
    Picture picture;  // none: a plain coloured rectangle
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;  // read for the fill method in use
    bool fillClockwise = true;                 // Radial360
    bool preserveAspect = false;               // draw the picture at its own aspect ratio, centred

    // Fraction of a Filled image that shows, 0..1.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // Sets the rectangle's size to the picture's size in pixels.
    void SetNativeSize();

  private:
    float fillAmount_ = 1.0f;
};

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
  public:
    std::string text;
    int fontSize = 32;  // canvas units
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool bold = false;

    // One scale for every text of the game (the player's larger-text choice, 1 by default): a
    // text is drawn at up to fontSize × scale, as large as still fits its rectangle and never
    // below fontSize (render::DrawnFontSize); a text in a zero-size box (a floating text, placed
    // by its owner) at fontSize × scale. The version counts changes of the scale, so that
    // anything keeping laid-out text knows to lay it out again.
    static void SetScale(float scale);
    // Lays every text out again (bumps the version) when what they are drawn with changes: the
    // face of another script.
    static void Relayout() { ++scaleVersion_; }
    static float scale() { return scale_; }
    static uint32_t scaleVersion() { return scaleVersion_; }

    // The whole text this one is growing into while it is typed out: while `text` is a start of
    // it, the text is sized as the whole one, so it does not shrink as it types (set by
    // ui::TypeText).
    std::string fitAs;

    // The drawn size last worked out for this text, and what it was worked out from (kept by
    // render::DrawnFontSize).
    struct FitCache {
        std::string text;
        int fontSize = -1;
        bool bold = false;
        float width = -1, height = -1;
        float room = -1;  // a floating text's canvas width
        uint32_t version = 0;
        float size = 0;
    };
    mutable FitCache fit;

  private:
    static inline float scale_ = 1.0f;
    static inline uint32_t scaleVersion_ = 0;
};

}  // namespace platform
