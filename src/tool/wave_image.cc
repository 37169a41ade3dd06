#include "tool/wave_image.h"

#include <algorithm>

namespace parlomat {

namespace {

void putLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
}

uint32_t getLe32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | uint8_t(bytes[at + size_t(i)]);
  return value;
}

}  // namespace

std::string waveImage(const std::vector<int16_t>& samples, int sampleRate) {
  constexpr uint32_t kChannels = 1;
  constexpr uint32_t kBytesPerSample = 2;
  uint32_t dataBytes = uint32_t(samples.size() * kBytesPerSample);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  putLe(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  putLe(out, 16, 4);  // fmt chunk size
  putLe(out, 1, 2);   // PCM
  putLe(out, kChannels, 2);
  putLe(out, uint32_t(sampleRate), 4);
  putLe(out, uint32_t(sampleRate) * kChannels * kBytesPerSample, 4);
  putLe(out, kChannels * kBytesPerSample, 2);
  putLe(out, kBytesPerSample * 8, 2);
  out += "data";
  putLe(out, dataBytes, 4);
  for (int16_t sample : samples) putLe(out, uint16_t(sample), 2);
  return out;
}

std::string withoutBlockPadding(std::string_view plain) {
  if (plain.size() < 12 || plain.substr(0, 4) != "RIFF" || plain.substr(8, 4) != "WAVE") {
    return std::string(plain);
  }
  uint64_t end = uint64_t(getLe32(plain, 4)) + 8;
  if (end >= plain.size()) return std::string(plain);
  std::string_view tail = plain.substr(size_t(end));
  bool onlyZeros = std::all_of(tail.begin(), tail.end(), [](char c) { return c == 0; });
  // Padding fills at most one block.
  if (!onlyZeros || tail.size() >= 8) return std::string(plain);
  return std::string(plain.substr(0, size_t(end)));
}

}  // namespace parlomat
