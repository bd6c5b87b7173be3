// Spanish. Each entry is (id, text) with the English source beside it; an entry left out shows
// in English. A counted text has "#one" and "#other" entries.
#include "shared/texts/texts.h"

namespace texts {

const platform::locale::TextTable& TextsEs() {
    static const platform::locale::TextTable table{platform::locale::Language::es,
                                                   {
                                                       // {"settings.music", "..."},  // Music
                                                   }};
    return table;
}

}  // namespace texts
