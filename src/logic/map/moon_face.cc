#include "logic/map/moon_face.h"

#include <algorithm>
#include <cmath>

namespace parlomat {

double moonFaceGrey(double latitude, double longitude) {
  const unsigned char* pixels = kMoonFacePgm + kMoonFaceHeader.size();
  // Pixel centres lie half a pixel in from the edges.
  const double u = (longitude + 180) * (kMoonFaceWidth / 360.0) - 0.5;
  const double v = std::clamp((90 - latitude) * (kMoonFaceHeight / 180.0) - 0.5, 0.0,
                              kMoonFaceHeight - 1.0);
  // u is at least -0.5: shifted by one, a cast rounds down.
  const int left = int(u + 1) - 1, top = int(v);
  const double across = u - left, down = v - top;
  // Across the date line the left and right edges meet.
  const int x0 = left < 0 ? kMoonFaceWidth - 1 : left;
  const int x1 = x0 + 1 == kMoonFaceWidth ? 0 : x0 + 1;
  const unsigned char* row0 = pixels + top * kMoonFaceWidth;
  const unsigned char* row1 = top + 1 < kMoonFaceHeight ? row0 + kMoonFaceWidth : row0;
  return (row0[x0] * (1 - across) + row0[x1] * across) * (1 - down) +
         (row1[x0] * (1 - across) + row1[x1] * across) * down;
}

}  // namespace parlomat
