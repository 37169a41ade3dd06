#include "tool/tool_files.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "logic/cipher/crypto_interface.h"

namespace parlomat {

namespace fs = std::filesystem;

bool fitsTheProgram(uint64_t bytes, std::string& error) {
  if (bytes <= kMaxEncipheredFileBytes) return true;
  error = std::to_string(bytes) + " bytes, more than the " +
          std::to_string(kMaxEncipheredFileBytes) + " the program reads";
  return false;
}

bool readWholeFile(const fs::path& path, std::string& bytes, std::string& error) {
  Status status = readFile(path, kMaxEncipheredFileBytes, bytes);
  if (status == Status::NotFound || status == Status::NotRegularFile) {
    error = path.string() + ": not a readable file";
    return false;
  }
  if (status == Status::TooLarge) {
    std::error_code ec;
    uint64_t size = fs::file_size(path, ec);
    fitsTheProgram(ec ? uint64_t(kMaxEncipheredFileBytes) + 1 : size, error);
    error = path.string() + ": " + error;
    return false;
  }
  if (!ok(status)) {
    error = path.string() + ": cannot be read";
    return false;
  }
  return true;
}

bool writeFileAtomically(const fs::path& path, std::string_view bytes, std::string& error) {
  errno = 0;
  if (ok(writeFileDurably(path, bytes))) return true;
  error = path.string() + ": cannot be written (" + strerror(errno) + ")";
  return false;
}

}  // namespace parlomat
