/*
 * Ties a label to a table text, a counted text or a bare number and rewrites it when the language
 * changes. Show, ShowCount and ShowNumber find or add the LocalText beside the label, set its
 * fields and call Refresh, which writes the string and records the catalog version it was written
 * for. OnEnable and OnUpdate compare that version with the current one and refresh on a
 * difference. TextId::count stands for "no text", which is how Unfollow switches a component off
 * without removing it.
 */
#include "shared/texts/local_text.h"

#include "platform/ui/graphic.h"

namespace texts {

ShownArg Arg(std::string name, std::string value) {
    ShownArg a;
    a.name = std::move(name);
    a.value = std::move(value);
    return a;
}

ShownArg Arg(std::string name, TextId id) {
    ShownArg a;
    a.name = std::move(name);
    a.kind = ShownArg::Kind::text;
    a.id = id;
    return a;
}

ShownArg NumberArg(std::string name, long long number) {
    ShownArg a;
    a.name = std::move(name);
    a.kind = ShownArg::Kind::number;
    a.number = number;
    return a;
}

// Arguments are looked up on each call rather than kept as finished strings, so a text argument
// and the thousands separators follow the language too.
std::string LocalText::Compose() const {
    // Must come before the id test, because ShowNumber leaves `id` at TextId::count.
    if (numberOnly) return Number(count);
    if (id == TextId::count) return {};
    std::vector<TextArg> filled;
    filled.reserve(args.size() + 1);
    // The count goes in as {n}, so callers of ShowCount need not pass it; the reserve above leaves
    // one extra place for it.
    if (counted) filled.push_back({"n", Number(count)});
    for (const ShownArg& a : args) {
        switch (a.kind) {
            case ShownArg::Kind::string:
                filled.push_back({a.name, a.value});
                break;
            case ShownArg::Kind::text:
                filled.push_back({a.name, Tr(a.id)});
                break;
            case ShownArg::Kind::number:
                filled.push_back({a.name, Number(a.number)});
                break;
        }
    }
    // The count is used twice: here it picks the plural form, and above it fills {n} within that
    // form.
    const std::string pattern = counted ? Count(id, count) : Tr(id);
    return platform::locale::Fill(pattern, filled);
}

void LocalText::Refresh() {
    if (id == TextId::count && !numberOnly) return;  // following nothing
    // Recorded before the label is looked up, so an object without a Text is not tried again until
    // the language next changes.
    written_ = true;
    version_ = platform::locale::Catalog::version();
    auto* label = GetComponent<platform::Text>();
    if (!label) return;
    // A plain text without arguments needs no filling, so it is copied straight from the table
    // without a temporary string.
    if (!counted && !numberOnly && args.empty())
        label->text.assign(View(id));  // reuses the label's room
    else
        label->text = Compose();
}

// The `written_` test makes the first enable write the text even if the catalog's version equals
// the initial 0.
void LocalText::OnEnable() {
    if (!written_ || version_ != platform::locale::Catalog::version()) Refresh();
}

void LocalText::OnUpdate() {
    if (version_ != platform::locale::Catalog::version()) Refresh();
}

namespace {
// Reuses the component already on the label, so a later Show replaces what is followed instead of
// adding a second writer to the same string.
LocalText* Follow(platform::Text* label) {
    if (!label) return nullptr;
    auto* local = label->GetComponent<LocalText>();
    if (!local) local = label->gameObject()->AddComponent<LocalText>();
    return local;
}
}  // namespace

LocalText* Show(platform::Text* label, TextId id, std::vector<ShownArg> args) {
    LocalText* local = Follow(label);
    if (!local) return nullptr;
    local->id = id;
    local->counted = false;
    local->numberOnly = false;
    local->args = std::move(args);
    local->Refresh();
    return local;
}

LocalText* ShowCount(platform::Text* label, TextId id, long long count,
                     std::vector<ShownArg> args) {
    LocalText* local = Follow(label);
    if (!local) return nullptr;
    local->id = id;
    local->counted = true;
    local->numberOnly = false;
    local->count = count;
    local->args = std::move(args);
    local->Refresh();
    return local;
}

LocalText* ShowNumber(platform::Text* label, long long number) {
    LocalText* local = Follow(label);
    if (!local) return nullptr;
    // `counted` may keep its value from an earlier ShowCount, since Compose and Refresh both give
    // `numberOnly` precedence.
    local->id = TextId::count;
    local->numberOnly = true;
    local->count = number;
    local->args.clear();
    local->Refresh();
    return local;
}

void WriteKey(platform::Text* label, std::string_view key) {
    if (!label) return;
    // Without this, a component left from an earlier Show would overwrite the new string at the
    // next language change.
    Unfollow(label);
    const TextId id = IdOf(key);
    // A counted id has no single form to show without a count, so its key is written as it stands,
    // like an unknown key.
    label->text.assign(id != TextId::count && !IsCounted(id) ? View(id) : key);
}

void ShowKey(platform::Text* label, std::string_view key) {
    if (!label) return;
    const TextId id = IdOf(key);
    if (id != TextId::count && !IsCounted(id)) {
        Show(label, id);
        return;
    }
    Unfollow(label);
    label->text = std::string(key);
}

void Unfollow(platform::Text* label) {
    if (!label) return;
    if (auto* local = label->GetComponent<LocalText>()) {
        // With this id and `numberOnly` off, Refresh returns before touching the label. The
        // component stays, and the next Show on the label takes it up again.
        local->id = TextId::count;
        local->numberOnly = false;
    }
}

}  // namespace texts
