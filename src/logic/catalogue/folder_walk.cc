#include "logic/catalogue/folder_walk.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "logic/text/ascii_case.h"
#include "logic/files/file_system.h"
#include "logic/text/folder_spellings.h"
#include "logic/files/native_files.h"

namespace parlomat {

const char* const gAudioExtensions[3] = {".QebA", nullptr, nullptr};
const char* const gJPEGExtensions[3] = {".QebI", nullptr, nullptr};

namespace {

constexpr int16_t kDeepestLevel = 10;
constexpr size_t kMaxExtensionLen = 9;

// One level of the walk: the pattern it was reached by, its folder on disk
// and its entries with their program-text spellings, of which `next` is the
// next to look at.
struct WalkLevel {
  std::string pattern;
  std::filesystem::path folder;
  std::vector<FolderEntry> entries;
  std::vector<std::string> spellings;
  size_t next = 0;
};

// Lists the level's folder and spells its entries, no two alike.
bool listLevel(FileSystem& files, WalkLevel& level) {
  if (!ok(files.listFolder(level.folder, ListDetail::KindsAndSizes, level.entries))) return false;
  std::vector<std::string> names;
  names.reserve(level.entries.size());
  for (const FolderEntry& entry : level.entries) names.push_back(utf8Of(entry.name));
  level.spellings = distinctSpellings(names);
  level.next = 0;
  return true;
}

void putExtensionsInForce(CatalogueWalk& walk, const char* const* list) {
  size_t i = 0;
  for (; i < 3 && list[i] != nullptr; ++i) walk.gExts[i] = list[i];
  for (; i < 3; ++i) walk.gExts[i] = nullptr;
}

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

// The next entry of `level` in program text, with its name on disk; null
// at the end. Names too long to catalogue are passed over.
const std::filesystem::path* readNextEntry(WalkLevel& level, FindData* fd) {
  while (level.next < level.entries.size()) {
    const FolderEntry& entry = level.entries[level.next];
    if (!takeName(level.spellings[level.next++], fd)) continue;
    fd->isDirectory = entry.kind == EntryKind::Folder;
    fd->isRegularFile = entry.kind == EntryKind::File;
    fd->size = entry.size;
    return &entry.name;
  }
  return nullptr;
}

// Lists the sub-folder `native` of `parent` as the next level; false when
// its pattern would be too long or it cannot be listed.
bool enterSubFolder(FileSystem& files, const WalkLevel& parent, const std::filesystem::path& native, const char* name,
                    WalkLevel* child) {
  std::string pattern(parent.pattern);
  if (!pattern.empty() && pattern.back() == '*') pattern.pop_back();
  pattern += name;
  pattern += "/*";
  if (pattern.size() > kMaxPatternLen) return false;
  child->folder = parent.folder / native;
  if (!listLevel(files, *child)) return false;
  child->pattern = pattern;
  return true;
}

int kindOfMarker(char marker) {
  switch (marker) {
    case '.': return 1;
    case '!': return 2;
    case '#': return 3;
    default: return 4;
  }
}

bool endsWithExtension(const char* name, const char* extension) {
  size_t extLength = strlen(extension);
  if (extLength == 0 || extLength > kMaxExtensionLen) return false;
  char dotted[kMaxExtensionLen + 1];
  memcpy(dotted, extension, extLength + 1);
  dotted[0] = '.';
  size_t nameLength = strlen(name);
  if (nameLength < extLength) return false;
  return equalIgnoringAsciiCase(name + nameLength - extLength, dotted);
}

}  // namespace

int fileListFilter(const CatalogueWalk& walk, const FindData& fd) {
  if (fd.isDirectory || !fd.isRegularFile || fd.size == 0 || fd.name[0] == '.') return 0;
  for (const char* extension : walk.gExts) {
    if (extension == nullptr) break;
    if (endsWithExtension(fd.name, extension)) return kindOfMarker(extension[0]);
  }
  return 0;
}

int isRealDirectory(const FindData& fd) { return fd.isDirectory && fd.name[0] != '.' ? 1 : 0; }

Status addToList(CatalogueWalk& walk, const char* fileName, char type, const char* path) {
  if (fileName == nullptr || strnlen(fileName, kMaxListedNameLen + 1) > kMaxListedNameLen)
    return Status::NameTooLong;
  Str255 name;
  pStrFromC(fileName, name);
  return type == 1 ? addImageFile(walk, name, 0, path) : addFolder(walk, name, 0);
}

namespace {

void tallyAdd(CatalogueWalk& walk, WalkTally& tally, const char* fileName, char type, const char* path) {
  ++tally.found;
  if (!ok(addToList(walk, fileName, type, path))) ++tally.refused;
}

}  // namespace

WalkTally fileListBuild(FileSystem& files, CatalogueWalk& walk, ImageSearch* searchPtr,
                        const FSSpec* spec, int16_t maxLevels, int16_t find, int16_t fileType) {
  WalkTally tally;
  if (searchPtr == nullptr || spec == nullptr) return tally;
  putExtensionsInForce(walk, fileType == 0 ? gJPEGExtensions : gAudioExtensions);

  char path[256];
  memcpy(path, spec->name + 1, spec->name[0]);
  path[spec->name[0]] = 0;
  if (strlen(path) > kMaxPatternLen) return tally;
  if (maxLevels < 0 || maxLevels > kDeepestLevel) maxLevels = kDeepestLevel;
  std::vector<WalkLevel> levels(size_t(maxLevels) + 1);
  levels[0].pattern = path;
  levels[0].folder = patternFolder(files, path);
  if (!listLevel(files, levels[0])) return tally;

  walk.gCurImageSearchPtr = searchPtr;
  initFolders(walk);
  // The top folder is entry 0 of a fresh table, which always has room.
  addFolder(walk, spec->name, 0);
  initImageFiles(walk);

  int level = 0;
  while (level >= 0) {
    WalkLevel& current = levels[size_t(level)];
    FindData fd;
    const std::filesystem::path* native = readNextEntry(current, &fd);
    if (native == nullptr) {
      current.entries.clear();
      --level;
      continue;
    }
    if (fileListFilter(walk, fd) > 0) {
      if (find & kFindFiles) tallyAdd(walk, tally, fd.name, 1, current.pattern.c_str());
    } else if (isRealDirectory(fd)) {
      if (find & kFindFolders) tallyAdd(walk, tally, fd.name, 0, current.pattern.c_str());
      if (level < maxLevels && enterSubFolder(files, current, *native, fd.name, &levels[size_t(level) + 1])) {
        ++level;
      }
    }
  }

  return tally;
}

}  // namespace parlomat
