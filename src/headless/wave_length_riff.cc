// Where there is no SDL (Windows, the web): as Windows' own player reads it.
#include "headless/wave_length.h"
#include "logic/base/riff_wave_length.h"

namespace parlomat {

std::optional<uint64_t> waveLengthMs(const uint8_t* image, size_t size) { return riffWaveLengthMs(image, size); }

}  // namespace parlomat
