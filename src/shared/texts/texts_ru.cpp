// Russian. Each entry is (id, text) with the English source beside it; an entry left out shows
// in English. A counted text has "#one", "#few" and "#many" entries.
#include "shared/texts/texts.h"

namespace texts {

const platform::locale::TextTable& TextsRu() {
    static const platform::locale::TextTable table{platform::locale::Language::ru,
                                                   {
                                                       // {"settings.music", "..."},  // Music
                                                   }};
    return table;
}

}  // namespace texts
