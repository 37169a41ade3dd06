/*
 * Runs the encode and decode commands. Each reads a whole input file, enciphers or deciphers it
 * with the given pass phrases and writes the result atomically. Any failure is printed on standard
 * error and returns exit code 1; decode also refuses output that is not a playable WAVE image.
 */
#include "tool/codec_commands.h"

#include <cstdio>

#include "tool/recording_cipher.h"
#include "tool/tool_files.h"
#include "tool/wave_check.h"
#include "tool/wave_image.h"

namespace parlomat {

namespace {

int fail(const std::string& message) {
  // Every message carries the "parlomat-tool: " prefix, and the caller returns the 1 as its exit
  // code.
  fprintf(stderr, "parlomat-tool: %s\n", message.c_str());
  return 1;
}

}  // namespace

int runEncode(const std::filesystem::path& in, const std::filesystem::path& out,
              const std::string& phrases) {
  std::string wave;
  if (Status read = readWholeFile(in, wave); !read.ok()) return fail(read.toString());
  std::string cipher;
  if (Status enciphered = encipherPlayable(wave, phrases.c_str(), cipher); !enciphered.ok()) {
    return fail(utf8Of(in) + ": " + enciphered.toString());
  }
  if (Status written = writeFileAtomically(out, cipher); !written.ok()) return fail(written.toString());
  return 0;
}

int runDecode(const std::filesystem::path& in, const std::filesystem::path& out,
              const std::string& phrases) {
  std::string cipher;
  if (Status read = readWholeFile(in, cipher); !read.ok()) return fail(read.toString());
  std::string plain;
  if (Status deciphered = decipherRecording(cipher, phrases.c_str(), plain); !deciphered.ok()) {
    return fail(utf8Of(in) + ": " + deciphered.toString());
  }
  // A decipherment that succeeds can still give bytes that are no playable WAVE image, and such
  // bytes are not written.
  if (Status playable = checkPlayableRecording(plain); !playable.ok()) {
    return fail(utf8Of(in) + ": does not decipher into a WAVE image (" + playable.message() +
                "): wrong pass phrase or a damaged file");
  }
  // The output is the WAVE image without the block padding that enciphering needs.
  if (Status written = writeFileAtomically(out, withoutBlockPadding(plain)); !written.ok()) {
    return fail(written.toString());
  }
  return 0;
}

}  // namespace parlomat
