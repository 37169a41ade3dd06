/*
 * Builds a WAVE image in memory: a fixed 44-byte header with little-endian fields, followed by the
 * samples unchanged.
 */
#include "logic/sound/pcm_wave.h"

#include <cstring>

#include "logic/base/byte_order.h"

namespace parlomat {

std::string pcmWaveImage(uint32_t rate, uint16_t channels, uint16_t bits, std::string_view pcm) {
  constexpr size_t kHeaderBytes = 44;
  // Bytes per frame. For example, stereo 16-bit gives 2*(16/8) = 4.
  const uint16_t blockAlign = uint16_t(channels * (bits / 8u));
  const uint32_t dataBytes = uint32_t(pcm.size());
  // The bytes not listed start as zero; bytes 20 and 21 hold format 1 (PCM).
  unsigned char header[kHeaderBytes] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E',
                                        'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0};
  // The RIFF size counts everything after its own 8 bytes: 36 more header bytes plus the data, so
  // 6 data bytes give 42.
  putLittleEndian32(36 + dataBytes, header + 4);
  putLittleEndian16(channels, header + 22);
  putLittleEndian32(rate, header + 24);
  // Bytes per second. For example, 44100 frames of 4 bytes give 176400.
  putLittleEndian32(rate * blockAlign, header + 28);
  putLittleEndian16(blockAlign, header + 32);
  putLittleEndian16(bits, header + 34);
  memcpy(header + 36, "data", 4);
  putLittleEndian32(dataBytes, header + 40);
  std::string image(reinterpret_cast<const char*>(header), kHeaderBytes);
  image.append(pcm);
  return image;
}

}  // namespace parlomat
