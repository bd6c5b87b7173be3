// Japanese. Each entry is (id, text) with the English source beside it; an entry left out shows
// in English. A counted text has only "#other" entries.
#include "shared/texts/texts.h"

namespace texts {

const platform::locale::TextTable& TextsJa() {
    static const platform::locale::TextTable table{platform::locale::Language::ja,
                                                   {
                                                       // {"settings.music", "..."},  // Music
                                                   }};
    return table;
}

}  // namespace texts
