/*
 * Walks the RIFF chunks that follow the 12-byte header. The format chunk supplies the bytes per
 * second, and the first data chunk gives the answer. Every other chunk is skipped.
 */
#include "logic/base/riff_wave_length.h"

#include <climits>

#include "logic/base/byte_order.h"

namespace parlomat {

namespace {

constexpr uint16_t kPcmFormat = 1;

bool tagIs(const uint8_t* at, const char* tag) {
  return at[0] == tag[0] && at[1] == tag[1] && at[2] == tag[2] && at[3] == tag[3];
}

}  // namespace

std::optional<uint64_t> riffWaveLengthMs(const uint8_t* image, size_t size) {
  // The 12 bytes hold "RIFF", the size and "WAVE"; the stated RIFF size itself is never checked.
  if (image == nullptr || size < 12 || size > size_t(INT_MAX)) return std::nullopt;
  if (!tagIs(image, "RIFF") || !tagIs(image + 8, "WAVE")) return std::nullopt;
  uint64_t bytesPerSecond = 0;
  size_t at = 12;
  // Goes on while a whole 8-byte chunk header fits.
  while (at + 8 <= size) {
    uint64_t length = getLittleEndian32(image + at + 4);
    const uint8_t* body = image + at + 8;
    size_t available = size - at - 8;
    if (tagIs(image + at, "fmt ")) {
      // Bits per sample sit at offset 14, so 16 body bytes must be present.
      if (length < 16 || available < 16) return std::nullopt;
      uint16_t format = getLittleEndian16(body);
      uint16_t channels = getLittleEndian16(body + 2);
      uint32_t rate = getLittleEndian32(body + 4);
      uint16_t bits = getLittleEndian16(body + 14);
      // Only integer PCM with whole-byte samples is accepted.
      if (format != kPcmFormat || channels == 0 || rate == 0 || bits == 0 || bits % 8 != 0)
        return std::nullopt;
      bytesPerSecond = uint64_t(rate) * channels * (bits / 8);
    } else if (tagIs(image + at, "data")) {
      // A data chunk before any format chunk is refused.
      if (bytesPerSecond == 0) return std::nullopt;
      // A data chunk longer than the image plays what is there.
      uint64_t samples = length < available ? length : available;
      return (samples * 1000 + bytesPerSecond - 1) / bytesPerSecond;
    }
    // Chunks are padded to even lengths.
    at += 8 + size_t(length) + size_t(length & 1);
    // A length larger than the whole image ends the walk, so a huge length cannot bring `at` back
    // inside the image by wrapping.
    if (length > size) break;
  }
  return std::nullopt;
}

}  // namespace parlomat
