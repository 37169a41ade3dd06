// WAVE images for the tests: a 44-byte RIFF header and silent samples.
#pragma once

#include <cstdint>
#include <string>

inline std::string littleEndian(uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
  return out;
}

inline std::string makeWave(uint32_t rate, uint16_t channels, uint16_t bits, uint32_t frames) {
  uint32_t blockAlign = channels * (bits / 8u);
  uint32_t dataBytes = frames * blockAlign;
  return "RIFF" + littleEndian(36 + dataBytes, 4) + "WAVE" + "fmt " + littleEndian(16, 4) +
         littleEndian(1, 2) + littleEndian(channels, 2) + littleEndian(rate, 4) +
         littleEndian(rate * blockAlign, 4) + littleEndian(blockAlign, 2) +
         littleEndian(bits, 2) + "data" + littleEndian(dataBytes, 4) +
         std::string(dataBytes, '\0');
}

inline const uint8_t* bytesOf(const std::string& image) {
  return reinterpret_cast<const uint8_t*>(image.data());
}
