/*
 * Decodes a RIFF WAVE image into float samples for Web Audio. waveSamples walks the chunks that
 * follow the 12-byte RIFF header. readFormat checks and stores a "fmt " chunk, and the first
 * "data" chunk after it is converted frame by frame with sampleAt into one run per channel. Other
 * chunks are skipped. A data chunk before any format, a broken format or running out of chunks
 * gives nothing.
 */
#include "web/wave_samples.h"

#include <cstring>

#include "logic/base/byte_order.h"

namespace parlomat {

namespace {

constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
constexpr uint32_t kMaxChannels = 32;

bool tagIs(const uint8_t* at, const char* tag) { return memcmp(at, tag, 4) == 0; }

struct Format {
  uint16_t tag = 0, channels = 0, bits = 0, blockAlign = 0;
  uint32_t rate = 0;
};

bool readFormat(const uint8_t* body, uint64_t length, Format& f) {
  if (length < 16) return false;
  f.tag = getLittleEndian16(body);
  f.channels = getLittleEndian16(body + 2);
  f.rate = getLittleEndian32(body + 4);
  f.blockAlign = getLittleEndian16(body + 12);
  f.bits = getLittleEndian16(body + 14);
  // The extensible format names its sample kind in its first GUID bytes.
  if (f.tag == kExtensible) {
    if (length < 40) return false;
    // Offset 24 is where the sub-format begins, after the extension size, valid bits and channel
    // mask.
    f.tag = getLittleEndian16(body + 24);
  }
  bool integer = f.tag == kPcm && f.bits >= 8 && f.bits <= 32 && f.bits % 8 == 0;
  bool real = f.tag == kFloat && (f.bits == 32 || f.bits == 64);
  // blockAlign must equal one frame exactly, since waveSamples steps through frames by it: stereo
  // 16-bit needs 4.
  return (integer || real) && f.channels > 0 && f.channels <= kMaxChannels && f.rate > 0 &&
         f.blockAlign == f.channels * (f.bits / 8);
}

float sampleAt(const uint8_t* at, const Format& f) {
  if (f.tag == kFloat) {
    if (f.bits == 32) {
      uint32_t raw = getLittleEndian32(at);
      float value;
      memcpy(&value, &raw, 4);
      return value;
    }
    // The 64-bit value is put together from two little-endian halves, low word first.
    uint64_t raw = getLittleEndian32(at) | uint64_t(getLittleEndian32(at + 4)) << 32;
    double value;
    memcpy(&value, &raw, 8);
    return float(value);
  }
  // 8-bit samples are unsigned with 128 as silence, so 0x40 gives -64 / 128 = -0.5.
  if (f.bits == 8) return float(int(at[0]) - 128) / 128.0f;
  // Signed little-endian of 2, 3 or 4 bytes, scaled by its full range.
  const int bytes = f.bits / 8;
  uint32_t raw = 0;
  // The bytes go to the top of a 32-bit word so the sign lands on bit 31. The 24-bit bytes 00 00
  // C0 become 0xC0000000, and -2^30 / 2^31 = -0.5.
  for (int i = 0; i < bytes; ++i) raw |= uint32_t(at[i]) << (8 * (4 - bytes + i));
  return float(int32_t(raw)) / 2147483648.0f;
}

}  // namespace

std::optional<WaveSamples> waveSamples(const uint8_t* image, size_t size) {
  if (image == nullptr || size < 12 || !tagIs(image, "RIFF") || !tagIs(image + 8, "WAVE"))
    return std::nullopt;
  Format format;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= size) {
    // The length may be anything up to 0xFFFFFFFF; 64 bits keep the sums below from wrapping.
    uint64_t length = getLittleEndian32(image + at + 4);
    const uint8_t* body = image + at + 8;
    // The loop condition makes at + 8 <= size, so this cannot underflow.
    uint64_t available = size - at - 8;
    if (tagIs(image + at, "fmt ")) {
      if (length > available || !readFormat(body, length, format)) return std::nullopt;
      haveFormat = true;
    } else if (tagIs(image + at, "data")) {
      if (!haveFormat) return std::nullopt;
      // A data chunk longer than the image is cut to the bytes present. The division then drops
      // any partial frame at the end.
      uint64_t bytes = length < available ? length : available;
      WaveSamples out;
      out.rate = format.rate;
      out.channels = format.channels;
      out.frames = size_t(bytes / format.blockAlign);
      out.samples.resize(out.frames * out.channels);
      const int width = format.bits / 8;
      for (size_t frame = 0; frame < out.frames; ++frame)
        for (uint16_t channel = 0; channel < out.channels; ++channel)
          out.samples[channel * out.frames + frame] =
              sampleAt(body + frame * format.blockAlign + channel * width, format);
      return out;
    }
    // Chunks are padded to even lengths.
    if (length > available) break;
    // An odd-length chunk is followed by one pad byte.
    at += 8 + size_t(length) + size_t(length & 1);
  }
  return std::nullopt;
}

}  // namespace parlomat
