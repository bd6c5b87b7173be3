#include "shared/texts/texts.h"

#include <array>

#include "platform/locale/number_format.h"

namespace texts {
namespace {

using platform::locale::Catalog;

struct IdInfo {
    std::string_view key;
    bool counted;
};
#define FARMSTEAD_TEXT_PLAIN(name, key) {key, false},
#define FARMSTEAD_TEXT_COUNTED(name, key) {key, true},
constexpr IdInfo kIds[] = {FARMSTEAD_TEXT_IDS(FARMSTEAD_TEXT_PLAIN, FARMSTEAD_TEXT_COUNTED)};
#undef FARMSTEAD_TEXT_PLAIN
#undef FARMSTEAD_TEXT_COUNTED
static_assert(std::size(kIds) == static_cast<size_t>(kTextCount));

bool& Registered() {
    static bool registered = false;
    return registered;
}
void EnsureRegistered() {
    if (!Registered()) RegisterAll();
}

}  // namespace

const platform::locale::TextTable& TableFor(Language language) {
    switch (language) {
        case Language::es:
            return TextsEs();
        case Language::pt_BR:
            return TextsPtBr();
        case Language::fr:
            return TextsFr();
        case Language::de:
            return TextsDe();
        case Language::it:
            return TextsIt();
        case Language::pl:
            return TextsPl();
        case Language::tr:
            return TextsTr();
        case Language::ru:
            return TextsRu();
        case Language::ja:
            return TextsJa();
        default:
            return TextsEn();
    }
}

void RegisterAll() {
    for (Language language : platform::locale::kLanguages) Catalog::Register(TableFor(language));
    Registered() = true;
}

std::string_view Key(TextId id) {
    return kIds[static_cast<size_t>(id)].key;
}

bool IsCounted(TextId id) {
    return kIds[static_cast<size_t>(id)].counted;
}

TextId IdOf(std::string_view key) {
    for (size_t i = 0; i < std::size(kIds); ++i)
        if (kIds[i].key == key) return static_cast<TextId>(i);
    return TextId::count;
}

std::string Tr(TextId id, std::initializer_list<TextArg> args) {
    EnsureRegistered();
    const std::string_view text = Catalog::Find(Key(id));
    if (args.size() == 0) return std::string(text);
    return platform::locale::Fill(text, args);
}

std::string_view View(TextId id) {
    EnsureRegistered();
    return Catalog::Find(Key(id));
}

std::string Count(TextId id, long long count, std::initializer_list<TextArg> args) {
    EnsureRegistered();
    std::vector<TextArg> all{{"n", Number(count)}};
    all.insert(all.end(), args.begin(), args.end());
    return platform::locale::Fill(Catalog::FindCounted(Key(id), count), all);
}

std::string Number(long long value) {
    return platform::locale::FormatInteger(Catalog::current(), value);
}

std::string TrKey(std::string_view key) {
    const TextId id = IdOf(key);
    if (id == TextId::count) return std::string(key);
    return Tr(id);
}

Language Current() {
    return Catalog::current();
}

void SetLanguage(Language language) {
    EnsureRegistered();
    Catalog::SetCurrent(language);
}

}  // namespace texts
