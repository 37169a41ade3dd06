// Small checksums and mixers: a line's CRC-32, a name's 64-bit hash, and
// reproducible draws from a seed.
#pragma once

#include <cstdint>
#include <string_view>

namespace parlomat {

// CRC-32 (the IEEE polynomial, as zlib computes it).
uint32_t crc32Of(std::string_view bytes);
// FNV-1a, 64 bits.
uint64_t fnv1a64(std::string_view bytes);
// SplitMix64's finaliser: every bit of `value` stirs every bit of the result.
uint64_t mix64(uint64_t value);
// A number in [0, 1) drawn from `bits`.
inline double unitDraw(uint64_t bits) { return double(bits >> 11) * 0x1.0p-53; }

}  // namespace parlomat
