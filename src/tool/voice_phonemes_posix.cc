/*
 * Switches espeak-ng to the asked voice, turns each word into phonemes clause by clause, and then
 * switches back to the voice it found.
 */
#include "tool/voice_phonemes.h"

#include <espeak-ng/speak_lib.h>

namespace parlomat {

bool voicePhonemes(const std::string& voice, const std::vector<std::string>& words,
                   std::vector<std::string>& phonemes, std::string& error) {
  const espeak_VOICE* current = espeak_GetCurrentVoice();
  std::string before = current != nullptr && current->name != nullptr ? current->name : "";
  // A missing or unnamed current voice is taken to mean espeak-ng has not been started.
  if (before.empty()) {
    error = "espeak-ng has not been started";
    return false;
  }
  if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) {
    error = "espeak-ng has no voice \"" + voice + "\"";
    return false;
  }
  phonemes.clear();
  // A space between phoneme names, so that no name runs into the next.
  constexpr int kSpaced = espeakPHONEMES_SHOW | (' ' << 8);
  for (const std::string& word : words) {
    std::string out;
    const void* text = word.c_str();
    // espeak_TextToPhonemes moves text past the clause it converts and sets it to null at the end,
    // so a word of several clauses yields their phonemes joined by spaces.
    while (text != nullptr) {
      const char* clause = espeak_TextToPhonemes(&text, espeakCHARS_UTF8, kSpaced);
      if (clause != nullptr && *clause != 0) out += (out.empty() ? "" : " ") + std::string(clause);
    }
    phonemes.push_back(out);
  }
  if (espeak_SetVoiceByName(before.c_str()) != EE_OK) {
    error = "espeak-ng could not go back to the voice \"" + before + "\"";
    return false;
  }
  return true;
}

}  // namespace parlomat
