// IPA as a careful dictionary prints it. espeak-ng puts a stress mark just
// before the stressed vowel (kəʊpˈɜːnɪkəs); a dictionary puts it where the
// stressed syllable begins (kəʊˈpɜːnɪkəs).
#pragma once

#include <string>
#include <string_view>

namespace parlomat {

// `ipa` (espeak-ng's IPA of `phonemes`, as `espeak-ng -x` prints them) with
// each stress mark moved back to the start of its syllable, cut where the
// respelling cuts it, word by word. Everything else is kept as it is; a word
// whose marks do not answer its phonemes' stresses is left as it is.
std::string dictionaryIpa(std::string_view phonemes, std::string_view ipa);

}  // namespace parlomat
