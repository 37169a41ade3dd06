#include "tool/codec_commands.h"

#include <cstdio>

#include "tool/recording_cipher.h"
#include "tool/tool_files.h"
#include "tool/wave_check.h"
#include "tool/wave_image.h"

namespace parlomat {

namespace {

int fail(const std::string& message) {
  fprintf(stderr, "parlomat-tool: %s\n", message.c_str());
  return 1;
}

}  // namespace

int runEncode(const std::filesystem::path& in, const std::filesystem::path& out,
              const std::string& phrases) {
  std::string wave;
  std::string error;
  if (!readWholeFile(in, wave, error)) return fail(error);
  std::string cipher;
  error = encipherPlayable(wave, phrases.c_str(), cipher);
  if (!error.empty()) return fail(in.string() + ": " + error);
  if (!writeFileAtomically(out, cipher, error)) return fail(error);
  return 0;
}

int runDecode(const std::filesystem::path& in, const std::filesystem::path& out,
              const std::string& phrases) {
  std::string cipher;
  std::string error;
  if (!readWholeFile(in, cipher, error)) return fail(error);
  std::string plain;
  if (!decipherRecording(cipher, phrases.c_str(), plain, error)) return fail(in.string() + ": " + error);
  std::string reason;
  if (!isPlayableRecording(plain, &reason)) {
    return fail(in.string() + ": does not decipher into a WAVE image (" + reason +
                "): wrong pass phrase or a damaged file");
  }
  if (!writeFileAtomically(out, withoutBlockPadding(plain), error)) return fail(error);
  return 0;
}

}  // namespace parlomat
