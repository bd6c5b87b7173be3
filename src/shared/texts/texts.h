// The game's texts in the current language: lookups by TextId (the ids of text_ids.h) over the
// tables of texts_<code>.cpp, registered with the platform's catalog on first use. Every text a
// player reads comes from here; numbers in texts are written as the language writes them.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/locale/catalog.h"
#include "platform/locale/language.h"
#include "shared/texts/text_ids.h"

namespace texts {

using platform::locale::Language;
using platform::locale::TextArg;

// One table per language (texts_<code>.cpp).
const platform::locale::TextTable& TextsEn();
const platform::locale::TextTable& TextsEs();
const platform::locale::TextTable& TextsPtBr();
const platform::locale::TextTable& TextsFr();
const platform::locale::TextTable& TextsDe();
const platform::locale::TextTable& TextsIt();
const platform::locale::TextTable& TextsPl();
const platform::locale::TextTable& TextsTr();
const platform::locale::TextTable& TextsRu();
const platform::locale::TextTable& TextsJa();
const platform::locale::TextTable& TableFor(Language language);

// Registers every table with the catalog (done by the lookups below on first use; again after a
// test replaced one).
void RegisterAll();

// In the browser only English is built in: another language's table is a file fetched when that
// language is first shown (a first visit downloads no other language). The hook hears the path
// the game reads it from when it is wanted and not there; ReloadTables reads what arrived.
void SetMissingTableHook(std::function<void(const std::string& path)> hook);
void ReloadTables();

// The id's key in the tables ("settings.music") and whether it is a counted text.
std::string_view Key(TextId id);
bool IsCounted(TextId id);
// The id of a key; TextId::count for a key that is no id.
TextId IdOf(std::string_view key);

// The text of `id` in the current language (English for an entry the language lacks), with its
// placeholders filled from `args`.
std::string Tr(TextId id, std::initializer_list<TextArg> args = {});
// The same without placeholders filled, as the table holds it (valid while the tables are).
std::string_view View(TextId id);
// A counted text: the plural form for `count`, with {n} the count as the language writes it.
std::string Count(TextId id, long long count, std::initializer_list<TextArg> args = {});
// A whole number as the current language writes it (thousands separators).
std::string Number(long long value);
// For tunables that hold a text's key ("praise.great"): its text; anything that is no key comes
// back as it is.
std::string TrKey(std::string_view key);

// The current language and switching it (bumps the catalog's version: shown texts follow).
Language Current();
void SetLanguage(Language language);

}  // namespace texts
