/*
 * Builds a typed-out text by joining the front of an end text to the rest of a start text, counted
 * in UTF-8 characters. Reset stores both texts and counts the end text's visible characters; Show
 * clamps to that count and rebuilds the result in one reused buffer. Both step through the end
 * text with the same two helpers, so they agree on what counts as a character.
 */
#include "platform/tween/typewriter.h"

#include <algorithm>

namespace platform::tween {
namespace {
// Bytes of the UTF-8 sequence that starts with `lead`.
size_t CodePointSize(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xe) return 3;
    if ((lead >> 3) == 0x1e) return 4;
    return 1;  // stray continuation byte: one at a time
}
}  // namespace

size_t Typewriter::TagAt(const std::string& s, size_t i) const {
    // A tag needs at least three bytes, which also keeps the reads below in range when a slash
    // follows the bracket.
    if (!rich_ || s[i] != '<' || i + 2 >= s.size()) return 0;
    size_t j = i + 1;
    if (s[j] == '/') ++j;
    unsigned char c = static_cast<unsigned char>(s[j]);
    if (!((c | 0x20) >= 'a' && (c | 0x20) <= 'z')) return 0;
    for (size_t k = j; k < s.size(); ++k) {
        if (s[k] == '<') return 0;
        if (s[k] == '>') return k - i + 1;
    }
    return 0;
}

void Typewriter::Reset(std::string start, std::string end, bool richText) {
    start_ = std::move(start);
    end_ = std::move(end);
    rich_ = richText;
    endVisible_ = 0;
    for (size_t i = 0; i < end_.size();) {
        if (size_t tag = TagAt(end_, i)) {
            i += tag;
            continue;
        }
        i += CodePointSize(static_cast<unsigned char>(end_[i]));
        ++endVisible_;
    }
    shown_.clear();
    shown_.reserve(end_.size() + start_.size());
}

const std::string& Typewriter::Show(int count) {
    count = std::clamp(count, 0, endVisible_);
    shown_.clear();
    int typed = 0;
    for (size_t i = 0; i < end_.size();) {
        if (size_t tag = TagAt(end_, i)) {
            shown_.append(end_, i, tag);
            i += tag;
            continue;
        }
        size_t cp = std::min(CodePointSize(static_cast<unsigned char>(end_[i])), end_.size() - i);
        if (typed < count) {
            shown_.append(end_, i, cp);
            ++typed;
        } else if (!rich_) {
            // Plain text can stop here, but rich text walks on to copy the remaining tags: a bold
            // pair around "Hi" with count 1 leaves both tags around "H".
            break;
        }
        i += cp;
    }
    // What the start text still shows beyond the typed characters.
    int skipped = 0;
    for (size_t i = 0; i < start_.size();) {
        if (skipped == count) {
            shown_.append(start_, i, std::string::npos);
            break;
        }
        i += CodePointSize(static_cast<unsigned char>(start_[i]));
        ++skipped;
    }
    return shown_;
}

}  // namespace platform::tween
