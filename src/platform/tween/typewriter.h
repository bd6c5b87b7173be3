// Typed-out text: the end text shown up to a number of its visible characters (UTF-8 code
// points), followed by what is left of the start text beyond that many characters. With rich
// text, markup tags (<b>, <color=#ff0000>, </color>, ...) are never typed: every tag of the end
// text is kept in place, so open tags are always closed.
#pragma once
#include <string>

namespace platform::tween {

class Typewriter {
  public:
    void Reset(std::string start, std::string end, bool richText);
    // Visible characters of the end text.
    int visibleCount() const { return endVisible_; }
    // The text with `count` characters typed. The returned string is owned by the typewriter
    // and reused (no allocation once its capacity suffices).
    const std::string& Show(int count);

  private:
    // Length in bytes of the tag starting at `i` of `s`, or 0 if none starts there.
    size_t TagAt(const std::string& s, size_t i) const;
    std::string start_, end_, shown_;
    int endVisible_ = 0;
    bool rich_ = true;
};

}  // namespace platform::tween
