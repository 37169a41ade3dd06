/*
 * Looks first for the installed folder relative to the executable, then for the folder named in
 * the build-tree note. When neither is a directory, it returns the installed place.
 */
#include "tool/data_folder.h"

#include <string>
#include <system_error>

#include "logic/files/file_system.h"

namespace parlomat {

namespace fs = std::filesystem;

// Relative to the folder the executable lies in; set by the build.
static_assert(sizeof(PARLOMAT_INSTALLED_DATA) > 1);

fs::path dataFolderOf(const fs::path& executable) {
  const fs::path folder = executable.parent_path();
  const fs::path installed = (folder / PARLOMAT_INSTALLED_DATA).lexically_normal();
  std::error_code error;
  if (fs::is_directory(installed, error)) return installed;
  std::string note;
  if (readFileStart(folder / kBuildTreeDataNote, 4096, note).ok()) {
    while (!note.empty() && (note.back() == '\n' || note.back() == '\r')) note.pop_back();
    fs::path buildTree = pathOfUtf8(note);
    if (!note.empty() && fs::is_directory(buildTree, error)) return buildTree;
  }
  return installed;
}

fs::path dataFolder() { return dataFolderOf(executablePath()); }

}  // namespace parlomat
