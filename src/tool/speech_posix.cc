/*
 * Drives espeak-ng in synchronous mode, so synthesis runs collectSamples on the calling thread.
 * startSpeech sets espeak-ng up once and picks a voice, and synthesise and spokenPhonemes both go
 * through speak. The vector given to speak travels as espeak-ng's user data: synthesise gathers
 * audio into it, while spokenPhonemes passes none and keeps only the phoneme trace it routes into
 * a memory stream. Both rates below are shared by all calls, so startSpeech must succeed before
 * anything speaks.
 */
#include "tool/speech.h"

#include <espeak-ng/speak_lib.h>

#include <cstdio>
#include <cstdlib>

namespace parlomat {

namespace {

int gSampleRate = 0;  // 0 until espeak-ng has started
int gNormalRate = 0;  // the voice's words a minute

int collectSamples(short* wave, int count, espeak_EVENT* events) {
  // user_data is the pointer speak handed to espeak_Synth; it is null for a phoneme trace, whose
  // audio is dropped.
  auto* samples = static_cast<std::vector<int16_t>*>(events->user_data);
  if (wave != nullptr && count > 0 && samples != nullptr) samples->insert(samples->end(), wave, wave + count);
  return 0;  // go on
}

Status speak(std::string_view text, std::vector<int16_t>* samples) {
  if (gSampleRate <= 0) return Status(Status::NotSupported, "espeak-ng has not been started");
  // The copy gives espeak_Synth a terminated string, and the size passed counts the terminator.
  std::string terminated(text);
  espeak_ERROR result =
      espeak_Synth(terminated.c_str(), terminated.size() + 1, 0, POS_CHARACTER, 0,
                   espeakCHARS_UTF8 | espeakPHONEMES | espeakENDPAUSE, nullptr, samples);
  if (result != EE_OK) return Status(Status::BadInput, "espeak-ng could not speak \"" + terminated + "\"");
  return {};
}

std::string joinedClauses(const char* trace, size_t size) {
  std::string out;
  bool gap = false;
  for (size_t i = 0; i < size; ++i) {
    char c = trace[i];
    // A run of spaces, carriage returns and newlines becomes one space, with none leading or
    // trailing: gap is set only once out has text, and it is written only before a later
    // character. Tabs are kept.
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

Status speechAvailable() { return {}; }

Status startSpeech(const std::string& voice) {
  if (gSampleRate <= 0) {
    gSampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr,
                                    espeakINITIALIZE_DONT_EXIT);
    if (gSampleRate <= 0) {
      return Status(Status::NotSupported, "espeak-ng could not start (is espeak-ng-data installed?)");
    }
    espeak_SetSynthCallback(collectSamples);
    gNormalRate = espeak_GetParameter(espeakRATE, 0);
  }
  if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) {
    return Status(Status::NotFound, "espeak-ng has no voice \"" + voice + "\"");
  }
  return {};
}

int speechSampleRate() { return gSampleRate; }

Status synthesise(std::string_view text, Pace pace, std::vector<int16_t>& samples) {
  samples.clear();
  // The rate is set on every call so that a slow request does not carry over. With a normal rate
  // of 175, slow gives 175 * 2 / 3 = 116 in integer arithmetic.
  espeak_SetParameter(espeakRATE, pace == Pace::Slow ? gNormalRate * 2 / 3 : gNormalRate, 0);
  if (Status spoken = speak(text, &samples); !spoken.ok()) return spoken;
  if (samples.empty()) return Status(Status::BadInput, "espeak-ng gave no sound for \"" + std::string(text) + "\"");
  return {};
}

Status spokenPhonemes(std::string_view text, bool ipa, std::string& phonemes) {
  char* trace = nullptr;
  size_t size = 0;
  FILE* stream = open_memstream(&trace, &size);
  if (stream == nullptr) return Status(Status::ReadFailed, "no memory for the phoneme trace");
  espeak_SetPhonemeTrace(ipa ? espeakPHONEMES_IPA : espeakPHONEMES_SHOW, stream);
  Status spoken = speak(text, nullptr);
  // The trace goes back to standard error before the memory stream is closed, so espeak-ng never
  // writes into a closed stream; closing the stream fixes trace and size.
  espeak_SetPhonemeTrace(0, stderr);
  fclose(stream);
  if (spoken.ok()) phonemes = joinedClauses(trace, size);
  free(trace);
  return spoken;
}

}  // namespace parlomat
