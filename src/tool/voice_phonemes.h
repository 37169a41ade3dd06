// The phonemes another language's espeak-ng voice gives words, for reading
// a name the way its namesake's language says it.
#pragma once

#include <string>
#include <vector>

namespace parlomat {

// The phonemes the voice `voice` gives each of `words` (UTF-8, one word
// each), phoneme names apart by spaces ("a m 'i tS I"). Needs a started
// espeak-ng (startSpeech); the voice in use before is in use again after.
// False with `error` set when espeak-ng lacks the voice.
bool voicePhonemes(const std::string& voice, const std::vector<std::string>& words,
                   std::vector<std::string>& phonemes, std::string& error);

}  // namespace parlomat
