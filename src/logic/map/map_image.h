// A picture the map is drawn into, and its colours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace parlomat {

// Pixels row by row from the top, each 0xAARRGGBB with alpha 255: in memory
// (little-endian) the layout of Qt's QImage::Format_RGB32 and of a 32-bit
// Windows DIB; a web canvas wants red and blue swapped.
struct MapImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

inline constexpr uint32_t kMapSky = 0xff101218;      // round the disc
inline constexpr uint32_t kMapLetters = 0xffc8c8c8;  // N, S, E, W
inline constexpr uint32_t kMapRing = 0xffff4020;     // the feature's ring and cross
inline constexpr uint32_t kMapHalo = 0xff000000;     // under the ring, so it shows on bright ground

inline uint32_t greyPixel(int level) { return 0xff000000u | uint32_t(level) * 0x010101u; }

// `over` laid on `under` with coverage `alpha` (0 to 1).
uint32_t blendPixel(uint32_t under, uint32_t over, double alpha);

}  // namespace parlomat
