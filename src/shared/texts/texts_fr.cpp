// French. Each entry is (id, text) with the English source beside it; an entry left out shows
// in English. A counted text has "#one" (0 and 1) and "#other" entries.
#include "shared/texts/texts.h"

namespace texts {

const platform::locale::TextTable& TextsFr() {
    static const platform::locale::TextTable table{platform::locale::Language::fr,
                                                   {
                                                       // {"settings.music", "..."},  // Music
                                                   }};
    return table;
}

}  // namespace texts
