// On Windows the program plays recordings with the system's player, which
// the RIFF walk follows: a WAVE it accepts plays.
#include "logic/base/riff_wave_length.h"
#include "tool/wave_loader.h"

namespace parlomat {

Status loadWave(std::string_view image, bool& hasSamples) {
  std::optional<uint64_t> length = riffWaveLengthMs(reinterpret_cast<const uint8_t*>(image.data()), image.size());
  if (!length) return Status(Status::NotPlayable, "not a PCM WAVE image");
  hasSamples = *length > 0;
  return {};
}

}  // namespace parlomat
