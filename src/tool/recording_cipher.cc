#include "tool/recording_cipher.h"

#include "logic/cipher/cipher_blocks.h"
#include "logic/cipher/crypto_tea.h"
#include "tool/tool_files.h"
#include "tool/wave_check.h"

namespace parlomat {

bool encipherRecording(std::string_view plain, const char* phrases, std::string& cipher,
                       std::string& error) {
  if (!fitsTheProgram(paddedLength(plain.size()), error)) return false;
  if (!encipherPadded(plain, phrases, cipher)) {
    error = "the pass phrase gives no key";
    return false;
  }
  return true;
}

bool decipherRecording(std::string_view cipher, const char* phrases, std::string& plain,
                       std::string& error) {
  if (cipher.size() % kCipherBlockBytes != 0) {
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

std::string encipherPlayable(std::string_view wave, const char* phrases, std::string& cipher) {
  std::string plain = paddedToBlocks(wave);
  std::string reason;
  if (!isPlayableRecording(plain, &reason)) return "not a WAVE image the program could play: " + reason;
  std::string error;
  if (!encipherRecording(plain, phrases, cipher, error)) return error;
  return {};
}

}  // namespace parlomat
