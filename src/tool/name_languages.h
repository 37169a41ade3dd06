// The language of a name's namesake (Krylov Russian, Amici Italian, Kepler
// German), so that the name can take its stress and key sounds from that
// language. Rules on the spelling place most names; a table names those
// the rules place wrongly. Both are plain text in the data folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace parlomat {

// A spelling that marks a language: "ov$" a word ending in -ov, "^zh" a
// word beginning with zh, "kh" kh anywhere, "^van$" the word van; "'." an
// apostrophe between letters (the Russian soft sign). ASCII letters match
// in either case, others as written.
struct LanguageRule {
  std::string language;
  std::string pattern;
};

// A name the rules place wrongly, by its namesake (the name without its
// feature word: "Euler" for "Rima Euler"), and the spelling of the
// namesake's first word to give its language's voice where the gazetteer's
// hides the stress or a letter (Korolev as Королёв, Sklodowska as
// Skłodowska; a Russian spelling may mark the stress with U+0301 after its
// vowel where the voice errs: Терешко́ва).
struct NameLanguage {
  std::string namesake;
  std::string language;
  std::string spelling;  // empty: the namesake's own
};

struct NameLanguages {
  std::vector<LanguageRule> rules;  // the first that matches decides
  std::vector<NameLanguage> names;
};

// A language code the tables may use and the espeak-ng voice that reads
// its names; an empty voice: none that reads them in Latin letters, so
// its names are read by the English rules.
struct KnownLanguage {
  std::string_view code;
  std::string_view voice;
};
const KnownLanguage* knownLanguage(std::string_view code);

std::filesystem::path defaultLanguageRulesPath();
std::filesystem::path defaultNameLanguagesPath();

// Lines "language<TAB>pattern" and "namesake<TAB>language[<TAB>spelling]"; blank lines and
// lines beginning with '#' are passed over. False with `error` naming the
// line when one is malformed or names a language the tool does not know.
bool parseLanguageRules(std::string_view text, std::vector<LanguageRule>& rules, std::string& error);
bool parseNameLanguages(std::string_view text, std::vector<NameLanguage>& names, std::string& error);

// Both shipped files; false with `error` naming the file and line.
bool loadNameLanguages(NameLanguages& languages, std::string& error);

// `name` without a leading feature word (Mare, Rima, Mons ...).
std::string_view namesakeOf(std::string_view name);

// Every answer the data gives for `name`: each table line for its namesake,
// and the first rule that matches ("" when none does).
struct LanguageAnswers {
  std::vector<std::string> table;
  std::string rule;
};
LanguageAnswers languageAnswers(const NameLanguages& languages, std::string_view name);

// The table's answer, else the rules'; "" when neither has one.
std::string languageOf(const NameLanguages& languages, std::string_view name);

// The spelling the table gives for the voice to read the first word of
// `name`'s namesake; "" when it gives none.
std::string voiceSpellingOf(const NameLanguages& languages, std::string_view name);

// The first word of a namesake: up to a space, a hyphen or a bracket.
std::string_view firstWordOf(std::string_view namesake);

}  // namespace parlomat
