/*
 * Pads a plaintext with zero bytes to whole 8-byte blocks and enciphers the padded copy with
 * EncryptData under the given phrase list.
 */
#include "logic/cipher/cipher_blocks.h"

#include <climits>

#include "logic/cipher/crypto_tea.h"

namespace parlomat {

std::string paddedToBlocks(std::string_view plain) {
  std::string blocks(plain);
  blocks.resize(paddedLength(plain.size()), '\0');
  return blocks;
}

bool encipherPadded(std::string_view plain, const char* phrases, std::string& cipher) {
  // EncryptData takes an int length, so a padded size above INT_MAX is refused before anything is
  // copied.
  if (paddedLength(plain.size()) > size_t(INT_MAX)) return false;
  cipher = paddedToBlocks(plain);
  return EncryptData(cipher.data(), cipher.data(), int(cipher.size()), phrases);
}

}  // namespace parlomat
