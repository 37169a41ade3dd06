// Latin spellings of the Cyrillic and Greek letters, for a system with no
// transliteration of its own (Windows): the spellings ICU's Any-Latin gives
// each letter (a lone sign's macron below left off, two-letter capitals
// spelt as a name begins: "Th"), so that a name reads the same on every
// system once its accents 1252 lacks are left off.
#pragma once

#include <span>

namespace parlomat {

struct RomanisedLetter {
  char32_t letter;
  const char* latin;  // UTF-8
};

// Every letter with a spelling, in code-point order.
std::span<const RomanisedLetter> romanisedLetters();

// The Latin spelling of `letter` (UTF-8), or nullptr when it has none here.
const char* romanisedLetter(char32_t letter);

}  // namespace parlomat
