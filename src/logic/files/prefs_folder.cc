/*
 * Names the settings folder, gAppName under the file system's user config folder, and answers
 * NoHome when there is none; with create it also makes the folder, readable by its owner alone.
 */
#include "logic/files/prefs_folder.h"

namespace parlomat {

const char gAppName[] = "Zeror Parlomat";

Status getFileInPrefsFolder(FileSystem& files, bool create, std::filesystem::path& folder) {
  std::optional<std::filesystem::path> base = files.userConfigFolder();
  if (!base) return Status(Status::NoHome, "there is no folder for the settings (no home folder)");
  folder = *base / gAppName;
  if (create) return files.makeFolders(folder, FolderAccess::OwnerOnly);
  return Status::Ok;
}

}  // namespace parlomat
