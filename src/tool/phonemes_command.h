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

// How one text is said: what espeak-ng is given, its phonemes, IPA (each
// stress mark where its syllable begins, as the respelling cuts them) and a
// respelling, the namesake's language and what decided the reading (see
// NameReading).
struct Saying {
  std::string input;
  std::string spoken;
  std::string ipa;
  std::string respelt;
  std::string language;
  std::string decidedBy;
};

// How each of `texts` is said, the words their languages' voices read
// included (those `table.voiced` lacks are read first, one voice change per
// language). Needs a running espeak-ng. False with `error` set when
// espeak-ng fails. The guide and the names file take their lines from here.
bool sayingsOf(const PronunciationTable& table, const std::vector<std::string>& texts,
               std::vector<Saying>& sayings, std::string& error);

// The same for one text.
bool sayingOf(const PronunciationTable& table, std::string_view text, Saying& saying, std::string& error);

struct PhonemesOptions {
  std::vector<std::string> texts;
  std::string namesFile;  // more texts, one a line; empty: none
  std::string voice = "en";
  std::string tables;     // tables joined by ':'; empty: the shipped ones
  bool latinRules = true;
  bool languages = true;  // names read by their namesakes' languages
};

// With texts, prints what espeak-ng makes of each; without, checks every
// table entry. Returns the exit status (1 when an entry does not match).
int runPhonemes(const PhonemesOptions& options);

}  // namespace parlomat
