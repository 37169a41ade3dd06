// The program's data files are whole 8-byte cipher blocks: a plaintext is
// padded with zeros to the next whole block before it is enciphered.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace parlomat {

inline constexpr size_t kCipherBlockBytes = 8;

// `n` rounded up to a multiple of 8.
constexpr size_t paddedLength(size_t n) {
  return (n + kCipherBlockBytes - 1) / kCipherBlockBytes * kCipherBlockBytes;
}
// `plain` with zeros added up to a multiple of 8 bytes.
std::string paddedToBlocks(std::string_view plain);
// `plain` padded so and enciphered under `phrases` into `cipher`; false when
// the phrases give no key or it is longer than the cipher takes (2 GiB).
bool encipherPadded(std::string_view plain, const char* phrases, std::string& cipher);

}  // namespace parlomat
