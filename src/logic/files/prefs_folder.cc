#include "logic/files/prefs_folder.h"

#include <string>

#include "logic/files/file_system.h"
#include "logic/files/native_files.h"

namespace parlomat {

const char gAppName[] = "Zeror Parlomat";
#ifdef _WIN32
// '|' may not stand in a Windows file name.
const char kNoPrefsFolder[] = "|/";
#else
const char kNoPrefsFolder[] = "/dev/null/";
#endif

namespace {

// The folder in program text, ending in '/'.
std::string prefsFolderText(const std::filesystem::path& base) {
  std::string text = programText(base);
  while (!text.empty() && text.back() == '/') text.pop_back();
  return text + "/" + gAppName + "/";
}

}  // namespace

OSErr getFileInPrefsFolder(StringPtr path, FSSpec*, ConstStringPtr fileName,
                           int create) {
  std::optional<std::filesystem::path> base = userConfigFolder();
  std::string text = base ? prefsFolderText(*base) : "";
  size_t nameLength = fileName != nullptr ? fileName[0] : 0;
  if (!base || text.size() + nameLength > kMaxPStrLen) {
    pStrFromC(kNoPrefsFolder, path);
    return 1;
  }
  pStrFromC(text.c_str(), path);
  if (create != 0 && !ok(makeFolders(*base / gAppName, FolderAccess::OwnerOnly))) return 1;
  return 0;
}

}  // namespace parlomat
