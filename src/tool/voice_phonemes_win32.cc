#include "tool/voice_phonemes.h"

#include "tool/speech.h"

namespace parlomat {

// The Windows build has no espeak-ng; speech.h says so and what to do.
bool voicePhonemes(const std::string&, const std::vector<std::string>&, std::vector<std::string>&,
                   std::string& error) {
  const Status available = speechAvailable();
  if (!ok(available)) error = available.message();
  return ok(available);
}

}  // namespace parlomat
