// Fuzz target: a WAVE file handed to `parlomat-tool encode`. What encode
// accepts, the program must play: deciphered, it is the image with its
// block padding, and it passes the program's own check. Decoding it and
// encoding the result again must be accepted too: playable stays playable.
#include <cstdlib>
#include <string>
#include <string_view>

#include "logic/cipher/crypto_interface.h"
#include "tool/recording_cipher.h"
#include "tool/wave_check.h"
#include "tool/wave_image.h"

namespace parlomat {

namespace {

void require(bool holds) {
  if (!holds) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view wave(reinterpret_cast<const char*>(data), size);
  std::string cipher;
  if (!encipherPlayable(wave, password, cipher).ok()) return 0;

  std::string plain;
  require(decipherRecording(cipher, password, plain).ok());
  require(plain.size() % 8 == 0 && plain.size() - wave.size() < 8);
  require(std::string_view(plain).substr(0, wave.size()) == wave);
  require(plain.find_first_not_of('\0', wave.size()) == std::string::npos);
  require(checkPlayableRecording(plain).ok());

  std::string decoded = withoutBlockPadding(plain);
  std::string again;
  require(encipherPlayable(decoded, password, again).ok());
  return 0;
}

}  // namespace parlomat
