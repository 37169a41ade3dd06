#include "tool/tool_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "logic/crypto/crypto_interface.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPartialMarker = ".part-";

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(size_t(written));
  }
  return true;
}

bool isPartialName(const std::string& name) {
  size_t marker = name.rfind(kPartialMarker);
  if (name.empty() || name[0] != '.' || marker == std::string::npos) return false;
  std::string pid = name.substr(marker + kPartialMarker.size());
  return !pid.empty() && pid.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

bool fitsTheProgram(uint64_t bytes, std::string& error) {
  if (bytes <= kMaxEncipheredFileBytes) return true;
  error = std::to_string(bytes) + " bytes, more than the " +
          std::to_string(kMaxEncipheredFileBytes) + " the program reads";
  return false;
}

bool readWholeFile(const fs::path& path, std::string& bytes, std::string& error) {
  // Non-blocking open: a FIFO in place of a file must not hang the tool.
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat info;
  if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    if (fd >= 0) close(fd);
    error = path.string() + ": not a readable file";
    return false;
  }
  if (!fitsTheProgram(uint64_t(info.st_size), error)) {
    close(fd);
    error = path.string() + ": " + error;
    return false;
  }
  // Reads on to one byte past the cap, so a file that grows meanwhile is
  // still caught.
  constexpr size_t kUpTo = size_t(kMaxEncipheredFileBytes) + 1;
  bytes.resize(size_t(info.st_size) + 1);
  size_t got = 0;
  bool failed = false;
  while (!failed) {
    if (got == bytes.size()) {
      if (bytes.size() >= kUpTo) break;
      bytes.resize(std::min(bytes.size() * 2, kUpTo));
    }
    ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed = n < 0;
      break;
    }
    got += size_t(n);
  }
  close(fd);
  bytes.resize(got);
  if (failed) {
    error = path.string() + ": cannot be read";
    return false;
  }
  if (!fitsTheProgram(got, error)) {
    error = path.string() + ": " + error;
    return false;
  }
  return true;
}

fs::path partialFilePath(const fs::path& target) {
  return target.parent_path() /
         ("." + target.filename().string() + std::string(kPartialMarker) +
          std::to_string(getpid()));
}

bool writeFileAtomically(const fs::path& path, std::string_view bytes, std::string& error) {
  fs::path partial = partialFilePath(path);
  int fd = open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = path.string() + ": cannot be written (" + strerror(errno) + ")";
    return false;
  }
  bool written = writeAll(fd, bytes);
  written = close(fd) == 0 && written;
  if (!written || rename(partial.c_str(), path.c_str()) != 0) {
    error = path.string() + ": cannot be written (" + strerror(errno) + ")";
    unlink(partial.c_str());
    return false;
  }
  return true;
}

void removeStalePartials(const fs::path& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (isPartialName(it->path().filename().string())) fs::remove(it->path(), ec);
  }
}
