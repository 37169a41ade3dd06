// Little-endian numbers in byte buffers, whatever the machine's order.
#pragma once

#include <cstdint>

namespace parlomat {

// `at` must hold four readable bytes, least significant first; for example 10 00 00 00 gives 16.
inline uint32_t getLittleEndian32(const unsigned char* at) {
  return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

inline uint16_t getLittleEndian16(const unsigned char* at) {
  // The shift is done in int and the result is cut to 16 bits.
  return uint16_t(at[0] | at[1] << 8);
}

// Writes the lowest byte first into four bytes at `at`.
inline void putLittleEndian32(uint32_t value, unsigned char* at) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

inline void putLittleEndian16(uint16_t value, unsigned char* at) {
  at[0] = static_cast<unsigned char>(value);
  at[1] = static_cast<unsigned char>(value >> 8);
}

}  // namespace parlomat
