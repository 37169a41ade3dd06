#include "logic/map/map_image.h"

namespace parlomat {

uint32_t blendPixel(uint32_t under, uint32_t over, double alpha) {
  uint32_t result = 0xff000000u;
  for (int shift : {0, 8, 16}) {
    const double below = (under >> shift) & 0xff, above = (over >> shift) & 0xff;
    // Between two levels of 0 to 255, so adding a half rounds.
    result |= uint32_t(below + (above - below) * alpha + 0.5) << shift;
  }
  return result;
}

}  // namespace parlomat
