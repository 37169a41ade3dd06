// Speech from espeak-ng. The library keeps one instance per process and is
// not thread-safe: use it from one thread, and fork for more.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace parlomat {

// True when this build can speak at all; otherwise false with the reason.
bool speechAvailable(std::string& why);

// Starts the process's espeak-ng instance (once) and selects `voice`.
bool startSpeech(const std::string& voice, std::string& error);

// The sample rate of what synthesise gives (22050 Hz for espeak-ng's voices).
int speechSampleRate();

// Speaks UTF-8 `text`, in which [[ ]] holds phonemes, into 16-bit mono
// samples. False with `error` set when espeak-ng refuses it or gives no sound.
bool synthesise(std::string_view text, std::vector<int16_t>& samples, std::string& error);

// The phonemes espeak-ng speaks for `text`, as `espeak-ng -x` prints them
// (in IPA when `ipa`), clauses joined by a space.
bool spokenPhonemes(std::string_view text, bool ipa, std::string& phonemes, std::string& error);

}  // namespace parlomat
