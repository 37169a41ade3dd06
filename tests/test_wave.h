// WAVE images for the tests: silent ones, and the bytes to build odd ones.
#pragma once

#include <cstdint>
#include <string>

#include "logic/sound/pcm_wave.h"

namespace parlomat {

inline std::string littleEndian(uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
  return out;
}

// A silent WAVE image of `frames` frames.
inline std::string makeWave(uint32_t rate, uint16_t channels, uint16_t bits, uint32_t frames) {
  return pcmWaveImage(rate, channels, bits, std::string(size_t(frames) * channels * (bits / 8u), '\0'));
}

// Appends one 16-bit sample, little-endian.
inline void appendSample16(std::string& pcm, int16_t sample) { pcm += littleEndian(uint16_t(sample), 2); }

inline const uint8_t* bytesOf(const std::string& image) {
  return reinterpret_cast<const uint8_t*>(image.data());
}

}  // namespace parlomat
