#include "logic/toolbox/native_files.h"

#include <string_view>
#include <vector>

#include "logic/toolbox/file_system.h"
#include "logic/toolbox/text_1252.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

std::string utf8Of(const fs::path& path) {
  std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

fs::path pathOfUtf8(const std::string& text) { return fs::path(std::u8string(text.begin(), text.end())); }

// The name of the entry in `folder` that the program spells `component`, or
// empty when there is none.
fs::path findListedName(const fs::path& folder, std::string_view component) {
  std::vector<FolderEntry> entries;
  if (!ok(listFolder(folder, ListDetail::NamesOnly, entries))) return {};
  for (const FolderEntry& entry : entries)
    if (programText(entry.name) == component) return entry.name;
  return {};
}

bool isSpecialComponent(std::string_view component) {
  return component.empty() || component == "." || component == "..";
}

}  // namespace

std::string programText(const fs::path& native) { return utf8ToCp1252(utf8Of(native)); }

fs::path nativePath(const char* path) {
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
    if (looking && !isSpecialComponent(component) && !pathExists(pathOfUtf8(native + spelled))) {
      fs::path listed = findListedName(pathOfUtf8(native), component);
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

}  // namespace parlomat
