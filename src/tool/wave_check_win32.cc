// On Windows the program plays recordings with the system's player, which
// the script driver's RIFF walk follows: a WAVE it accepts plays.
#include "logic/sound/riff_wave_length.h"
#include "tool/wave_loader.h"

namespace parlomat {

WaveLoad loadWave(std::string_view image) {
  std::optional<uint64_t> length =
      riffWaveLengthMs(reinterpret_cast<const uint8_t*>(image.data()), image.size());
  if (!length) return {false, false, "not a PCM WAVE image"};
  return {true, *length > 0, {}};
}

}  // namespace parlomat
