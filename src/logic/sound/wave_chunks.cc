#include "logic/sound/wave_chunks.h"

#include <cstring>

#include "logic/base/byte_order.h"

namespace parlomat {

namespace {

constexpr size_t kRiffHeaderBytes = 12;
constexpr size_t kChunkHeaderBytes = 8;

// A chunk id for a message: its four bytes, anything unprintable as '?'.
std::string chunkName(const uint8_t* id) {
  std::string name;
  for (int i = 0; i < 4; ++i) name += (id[i] >= 0x20 && id[i] < 0x7F) ? char(id[i]) : '?';
  return name;
}

}  // namespace

// Where the first chunk begins, or 0 when the loader would not read the
// image as a WAVE at all. The loader also takes an image that lacks the
// RIFF header and begins with "WAVE".
size_t firstChunk(const uint8_t* image, size_t size) {
  if (size >= kRiffHeaderBytes && memcmp(image, "RIFF", 4) == 0 && memcmp(image + 8, "WAVE", 4) == 0) {
    return kRiffHeaderBytes;
  }
  if (size >= 4 && memcmp(image, "WAVE", 4) == 0) return 4;
  return 0;
}

ChunkClamp clampWaveChunks(uint8_t* image, size_t size) {
  ChunkClamp result;
  size_t at = image == nullptr ? 0 : firstChunk(image, size);
  if (at == 0) return result;
  while (size - at >= kChunkHeaderBytes) {
    size_t held = size - at - kChunkHeaderBytes;
    uint32_t declared = getLittleEndian32(image + at + 4);
    if (declared > held) {
      putLittleEndian32(uint32_t(held), image + at + 4);
      if (!result.clamped) {
        result.what = "its \"" + chunkName(image + at) + "\" chunk declares " +
                      std::to_string(declared) + " bytes but " + std::to_string(held) +
                      " follow";
      }
      result.clamped = true;
      break;  // the chunk now ends the image
    }
    // A chunk of odd length is followed by one pad byte.
    size_t next = kChunkHeaderBytes + size_t(declared) + (declared & 1u);
    if (next > size - at) break;
    at += next;
  }
  return result;
}

}  // namespace parlomat
