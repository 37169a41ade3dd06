#include "tool/speech.h"

#include <espeak-ng/speak_lib.h>

#include <cstdio>
#include <cstdlib>

namespace parlomat {

namespace {

int gSampleRate = 0;  // 0 until espeak-ng has started

int collectSamples(short* wave, int count, espeak_EVENT* events) {
  auto* samples = static_cast<std::vector<int16_t>*>(events->user_data);
  if (wave != nullptr && count > 0 && samples != nullptr) samples->insert(samples->end(), wave, wave + count);
  return 0;  // go on
}

bool speak(std::string_view text, std::vector<int16_t>* samples, std::string& error) {
  if (gSampleRate <= 0) {
    error = "espeak-ng has not been started";
    return false;
  }
  std::string terminated(text);
  espeak_ERROR result =
      espeak_Synth(terminated.c_str(), terminated.size() + 1, 0, POS_CHARACTER, 0,
                   espeakCHARS_UTF8 | espeakPHONEMES | espeakENDPAUSE, nullptr, samples);
  if (result != EE_OK) {
    error = "espeak-ng could not speak \"" + terminated + "\"";
    return false;
  }
  return true;
}

std::string joinedClauses(const char* trace, size_t size) {
  std::string out;
  bool gap = false;
  for (size_t i = 0; i < size; ++i) {
    char c = trace[i];
    if (c == '\n' || c == '\r' || c == ' ') {
      gap = !out.empty();
      continue;
    }
    if (gap) out += ' ';
    gap = false;
    out += c;
  }
  return out;
}

}  // namespace

bool speechAvailable(std::string&) { return true; }

bool startSpeech(const std::string& voice, std::string& error) {
  if (gSampleRate <= 0) {
    gSampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr,
                                    espeakINITIALIZE_DONT_EXIT);
    if (gSampleRate <= 0) {
      error = "espeak-ng could not start (is espeak-ng-data installed?)";
      return false;
    }
    espeak_SetSynthCallback(collectSamples);
  }
  if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) {
    error = "espeak-ng has no voice \"" + voice + "\"";
    return false;
  }
  return true;
}

int speechSampleRate() { return gSampleRate; }

bool synthesise(std::string_view text, std::vector<int16_t>& samples, std::string& error) {
  samples.clear();
  if (!speak(text, &samples, error)) return false;
  if (samples.empty()) {
    error = "espeak-ng gave no sound for \"" + std::string(text) + "\"";
    return false;
  }
  return true;
}

bool spokenPhonemes(std::string_view text, bool ipa, std::string& phonemes, std::string& error) {
  char* trace = nullptr;
  size_t size = 0;
  FILE* stream = open_memstream(&trace, &size);
  if (stream == nullptr) {
    error = "no memory for the phoneme trace";
    return false;
  }
  espeak_SetPhonemeTrace(ipa ? espeakPHONEMES_IPA : espeakPHONEMES_SHOW, stream);
  bool spoken = speak(text, nullptr, error);
  espeak_SetPhonemeTrace(0, stderr);
  fclose(stream);
  if (spoken) phonemes = joinedClauses(trace, size);
  free(trace);
  return spoken;
}

}  // namespace parlomat
