#include "logic/catalogue/folder_walk.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "logic/files/native_files.h"
#include "logic/sound/recording_name.h"
#include "logic/text/ascii_case.h"
#include "logic/text/folder_spellings.h"

namespace parlomat {

namespace {

// The folder a search pattern names: the pattern less its final '*'.
std::filesystem::path patternFolder(FileSystem& files, const char* pattern) {
  std::string_view folder(pattern);
  if (!folder.empty() && folder.back() == '*') folder.remove_suffix(1);
  return nativePath(files, folder.empty() ? "." : std::string(folder).c_str());
}

// Puts the program-text spelling of a name on disk into `fd`; false when it
// is too long to catalogue.
bool takeName(const std::string& name, FindData* fd) {
  if (name.size() > kMaxListedNameLen) return false;
  memcpy(fd->name, name.c_str(), name.size() + 1);
  return true;
}

}  // namespace

int fileListFilter(const FindData& fd) {
  if (fd.isDirectory || !fd.isRegularFile || fd.size == 0 || fd.name[0] == '.') return 0;
  const std::string_view name(fd.name);
  const std::string_view extension(kAudioExtension);
  if (name.size() < extension.size()) return 0;
  return equalIgnoringAsciiCase(name.substr(name.size() - extension.size()), extension) ? 1 : 0;
}

Status addToList(CatalogueWalk& walk, const char* fileName, const char* path) {
  if (fileName == nullptr || strnlen(fileName, kMaxListedNameLen + 1) > kMaxListedNameLen)
    return Status::NameTooLong;
  Str255 name;
  pStrFromC(fileName, name);
  return addImageFile(walk, name, 0, path);
}

WalkTally fileListBuild(FileSystem& files, CatalogueWalk& walk, ImageSearch* searchPtr, const FSSpec* spec) {
  WalkTally tally;
  if (searchPtr == nullptr || spec == nullptr) return tally;
  char pattern[256];
  pStrToC(spec->name, pattern);
  if (strlen(pattern) > kMaxPatternLen) return tally;
  std::vector<FolderEntry> entries;
  if (!ok(files.listFolder(patternFolder(files, pattern), ListDetail::KindsAndSizes, entries))) return tally;
  // Spelled all at once, so that names reading alike in 1252 stay apart.
  std::vector<std::string> names;
  names.reserve(entries.size());
  for (const FolderEntry& entry : entries) names.push_back(utf8Of(entry.name));
  const std::vector<std::string> spellings = distinctSpellings(names);

  walk.gCurImageSearchPtr = searchPtr;
  initFolders(walk);
  // The folder is entry 0 of a fresh table, which always has room.
  addFolder(walk, spec->name, 0);
  initImageFiles(walk);
  for (size_t i = 0; i < entries.size(); ++i) {
    FindData fd;
    if (!takeName(spellings[i], &fd)) continue;
    fd.isDirectory = entries[i].kind == EntryKind::Folder;
    fd.isRegularFile = entries[i].kind == EntryKind::File;
    fd.size = entries[i].size;
    if (fileListFilter(fd) == 0) continue;
    ++tally.found;
    if (!ok(addToList(walk, fd.name, pattern))) ++tally.refused;
  }
  return tally;
}

}  // namespace parlomat
