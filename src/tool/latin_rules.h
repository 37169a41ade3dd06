// How English-speaking astronomers say a Latin or Greek name that no table
// lists, where espeak-ng's English spelling rules go wrong: Latin stress
// (Clavius on the first syllable, Ptolemaeus on -MAE-, Procellarum on -LA-),
// Greek "ch" as k (Aristarchus), long vowels in open stressed syllables.
#pragma once

#include <string>
#include <string_view>

namespace parlomat {

// The phonemes (espeak-ng's notation) for `word` when it has a Latin or
// Greek ending these rules know (-us, -um, -ae, -arum, -orum, -ides, -es
// ...); false, leaving `phonemes` alone, for any other word, which is then
// better left to espeak-ng.
bool latinPhonemes(std::string_view word, std::string& phonemes);

}  // namespace parlomat
