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
};

// The table that ships with the tool.
std::filesystem::path defaultPronunciationsPath();

// Lines "word<TAB>phonemes"; blank lines and lines beginning with '#' are
// passed over. False with `error` naming the line when one is malformed.
bool parsePronunciations(std::string_view text, PronunciationTable& table, std::string& error);
bool loadPronunciations(const std::filesystem::path& path, PronunciationTable& table,
                        std::string& error);

// The text to hand espeak-ng for `name`: every word found in the table
// (whole words, ASCII letter case ignored) replaced by its phonemes in
// [[ ]]; brackets in the name itself become parentheses, so a name can
// never open phoneme input of its own.
std::string speechInput(const PronunciationTable& table, std::string_view name);

// Whether espeak-ng's rendering `spoken` is the table's `phonemes`: the ';'
// that espeak-ng prints where it links two vowels is not a phoneme and is
// not compared.
bool samePhonemes(std::string_view phonemes, std::string_view spoken);

}  // namespace parlomat
