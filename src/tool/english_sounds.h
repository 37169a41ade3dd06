// English phonemes as a reader without the language says a foreign name:
// the sounds a language's reading gives, made into what espeak-ng's English
// voice takes between [[ ]].
#pragma once

#include <string>
#include <vector>

namespace parlomat {

enum class VowelStress { none, primary, secondary };

struct EnglishSound {
  std::string phoneme;  // espeak-ng's English notation: "A:", "tS", "x" ...
  bool vowel = false;
  VowelStress stress = VowelStress::none;  // vowels only
};

// The phoneme string of one word: a y between consonants is dropped, n
// before k or g is ng and ng before another consonant n; a short vowel
// before r and a consonant
// (or the end) takes the r in, as English spells it (ar, ur, or); a word
// ending in a consonant and r or l gets the vowel English puts there
// (-bruh, -tul); a doubled consonant sounds once; stress marks go before
// their vowels.
std::string spelledWord(std::vector<EnglishSound> sounds);

}  // namespace parlomat
