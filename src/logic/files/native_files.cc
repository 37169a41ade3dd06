#include "logic/files/native_files.h"

#include <string_view>
#include <vector>

#include "logic/files/file_system.h"
#include "logic/text/folder_spellings.h"
#include "logic/text/text_1252.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

// The name of the entry in `folder` that the program spells `component`, or
// empty when there is none. Such a name is one that 1252 cannot hold exactly,
// one that is not UTF-8 at all, or one told apart from another that reads
// the same.
fs::path findListedName(FileSystem& files, const fs::path& folder, std::string_view component) {
  for (const SpelledEntry& entry : spelledEntries(files, folder)) {
    if (entry.spelling == component) return pathOfUtf8(entry.name);
  }
  return {};
}

bool isSpecialComponent(std::string_view component) {
  return component.empty() || component == "." || component == "..";
}

}  // namespace

std::string programText(const fs::path& native) { return utf8ToCp1252(utf8Of(native)); }

fs::path nativePath(FileSystem& files, const char* path) {
  if (path == nullptr) return {};
  std::string_view rest(path);
  std::string native;
  if (!rest.empty() && rest.front() == '/') {
    native.push_back('/');
    rest.remove_prefix(1);
  }
  // Once a component is missing, nothing below it can exist to be looked up.
  bool looking = true;
  while (true) {
    size_t slash = rest.find('/');
    std::string_view component = rest.substr(0, slash);
    std::string spelled = cp1252ToUtf8(component);
    if (looking && !isSpecialComponent(component) && !files.pathExists(pathOfUtf8(native + spelled))) {
      fs::path listed = findListedName(files, pathOfUtf8(native), component);
      if (listed.empty())
        looking = false;
      else
        spelled = utf8Of(listed);
    }
    native += spelled;
    if (slash == std::string_view::npos) break;
    native += '/';
    rest.remove_prefix(slash + 1);
  }
  return pathOfUtf8(native);
}

std::vector<SpelledEntry> spelledEntries(FileSystem& files, const fs::path& folder) {
  std::vector<SpelledEntry> entries;
  std::vector<FolderEntry> listed;
  if (!ok(files.listFolder(folder, ListDetail::NamesOnly, listed))) return entries;
  std::vector<std::string> names;
  names.reserve(listed.size());
  for (const FolderEntry& entry : listed) names.push_back(utf8Of(entry.name));
  std::vector<std::string> spellings = distinctSpellings(names);
  for (size_t i = 0; i < names.size(); ++i) entries.push_back({names[i], spellings[i]});
  return entries;
}

}  // namespace parlomat
