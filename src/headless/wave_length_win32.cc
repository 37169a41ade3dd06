// Windows has no SDL: a play lasts as long as the system's player takes.
#include "headless/wave_length.h"
#include "logic/base/riff_wave_length.h"

namespace parlomat {

std::optional<uint64_t> waveLengthMs(const uint8_t* image, size_t size) { return riffWaveLengthMs(image, size); }

}  // namespace parlomat
