#include "tool/tool_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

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

bool readWholeFile(const fs::path& path, std::string& bytes, std::string& error) {
  std::error_code ec;
  std::ifstream in;
  if (fs::is_regular_file(path, ec)) in.open(path, std::ios::binary);
  if (!in.is_open()) {
    error = path.string() + ": not a readable file";
    return false;
  }
  // In one read of the size the file has now; whatever it grew by since, after.
  const uintmax_t expected = fs::file_size(path, ec);
  bytes.resize(ec ? 0 : size_t(expected));
  in.read(bytes.data(), std::streamsize(bytes.size()));
  bytes.resize(size_t(in.gcount()));
  if (!in.eof()) bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = path.string() + ": cannot be read";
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
