#include "logic/toolbox/prefs_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "logic/toolbox/text_1252.h"

namespace parlomat {

const char gAppName[] = "Zeror Parlomat";
const char kNoPrefsFolder[] = "/dev/null/";

namespace {

bool isAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

// The user's configuration folder as the environment names it, in native
// (UTF-8) bytes, or "" when there is none. Relative values are ignored, as
// the XDG rules ask.
std::string configHome() {
  const char* xdg = getenv("XDG_CONFIG_HOME");
  if (isAbsolute(xdg)) return xdg;
  const char* home = getenv("HOME");
  if (!isAbsolute(home)) {
    const passwd* user = getpwuid(getuid());
    home = user != nullptr ? user->pw_dir : nullptr;
    if (!isAbsolute(home)) return "";
  }
  return std::string(home) + "/.config";
}

// The native folder path ending in '/', or "" when no home can be named.
std::string nativePrefsFolder() {
  std::string base = configHome();
  if (base.empty()) return "";
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/" + gAppName + "/";
}

bool isFolder(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// mkdir -p: each missing folder along `folder` (which ends in '/').
bool makeFolders(const std::string& folder) {
  for (size_t end = folder.find('/', 1); end != std::string::npos;
       end = folder.find('/', end + 1)) {
    std::string part = folder.substr(0, end);
    if (isFolder(part)) continue;
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return isFolder(folder);
}

}  // namespace

OSErr getFileInPrefsFolder(StringPtr path, FSSpec*, ConstStringPtr fileName,
                           int create) {
  std::string native = nativePrefsFolder();
  std::string text = utf8ToCp1252(native);
  size_t nameLength = fileName != nullptr ? fileName[0] : 0;
  if (native.empty() || text.size() + nameLength > kMaxPStrLen) {
    pStrFromC(kNoPrefsFolder, path);
    return 1;
  }
  pStrFromC(text.c_str(), path);
  if (create != 0 && !makeFolders(native)) return 1;
  return 0;
}

}  // namespace parlomat
