// A canonical PCM WAVE image: the 44-byte RIFF header and the samples.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace parlomat {

// `pcm` (interleaved little-endian samples of `bits` bits) behind a RIFF
// header with one "fmt " chunk for PCM and one "data" chunk.
std::string pcmWaveImage(uint32_t rate, uint16_t channels, uint16_t bits, std::string_view pcm);

}  // namespace parlomat
