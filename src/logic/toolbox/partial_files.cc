// The partial files a durable write goes through, the same on every system.
#include <string>
#include <string_view>
#include <vector>

#include "logic/toolbox/file_system.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPartialMarker = ".part-";

bool isPartialName(const std::string& name) {
  size_t marker = name.rfind(kPartialMarker);
  if (name.empty() || name[0] != '.' || marker == std::string::npos) return false;
  std::string pid = name.substr(marker + kPartialMarker.size());
  return !pid.empty() && pid.find_first_not_of("0123456789") == std::string::npos;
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

void removeStalePartials(const fs::path& folder) {
  std::vector<FolderEntry> entries;
  if (!ok(listFolder(folder, ListDetail::NamesOnly, entries))) return;
  for (const FolderEntry& entry : entries)
    if (isPartialName(utf8Name(entry.name))) removeFile(folder / entry.name);
}

}  // namespace parlomat
