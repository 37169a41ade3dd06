#include "tool/recording_cipher.h"

#include "logic/crypto/crypto_interface.h"
#include "logic/crypto/crypto_tea.h"

namespace parlomat {

namespace {

constexpr size_t kBlockBytes = 8;

bool fitsTheProgram(size_t bytes, std::string& error) {
  if (bytes <= kMaxEncipheredFileBytes) return true;
  error = std::to_string(bytes) + " bytes, more than the " +
          std::to_string(kMaxEncipheredFileBytes) + " the program reads";
  return false;
}

}  // namespace

bool encipherRecording(std::string_view plain, const char* phrases, std::string& cipher,
                       std::string& error) {
  size_t padded = (plain.size() + kBlockBytes - 1) / kBlockBytes * kBlockBytes;
  if (!fitsTheProgram(padded, error)) return false;
  std::string blocks(plain);
  blocks.resize(padded, '\0');
  cipher.assign(padded, '\0');
  if (!EncryptData(blocks.data(), cipher.data(), int(padded), phrases)) {
    error = "the pass phrase gives no key";
    return false;
  }
  return true;
}

bool decipherRecording(std::string_view cipher, const char* phrases, std::string& plain,
                       std::string& error) {
  if (cipher.size() % kBlockBytes != 0) {
    error = "length " + std::to_string(cipher.size()) + " is not a multiple of 8";
    return false;
  }
  if (!fitsTheProgram(cipher.size(), error)) return false;
  plain.assign(cipher.size(), '\0');
  if (!DecryptData(cipher.data(), plain.data(), int(cipher.size()), phrases)) {
    error = "the pass phrase gives no key";
    return false;
  }
  return true;
}

}  // namespace parlomat
