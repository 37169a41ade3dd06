// The Windows build has no espeak-ng: every call says so, and what the tool
// can do instead.
#include "tool/speech.h"

namespace parlomat {

namespace {

constexpr const char* kNoSpeech =
    "speech needs espeak-ng, which the Windows build of parlomat-tool does not have; "
    "build --from-wav enciphers recordings made elsewhere";

}  // namespace

bool speechAvailable(std::string& why) {
  why = kNoSpeech;
  return false;
}

bool startSpeech(const std::string&, std::string& error) { return speechAvailable(error); }

int speechSampleRate() { return 0; }

bool synthesise(std::string_view, std::vector<int16_t>&, std::string& error) {
  return speechAvailable(error);
}

bool spokenPhonemes(std::string_view, bool, std::string&, std::string& error) {
  return speechAvailable(error);
}

}  // namespace parlomat
