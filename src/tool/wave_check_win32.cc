// On Windows the program plays recordings with the system's player, which
// the script driver's RIFF walk follows: a WAVE it accepts plays.
#include <climits>

#include "headless/wave_length.h"
#include "tool/wave_check.h"

namespace parlomat {

bool isPlayableWave(std::string_view image, std::string* reason) {
  auto refuse = [&](const char* why) {
    if (reason != nullptr) *reason = why;
    return false;
  };
  if (image.empty()) return refuse("empty");
  if (image.size() > size_t(INT_MAX)) return refuse("too large");
  std::optional<uint64_t> length =
      waveLengthMs(reinterpret_cast<const uint8_t*>(image.data()), image.size());
  if (!length) return refuse("not a PCM WAVE image");
  if (*length == 0) return refuse("no samples");
  return true;
}

}  // namespace parlomat
