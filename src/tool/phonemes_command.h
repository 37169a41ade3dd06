// parlomat-tool phonemes: what espeak-ng makes of names, with our
// pronunciations applied, and whether the table comes out as written.
#pragma once

#include <string>
#include <vector>

#include "tool/pronunciations.h"

namespace parlomat {

// Each table word spoken alone: the phonemes espeak-ng uses for it (as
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

// With `texts`, prints what espeak-ng makes of each; without, checks every
// table entry. Returns the exit status (1 when an entry does not match).
int runPhonemes(const std::vector<std::string>& texts, const std::string& voice,
                const std::string& tablePath);

}  // namespace parlomat
