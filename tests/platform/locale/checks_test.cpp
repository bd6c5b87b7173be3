// Misuse at the language entries: a Language made from a number that names none. Each logs and
// answers empty, or leaves the catalogue as it was.
#include <gtest/gtest.h>

#include "platform/locale/catalog.h"
#include "platform/locale/language.h"
#include "support/check_table.h"

using namespace platform::locale;

TEST(LocaleChecks, ALanguageThatIsNoneLogsAndChangesNothing) {
    // Two past the count of ten gives the 12 seen in the messages. The cast compiles without
    // complaint, so only the checks at run time can catch such a value.
    const Language none = static_cast<Language>(kLanguageCount + 2);
    const Language before = Catalog::current();
    const uint32_t version = Catalog::version();
    testing_support::ExpectEachCheckLogs({
        {"its code", [&] { EXPECT_EQ(Code(none), ""); },
         "locale: Code of language 12: no such language"},
        {"its name", [&] { EXPECT_EQ(NativeName(none), ""); },
         "locale: NativeName of language 12"},
        {"its table", [&] { EXPECT_EQ(Catalog::TableOf(none), nullptr); },
         "locale: TableOf of language 12"},
        {"a text in it", [&] { EXPECT_EQ(Catalog::FindIn(none, "menu.play"), ""); },
         "locale: FindIn of language 12"},
        {"switching to it",
         [&] {
             Catalog::SetCurrent(none);
             EXPECT_EQ(Catalog::current(), before);
         },
         "locale: SetCurrent of language 12"},
        {"registering a table of it",
         [&] {
             // Static, like the tables in the other catalogue tests, so it would outlive this
             // function if it were registered.
             static const TextTable table{none, {{"menu.play", "?"}}};
             Catalog::Register(table);
         },
         "locale: Register of language 12"},
    });
    // Compared once, after all the rows: a switch or a registration that slipped through would
    // show as a changed version, which is also what tells users of the catalogue to look their
    // texts up again.
    EXPECT_EQ(Catalog::version(), version);
}
