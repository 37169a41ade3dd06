// Russian names in the Latin letters of the lunar gazetteer (Tsiolkovskiy,
// Artem'ev, Krylov): spelt back in Cyrillic, so that espeak-ng's Russian
// dictionary and rules can place the stress, and read from the Cyrillic the
// English way with that stress (tsee-ol-KOF-skee).
#pragma once

#include <string>
#include <string_view>

namespace parlomat {

// The Cyrillic spelling (UTF-8) of one word of the gazetteer's Latin
// spelling; false when the word has a letter the transliteration does not
// use.
bool cyrillicSpelling(std::string_view latin, std::string& cyrillic);

// The number of vowels (syllables) of a Cyrillic word.
size_t russianVowelCount(std::string_view cyrillic);

// English phonemes (espeak-ng's notation) for a Cyrillic word, its vowel
// number `stressed` (from 0) stressed: kh as in loch, zh as in measure, ts,
// a final v as f, -iy as "ee"; false for a letter that is not Russian or
// fewer vowels.
bool russianPhonemes(std::string_view cyrillic, size_t stressed, std::string& phonemes);

}  // namespace parlomat
