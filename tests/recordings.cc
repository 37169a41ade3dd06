/*
 * Makes recordings as the program reads them: a WAVE image enciphered with the program's pass
 * phrase, optionally written to a file.
 */
#include "recordings.h"

#include <gtest/gtest.h>

#include "test_wave.h"
#include "logic/cipher/crypto_interface.h"
#include "logic/cipher/cipher_blocks.h"
#include "temp_folder.h"

namespace parlomat {

std::string encipheredImage(std::string image) {
  std::string cipher;
  // A missing key fails the test but still returns, with whatever cipher holds.
  if (!encipherPadded(image, password, cipher)) ADD_FAILURE() << "the program's pass phrase gives no key";
  return cipher;
}

std::string encipheredRecording(double seconds) {
  return encipheredImage(makeWave(8000, 1, 16, uint32_t(seconds * 8000 + 0.5)));
}

void writeRecording(const std::filesystem::path& path, double seconds) {
  writeFileBytes(path, encipheredRecording(seconds));
}

}  // namespace parlomat
