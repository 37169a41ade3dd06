// parlomat-tool encode / decode: one recording between WAVE and the
// program's enciphered form.
#pragma once

#include <filesystem>
#include <string>

namespace parlomat {

// Enciphers the WAVE file `in` into `out` with `phrases`; refuses input that
// is not a WAVE image the program could play. Returns the exit status.
int runEncode(const std::filesystem::path& in, const std::filesystem::path& out,
              const std::string& phrases);

// Deciphers `in` into the WAVE file `out`, without the padding of the last
// block; refuses to write what does not decipher into a WAVE image (a wrong
// phrase or a damaged file). Returns the exit status.
int runDecode(const std::filesystem::path& in, const std::filesystem::path& out,
              const std::string& phrases);

}  // namespace parlomat
