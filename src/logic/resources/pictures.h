// The program's pictures, compiled in as PNG images: the logo strip
// (380 x 161) and the icon (32 x 32).
#pragma once

#include <cstddef>

extern const unsigned char kLogoPng[];
extern const size_t kLogoPng_size;
extern const unsigned char kIconPng[];
extern const size_t kIconPng_size;

inline constexpr int kLogoWidth = 380, kLogoHeight = 161;
