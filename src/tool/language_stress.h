// A name as its namesake's language says it, made English: the stress and
// the key sounds that a language's own espeak-ng voice gives (Italian c
// before i as ch, Spanish j as h, Dutch ij as "eye", Polish w as v), said
// with English vowels, as an English-speaking astronomer says the name.
#pragma once

#include <string>
#include <string_view>

namespace parlomat {

// The English phonemes for `word` from the phonemes `voiced` that the
// voice of `language` gives it, phoneme names apart by spaces as espeak-ng
// writes them with a separator ("a m 'i tS I" for Amici). False when the
// voice reads the word as English, has no stressed vowel, or gives a sound
// these rules do not know.
bool englishFromVoice(std::string_view language, std::string_view word, std::string_view voiced,
                      std::string& phonemes);

// Which vowel (from 0) of the word the voice stresses, and how many vowels
// it says; false when it stresses none.
bool voiceStress(std::string_view voiced, size_t& stressed, size_t& vowels);

}  // namespace parlomat
