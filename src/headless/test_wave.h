// WAVE images for the tests: a 44-byte RIFF header and the samples.
#pragma once

#include <cstdint>
#include <string>

namespace parlomat {

inline std::string littleEndian(uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
  return out;
}

// A WAVE image of the PCM bytes `data`, behind a 44-byte RIFF header.
inline std::string waveFromPcm(uint32_t rate, uint16_t channels, uint16_t bits, const std::string& data) {
  uint32_t blockAlign = channels * (bits / 8u);
  return "RIFF" + littleEndian(36 + uint32_t(data.size()), 4) + "WAVE" + "fmt " + littleEndian(16, 4) +
         littleEndian(1, 2) + littleEndian(channels, 2) + littleEndian(rate, 4) +
         littleEndian(rate * blockAlign, 4) + littleEndian(blockAlign, 2) + littleEndian(bits, 2) +
         "data" + littleEndian(uint32_t(data.size()), 4) + data;
}

inline std::string makeWave(uint32_t rate, uint16_t channels, uint16_t bits, uint32_t frames) {
  return waveFromPcm(rate, channels, bits, std::string(size_t(frames) * channels * (bits / 8u), '\0'));
}

// Appends one 16-bit sample, little-endian.
inline void appendSample16(std::string& pcm, int16_t sample) { pcm += littleEndian(uint16_t(sample), 2); }

inline const uint8_t* bytesOf(const std::string& image) {
  return reinterpret_cast<const uint8_t*>(image.data());
}

}  // namespace parlomat
