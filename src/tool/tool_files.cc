#include "tool/tool_files.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace parlomat {

namespace fs = std::filesystem;

bool readWholeFile(const fs::path& path, std::string& bytes, std::string& error) {
  Status status = readFile(path, UINT64_MAX, bytes);
  if (status == Status::NotFound || status == Status::NotRegularFile) {
    error = path.string() + ": not a readable file";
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
