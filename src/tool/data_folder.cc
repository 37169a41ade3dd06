#include "tool/data_folder.h"

#include <system_error>

namespace parlomat {

namespace fs = std::filesystem;

// Both relative to the folder the executable lies in; set by the build.
static_assert(sizeof(PARLOMAT_INSTALLED_DATA) > 1 && sizeof(PARLOMAT_BUILD_TREE_DATA) > 1);

fs::path dataFolderOf(const fs::path& executable) {
  const fs::path folder = executable.parent_path();
  const fs::path installed = (folder / PARLOMAT_INSTALLED_DATA).lexically_normal();
  const fs::path buildTree = (folder / PARLOMAT_BUILD_TREE_DATA).lexically_normal();
  std::error_code error;
  if (fs::is_directory(installed, error)) return installed;
  if (fs::is_directory(buildTree, error)) return buildTree;
  return installed;
}

fs::path dataFolder() {
  std::error_code error;
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  return dataFolderOf(error ? fs::path("parlomat-tool") : self);
}

}  // namespace parlomat
