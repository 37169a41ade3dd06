// A respelling a reader without IPA can say: koh-PUR-nih-kus, syllables
// joined by hyphens, the stressed one in capitals.
#pragma once

#include <string>
#include <string_view>

namespace parlomat {

// The respelling of espeak-ng's phonemes for one or more words (as
// `espeak-ng -x` prints them, words apart by spaces). Marks that are not
// sounds (links, pauses, variant numbers) are passed over.
std::string respelling(std::string_view phonemes);

}  // namespace parlomat
