/*
 * Three functions over bytes: a table-driven CRC-32, a 64-bit FNV-1a hash, and SplitMix64's bit
 * mixer, which turns seed-and-hash pairs into draws.
 */
#include "logic/practice/checksums.h"

#include <array>

namespace parlomat {

namespace {

// Built at compile time: for each byte value, eight steps shift right and, whenever the bit
// shifted out was 1, xor in the reversed polynomial.
constexpr std::array<uint32_t, 256> crcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t value = i;
    for (int bit = 0; bit < 8; ++bit) value = (value & 1) != 0 ? 0xEDB88320u ^ (value >> 1) : value >> 1;
    table[i] = value;
  }
  return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = crcTable();

}  // namespace

uint32_t crc32Of(std::string_view bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  // Because the CRC starts at all ones and is inverted at the end, an empty input gives 0.
  for (unsigned char byte : bytes) crc = kCrcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

uint64_t fnv1a64(std::string_view bytes) {
  // With no bytes the result is this starting value. Each byte is xored in before the multiply,
  // which is the 1a order.
  uint64_t hash = 0xCBF29CE484222325ull;
  for (unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 0x100000001B3ull;
  }
  return hash;
}

uint64_t mix64(uint64_t value) {
  // Each step (adding a constant, an xorshift, a multiply by an odd constant) is one-to-one on 64
  // bits. Distinct inputs therefore give distinct outputs, and 0 does not map to 0.
  value += 0x9E3779B97F4A7C15ull;
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
  return value ^ (value >> 31);
}

}  // namespace parlomat
