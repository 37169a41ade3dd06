// The Windows build has no espeak-ng: every call says so, and what the tool
// can do instead.
#include "tool/speech.h"

namespace parlomat {

Status speechAvailable() {
  return Status(Status::NotSupported,
                "speech needs espeak-ng, which the Windows build of parlomat-tool does not have; "
                "build --from-wav enciphers recordings made elsewhere");
}

Status startSpeech(const std::string&) { return speechAvailable(); }

int speechSampleRate() { return 0; }

Status synthesise(std::string_view, Pace, std::vector<int16_t>&) { return speechAvailable(); }

Status spokenPhonemes(std::string_view, bool, std::string&) { return speechAvailable(); }

}  // namespace parlomat
