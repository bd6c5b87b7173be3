// The screen in pixels: origin bottom-left, y up. Headless default is 1080 x 1920 (portrait);
// the window backend and --screen change it.
#pragma once

namespace platform {

class Screen {
  public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float aspect() { return height_ > 0 ? static_cast<float>(width_) / height_ : 1.0f; }
    static void SetSize(int w, int h) {
        width_ = w > 0 ? w : 1;
        height_ = h > 0 ? h : 1;
    }

  private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
};

}  // namespace platform
