/*
 * Builds and reads recordings the way the program stores them. Enciphering pads the data to whole
 * 8-byte blocks, and deciphering takes a whole file, padding included. encipherPlayable first
 * confirms that the padded WAVE image, the one the program would play, is playable. Both
 * directions check the size with fitsTheProgram before any ciphering, and both report a phrase
 * list that yields no key as NoKey.
 */
#include "tool/recording_cipher.h"

#include "logic/cipher/cipher_blocks.h"
#include "logic/cipher/crypto_tea.h"
#include "tool/tool_files.h"
#include "tool/wave_check.h"

namespace parlomat {

namespace {

Status noKey() { return Status(Status::NoKey, "the pass phrase gives no key"); }

}  // namespace

Status encipherRecording(std::string_view plain, const char* phrases, std::string& cipher) {
  // The limit is checked on the padded length, because that is what gets stored. For example, 70
  // bytes become 72.
  if (Status fits = fitsTheProgram(paddedLength(plain.size())); !fits.ok()) return fits;
  if (!encipherPadded(plain, phrases, cipher)) return noKey();
  return {};
}

Status decipherRecording(std::string_view cipher, const char* phrases, std::string& plain) {
  // A partial block cannot be deciphered, so it is refused before DecryptData runs. For example,
  // 71 bytes fail here.
  if (cipher.size() % kCipherBlockBytes != 0) {
    return Status(Status::BadLength, "length " + std::to_string(cipher.size()) + " is not a multiple of 8");
  }
  if (Status fits = fitsTheProgram(cipher.size()); !fits.ok()) return fits;
  // `plain` is given the cipher's full length so that DecryptData can write every block into it.
  plain.assign(cipher.size(), '\0');
  if (!DecryptData(cipher.data(), plain.data(), int(cipher.size()), phrases)) return noKey();
  return {};
}

Status encipherPlayable(std::string_view wave, const char* phrases, std::string& cipher) {
  // The padded image is what gets judged, so a recording that only becomes playable once padded
  // still passes.
  std::string plain = paddedToBlocks(wave);
  Status playable = checkPlayableRecording(plain);
  if (!playable.ok()) {
    return Status(playable.code(), "not a WAVE image the program could play: " + playable.message());
  }
  return encipherRecording(plain, phrases, cipher);
}

}  // namespace parlomat
