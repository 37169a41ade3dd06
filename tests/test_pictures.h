// Pictures the back-ends' tests hand to setItemPicture: one whose
// neighbouring pixels all differ far in colour (any resampling shows), and
// one that looks like the map (a disc on black with a ring where a feature
// is) for the screenshots. tests/web/page_test.mjs computes the stripes too.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace parlomat {

// Filling `area` at its scale, in whole pixels of the screen.
inline Picture stripedPicture(const PictureArea& area, std::string description) {
  Picture picture;
  picture.width = int(std::floor(area.width * area.scale));
  picture.height = int(std::floor(area.height * area.scale));
  picture.scale = area.scale;
  picture.description = std::move(description);
  picture.pixels.reserve(size_t(picture.width) * size_t(picture.height));
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Alternate columns and rows far apart, each pixel's place written in.
      const uint32_t red = (x & 1) != 0 ? 0xE0 : uint32_t(x * 7) & 0x7F;
      const uint32_t green = (y & 1) != 0 ? 0xE0 : uint32_t(y * 5) & 0x7F;
      picture.pixels.push_back(red << 16 | green << 8 | (uint32_t(x + y * 3) & 0xFF));
    }
  }
  return picture;
}

inline Picture discPicture(const PictureArea& area, std::string description) {
  Picture picture = stripedPicture(area, std::move(description));
  const double r = picture.height * 0.45, cx = picture.width / 2.0, cy = picture.height / 2.0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const double d = std::hypot(x - cx, y - cy), ring = std::hypot(x - cx + r * 0.34, y - cy + r * 0.17);
      uint32_t& p = picture.pixels[size_t(y) * size_t(picture.width) + size_t(x)];
      p = d < r ? 0x9A9A96 : 0x000000;
      if (std::abs(ring - r * 0.06) < area.scale) p = 0xFFD000;
    }
  }
  return picture;
}

}  // namespace parlomat
