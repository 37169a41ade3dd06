/*
 * Builds 16-bit mono PCM WAVE images from synthesiser samples, and recovers such an image from a
 * plaintext that ends in zero padding. waveImage packs each sample as two little-endian bytes and
 * hands them to pcmWaveImage. withoutBlockPadding reads the RIFF size field to find where the
 * image ends.
 */
#include "tool/wave_image.h"

#include <algorithm>

#include "logic/sound/pcm_wave.h"
#include "logic/base/byte_order.h"

namespace parlomat {

namespace {

uint32_t getLe32(std::string_view bytes, size_t at) {
  return getLittleEndian32(reinterpret_cast<const unsigned char*>(bytes.data()) + at);
}

}  // namespace

std::string waveImage(const std::vector<int16_t>& samples, int sampleRate) {
  std::string pcm(samples.size() * 2, '\0');
  for (size_t i = 0; i < samples.size(); ++i)
    putLittleEndian16(uint16_t(samples[i]), reinterpret_cast<unsigned char*>(pcm.data()) + 2 * i);
  return pcmWaveImage(uint32_t(sampleRate), 1, 16, pcm);
}

std::string withoutBlockPadding(std::string_view plain) {
  if (plain.size() < 12 || plain.substr(0, 4) != "RIFF" || plain.substr(8, 4) != "WAVE") {
    return std::string(plain);
  }
  // The RIFF size counts the bytes after its first 8, so a 50-byte image stores 42 and ends at 50.
  // Widening to uint64_t keeps a size of 0xFFFFFFFF plus 8 from wrapping.
  uint64_t end = uint64_t(getLe32(plain, 4)) + 8;
  if (end >= plain.size()) return std::string(plain);
  std::string_view tail = plain.substr(size_t(end));
  bool onlyZeros = std::all_of(tail.begin(), tail.end(), [](char c) { return c == 0; });
  // Padding fills at most one block.
  if (!onlyZeros || tail.size() >= 8) return std::string(plain);
  return std::string(plain.substr(0, size_t(end)));
}

}  // namespace parlomat
