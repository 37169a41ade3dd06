// The four letters that tell the disc's orientation, as a tiny bitmap font.
#pragma once

#include <array>
#include <cstdint>

namespace parlomat {

inline constexpr int kLetterWidth = 5, kLetterHeight = 7;

// The rows of `letter` (N, S, E or W), top first, the leftmost pixel in
// bit 4; any other letter is blank.
const std::array<uint8_t, kLetterHeight>& letterRows(char letter);

}  // namespace parlomat
