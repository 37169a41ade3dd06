#include "logic/toolbox/native_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "logic/toolbox/folder_spellings.h"
#include "logic/toolbox/text_1252.h"

namespace {

bool entryExists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

// The name of the entry in `folder` that the program spells `component`, or
// empty when there is none. Such a name is one that 1252 cannot hold exactly,
// one that is not UTF-8 at all, or one told apart from another that reads
// the same.
std::string findListedName(const std::string& folder, std::string_view component) {
  for (const parlomat::SpelledEntry& entry : parlomat::spelledEntries(folder)) {
    if (entry.spelling == component) return entry.name;
  }
  return {};
}

bool isSpecialComponent(std::string_view component) {
  return component.empty() || component == "." || component == "..";
}

bool isReadMode(const char* mode) { return mode[0] == 'r'; }

// Opens for reading without ever blocking (a FIFO with no writer would) and
// only when the path names a regular file.
FILE* openRegularFile(const std::string& path, const char* mode) {
  int access = strchr(mode, '+') != nullptr ? O_RDWR : O_RDONLY;
  int fd = open(path.c_str(), access | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    errno = EINVAL;
    return nullptr;
  }
  int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  FILE* stream = fdopen(fd, mode);
  if (stream == nullptr) close(fd);
  return stream;
}

}  // namespace

std::string nativePath(const char* path) {
  if (path == nullptr) return {};
  std::string_view rest(path);
  std::string native;
  if (!rest.empty() && rest.front() == '/') {
    native = "/";
    rest.remove_prefix(1);
  }
  // Once a component is missing, nothing below it can exist to be looked up.
  bool looking = true;
  while (true) {
    size_t slash = rest.find('/');
    std::string_view component = rest.substr(0, slash);
    std::string spelled = cp1252ToUtf8(component);
    if (looking && !isSpecialComponent(component) && !entryExists(native + spelled)) {
      std::string listed = findListedName(native, component);
      if (listed.empty()) {
        looking = false;
      } else {
        spelled = listed;
      }
    }
    native += spelled;
    if (slash == std::string_view::npos) break;
    native += '/';
    rest.remove_prefix(slash + 1);
  }
  return native;
}

FILE* xpFopen(const char* path, const char* mode) {
  if (path == nullptr || mode == nullptr) return nullptr;
  std::string native = nativePath(path);
  if (isReadMode(mode)) return openRegularFile(native, mode);
  return fopen(native.c_str(), mode);
}
