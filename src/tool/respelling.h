// A respelling a reader without IPA can say: koh-PUR-nih-kus, syllables
// joined by hyphens, the stressed one in capitals.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace parlomat {

// The respelling of espeak-ng's phonemes for one or more words (as
// `espeak-ng -x` prints them, words apart by spaces). Marks that are not
// sounds (links, pauses, variant numbers) are passed over.
std::string respelling(std::string_view phonemes);

// A stressed syllable of a word and the consonants (espeak-ng phonemes) it
// begins with, where the respelling cuts it: "koUp'3:nIk@s" has one, primary,
// beginning with p (koh-PUR-nih-kus).
struct StressedOnset {
  bool primary = true;
  std::vector<std::string_view> consonants;
};

// The stressed syllables of one word of phonemes, in order.
std::vector<StressedOnset> stressedOnsets(std::string_view word);

}  // namespace parlomat
