// Speech from espeak-ng. The library keeps one instance per process and is
// not thread-safe: use it from one thread, and fork for more.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "logic/base/status.h"

namespace parlomat {

// How fast a recording is spoken: at the voice's own rate, or at about two
// thirds of it, for the slow recordings a learner listens to.
enum class Pace { Normal, Slow };

// Status::Ok when this build can speak at all; otherwise NotSupported with
// the reason.
Status speechAvailable();

// Starts the process's espeak-ng instance (once) and selects `voice`.
Status startSpeech(const std::string& voice);

// The sample rate of what synthesise gives (22050 Hz for espeak-ng's voices).
int speechSampleRate();

// Speaks UTF-8 `text`, in which [[ ]] holds phonemes, into 16-bit mono
// samples at `pace`. Fails when espeak-ng refuses it or gives no sound.
Status synthesise(std::string_view text, Pace pace, std::vector<int16_t>& samples);

// The phonemes espeak-ng speaks for `text`, as `espeak-ng -x` prints them
// (in IPA when `ipa`), clauses joined by a space.
Status spokenPhonemes(std::string_view text, bool ipa, std::string& phonemes);

}  // namespace parlomat
