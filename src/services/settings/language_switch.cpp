/*
 * Steps through the languages and keeps the label in line with the text catalog: the name is
 * rewritten on enable, after a press, and on a frame whose catalog version differs from the one
 * last noted.
 */
#include "services/settings/language_switch.h"

#include "platform/locale/catalog.h"
#include "platform/locale/language_choice.h"
#include "platform/log.h"
#include "platform/ui/graphic.h"
#include "shared/texts/texts.h"

void LanguageSwitch::Next() {
    using namespace platform::locale;
    // The remainder wraps: after index kLanguageCount - 1 comes 0.
    const int next = (static_cast<int>(texts::Current()) + 1) % kLanguageCount;
    const Language language = kLanguages[static_cast<size_t>(next)];
    StoreLanguage(language);
    texts::SetLanguage(language);
    platform::Log::Info("Settings: language " + std::string(Code(language)));
    Refresh();
}

void LanguageSwitch::OnEnable() {
    Refresh();
}

void LanguageSwitch::OnUpdate() {
    if (version_ != platform::locale::Catalog::version()) Refresh();
}

void LanguageSwitch::Refresh() {
    version_ = platform::locale::Catalog::version();
    if (platform::Text* t = label.get()) t->text = platform::locale::NativeName(texts::Current());
}
