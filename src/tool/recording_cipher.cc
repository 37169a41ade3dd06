#include "tool/recording_cipher.h"

#include "logic/crypto/crypto_tea.h"
#include "tool/tool_files.h"
#include "tool/wave_check.h"

namespace parlomat {

namespace {

constexpr size_t kBlockBytes = 8;

}  // namespace

std::string paddedToBlocks(std::string_view plain) {
  std::string blocks(plain);
  blocks.resize((plain.size() + kBlockBytes - 1) / kBlockBytes * kBlockBytes, '\0');
  return blocks;
}

bool encipherRecording(std::string_view plain, const char* phrases, std::string& cipher,
                       std::string& error) {
  std::string blocks = paddedToBlocks(plain);
  if (!fitsTheProgram(blocks.size(), error)) return false;
  cipher.assign(blocks.size(), '\0');
  if (!EncryptData(blocks.data(), cipher.data(), int(blocks.size()), phrases)) {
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

std::string encipherPlayable(std::string_view wave, const char* phrases, std::string& cipher) {
  std::string plain = paddedToBlocks(wave);
  std::string reason;
  if (!isPlayableRecording(plain, &reason)) return "not a WAVE image the program could play: " + reason;
  std::string error;
  if (!encipherRecording(plain, phrases, cipher, error)) return error;
  return {};
}

}  // namespace parlomat
