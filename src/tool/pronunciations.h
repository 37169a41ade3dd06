// Our own pronunciations for words espeak-ng would read as English (the
// Latin words of lunar names: "Mare" is MAH-ray, not the English "mair").
// A plain text table, word TAB phonemes, read at run time so that users can
// extend it; phonemes are in espeak-ng's own notation, as `espeak-ng -x`
// prints them.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tool/name_languages.h"

namespace parlomat {

struct Pronunciation {
  std::string word;
  std::string phonemes;
};

struct PronunciationTable {
  std::vector<Pronunciation> entries;
  // Whether a word no entry lists goes through the Latin and Greek rules
  // (latin_rules.h) before it is left to espeak-ng's English ones.
  bool latinRules = false;
  // The namesakes' languages, and the English phonemes of the words their
  // languages' voices read, by voicedKey (language_readings.h): only the
  // names read so are, so a welcome text is never taken for one.
  NameLanguages languages;
  std::map<std::string, std::string> voiced;
};

// The table that ships with the tool.
std::filesystem::path defaultPronunciationsPath();

// The table of whole names and the words of names that ships beside it.
std::filesystem::path defaultNamePronunciationsPath();

// Lines "word<TAB>phonemes"; blank lines and lines beginning with '#' are
// passed over. False with `error` naming the line when one is malformed.
bool parsePronunciations(std::string_view text, PronunciationTable& table, std::string& error);
bool loadPronunciations(const std::filesystem::path& path, PronunciationTable& table,
                        std::string& error);

// The paths of a list joined by ':' ("a.tsv:b.tsv"); none for "".
std::vector<std::filesystem::path> pronunciationPaths(std::string_view list);

// Loads each of `paths` (the shipped word and name tables when empty) into
// one table; an entry of an earlier table wins over a later one.
bool loadPronunciationTables(const std::vector<std::filesystem::path>& paths, PronunciationTable& table,
                             std::string& error);

// How a name is read: what espeak-ng is given, the namesake's language
// ("" when the table of languages has none), and what decided the reading:
// "table" when the tables list every word, "la" the Latin rules, a
// language's code when its voice read a word, "en" espeak-ng's English
// rules (single letters, initials, are left out of that).
struct NameReading {
  std::string input;
  std::string language;
  std::string decidedBy;
};

// Every word found in the table (whole words, ASCII letter case ignored),
// or else known to the Latin rules when the table asks for them, or else
// read by its namesake language's voice, is replaced by its phonemes in
// [[ ]]; brackets in the name itself become parentheses, so a name can
// never open phoneme input of its own.
NameReading readingOf(const PronunciationTable& table, std::string_view name);

// The text to hand espeak-ng for `name`: readingOf's input.
std::string speechInput(const PronunciationTable& table, std::string_view name);

// Where `voiced` keeps the reading of `word` in `name`.
std::string voicedKey(std::string_view name, std::string_view word);

// The words of a name as the lookup sees them: runs of letters, digits
// and apostrophes.
std::vector<std::string_view> nameWords(std::string_view name);

// Whether a word is read from the tables or by the Latin rules, before
// any language's voice.
bool tableOrRulesRead(const PronunciationTable& table, std::string_view word);

// Whether espeak-ng's rendering `spoken` is the table's `phonemes`: the ';'
// that espeak-ng prints where it links two vowels is not a phoneme, and the
// American voice's flapped t (t#), r-coloured schwa (3r) and "north" vowel
// before r (O:r) are its way of saying t, @r and 0r.
bool samePhonemes(std::string_view phonemes, std::string_view spoken);

}  // namespace parlomat
