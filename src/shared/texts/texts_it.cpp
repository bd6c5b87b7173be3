// Italian. Each entry is (id, text) with the English source beside it; an entry left out shows
// in English. A counted text has "#one" and "#other" entries.
#include "shared/texts/texts.h"

namespace texts {

const platform::locale::TextTable& TextsIt() {
    static const platform::locale::TextTable table{platform::locale::Language::it,
                                                   {
                                                       // {"settings.music", "..."},  // Music
                                                   }};
    return table;
}

}  // namespace texts
