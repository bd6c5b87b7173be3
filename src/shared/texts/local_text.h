// A label that shows a table text and follows the language: put on a text's object by Show, it
// writes the text at once and again whenever the language (the catalog's version) changes, with
// its arguments looked up anew (a building's name argument is an id too, so it changes language
// with the sentence around it). Code that shows a table text on a label goes through Show rather
// than writing the label's string itself.
#pragma once
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "shared/texts/texts.h"

namespace platform {
class Text;
}

namespace texts {

// A placeholder's value: a fixed string, another table text, or a number (written as the
// language writes numbers).
struct ShownArg {
    enum class Kind { string, text, number };
    std::string name;
    Kind kind = Kind::string;
    std::string value;
    TextId id = TextId::count;
    long long number = 0;
};
ShownArg Arg(std::string name, std::string value);
ShownArg Arg(std::string name, TextId id);
ShownArg NumberArg(std::string name, long long number);

class LocalText : public platform::Component {
  public:
    TextId id = TextId::count;
    bool counted = false;
    bool numberOnly = false;  // shows `count` alone, as the language writes numbers
    long long count = 0;
    std::vector<ShownArg> args;

    // The text as the current language writes it.
    std::string Compose() const;
    // Writes it on the label now.
    void Refresh();

  protected:
    void OnEnable() override;
    void OnUpdate() override;

  private:
    uint32_t version_ = 0;
    bool written_ = false;
};

// Shows `id` (filled from `args`) on `label` now and in every language it is switched to.
LocalText* Show(platform::Text* label, TextId id, std::vector<ShownArg> args = {});
// The same for a counted text: the plural form for `count`, {n} the count.
LocalText* ShowCount(platform::Text* label, TextId id, long long count,
                     std::vector<ShownArg> args = {});
// For tunables that hold a text's key ("praise.great"): shows that text as Show does; anything
// that is no key is written as it stands (and not followed).
void ShowKey(platform::Text* label, std::string_view key);
// A whole number alone (a price, a coin count), as the language writes it.
LocalText* ShowNumber(platform::Text* label, long long number);
// For a short-lived label (a praise line that flies off): writes the text of `key` (or `key` as it
// stands when it is no key) once, without following the language and without allocating when the
// label's string has room.
void WriteKey(platform::Text* label, std::string_view key);
// Stops `label` following a table text (its string is left as it is), for code that is about to
// write something of its own there.
void Unfollow(platform::Text* label);

}  // namespace texts
