// parlomat-tool phonemes: what espeak-ng makes of names, with our
// pronunciations applied, and whether the tables come out as written.
#pragma once

#include <string>
#include <vector>

#include "tool/pronunciations.h"

namespace parlomat {

// Each table entry spoken alone: the phonemes espeak-ng uses for it (as
// `espeak-ng -x` shows them) and whether they are the table's.
struct TableCheck {
  Pronunciation entry;
  std::string spoken;
  std::string ipa;
  bool matches = false;
};

// Needs a running espeak-ng (startSpeech). False with `error` set when
// espeak-ng fails.
bool checkTable(const PronunciationTable& table, std::vector<TableCheck>& checks,
                std::string& error);

// How one text is said: what espeak-ng is given, its phonemes, IPA and a
// respelling.
struct Saying {
  std::string input;
  std::string spoken;
  std::string ipa;
  std::string respelt;
};

// Needs a running espeak-ng. False with `error` set when espeak-ng fails.
bool sayingOf(const PronunciationTable& table, std::string_view text, Saying& saying, std::string& error);

struct PhonemesOptions {
  std::vector<std::string> texts;
  std::string namesFile;  // more texts, one a line; empty: none
  std::string voice = "en";
  std::string tables;     // tables joined by ':'; empty: the shipped ones
  bool latinRules = true;
};

// With texts, prints what espeak-ng makes of each; without, checks every
// table entry. Returns the exit status (1 when an entry does not match).
int runPhonemes(const PhonemesOptions& options);

}  // namespace parlomat
