// Our own pronunciations for words espeak-ng would read as English (the
// Latin words of lunar names: "Mare" is MAH-ray, not the English "mair").
// A plain text table, word TAB phonemes, read at run time so that users can
// extend it; phonemes are in espeak-ng's own notation, as `espeak-ng -x`
// prints them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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

// The text to hand espeak-ng for `name`: every word found in the table
// (whole words, ASCII letter case ignored), or else known to the Latin
// rules when the table asks for them, replaced by its phonemes in
// [[ ]]; brackets in the name itself become parentheses, so a name can
// never open phoneme input of its own.
std::string speechInput(const PronunciationTable& table, std::string_view name);

// Whether espeak-ng's rendering `spoken` is the table's `phonemes`: the ';'
// that espeak-ng prints where it links two vowels is not a phoneme, and the
// American voice's flapped t (t#), r-coloured schwa (3r) and "north" vowel
// before r (O:r) are its way of saying t, @r and 0r.
bool samePhonemes(std::string_view phonemes, std::string_view spoken);

}  // namespace parlomat
