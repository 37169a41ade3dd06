// The program's pictures, compiled in as uncompressed 24-bit BMP files (the
// rows bottom-up, blue-green-red): the logo strip (380 x 161) and the icon
// (32 x 32).
#pragma once

#include <cstddef>

namespace parlomat {

extern const unsigned char kLogoBmp[];
extern const size_t kLogoBmp_size;
extern const unsigned char kIconBmp[];
extern const size_t kIconBmp_size;

inline constexpr int kLogoWidth = 380, kLogoHeight = 161;

}  // namespace parlomat
