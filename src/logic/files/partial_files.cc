// The partial files a durable write goes through, the same on every system;
// only those of writers that have ended are stale.
#include <string>
#include <string_view>
#include <vector>

#include "logic/files/file_system.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPartialMarker = ".part-";

// The writer of the partial file `name`, or 0 when it is no such file.
unsigned long partialWriter(const std::string& name) {
  size_t marker = name.rfind(kPartialMarker);
  if (name.empty() || name[0] != '.' || marker == std::string::npos) return 0;
  std::string pid = name.substr(marker + kPartialMarker.size());
  if (pid.empty() || pid.size() > 9 || pid.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stoul(pid);
}

std::string utf8Name(const fs::path& name) {
  std::u8string text = name.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace

fs::path partialFilePath(const fs::path& target) {
  // Joined as paths: a name may hold characters a narrow string cannot.
  fs::path name(".");
  name += target.filename();
  name += std::string(kPartialMarker) + std::to_string(processId());
  return target.parent_path() / name;
}

void removeStalePartials(FileSystem& files, const fs::path& folder) {
  std::vector<FolderEntry> entries;
  if (!ok(files.listFolder(folder, ListDetail::NamesOnly, entries))) return;
  for (const FolderEntry& entry : entries)
    if (unsigned long pid = partialWriter(utf8Name(entry.name)); pid > 0 && !files.processRuns(pid))
      files.removeFile(folder / entry.name);
}

}  // namespace parlomat
