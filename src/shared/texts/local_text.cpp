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

std::string LocalText::Compose() const {
    if (id == TextId::count) return {};
    std::vector<TextArg> filled;
    filled.reserve(args.size() + 1);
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
    const std::string pattern = counted ? Count(id, count) : Tr(id);
    return platform::locale::Fill(pattern, filled);
}

void LocalText::Refresh() {
    if (id == TextId::count) return;  // following nothing
    written_ = true;
    version_ = platform::locale::Catalog::version();
    if (auto* label = GetComponent<platform::Text>()) label->text = Compose();
}

void LocalText::OnEnable() {
    if (!written_ || version_ != platform::locale::Catalog::version()) Refresh();
}

void LocalText::OnUpdate() {
    if (version_ != platform::locale::Catalog::version()) Refresh();
}

namespace {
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
    local->count = count;
    local->args = std::move(args);
    local->Refresh();
    return local;
}

void Unfollow(platform::Text* label) {
    if (!label) return;
    if (auto* local = label->GetComponent<LocalText>()) local->id = TextId::count;
}

}  // namespace texts
