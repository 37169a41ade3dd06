// The Moon's face the map is shaded from: moon_face.pgm, compiled in (see
// the README beside it). Grey, 1024 x 512, equirectangular: longitude -180
// at the left edge, east to the right, north at the top.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace parlomat {

extern const unsigned char kMoonFacePgm[];
extern const size_t kMoonFacePgm_size;

inline constexpr int kMoonFaceWidth = 1024, kMoonFaceHeight = 512;
// The file's fixed header; the pixels follow it, row by row from the north.
inline constexpr std::string_view kMoonFaceHeader = "P5\n1024 512\n255\n";

// The grey level (0 to 255) at latitude, longitude (degrees, east positive,
// longitude in [-180, 180)), between the four nearest pixels.
double moonFaceGrey(double latitude, double longitude);

}  // namespace parlomat
