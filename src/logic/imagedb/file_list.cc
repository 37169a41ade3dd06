#include "logic/imagedb/file_list.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "logic/shell/alerts.h"
#include "logic/toolbox/folder_spellings.h"
#include "logic/toolbox/native_files.h"
#include "logic/toolbox/toolbox_memory.h"

const char* gAudioExtensions[3] = {".QebA", nullptr, nullptr};
const char* gJPEGExtensions[3] = {".QebI", nullptr, nullptr};
const char* gExts[3] = {nullptr, nullptr, nullptr};

namespace {

constexpr int16_t kDeepestLevel = 10;
constexpr size_t kMaxExtensionLen = 9;

// One level of the walk: the pattern it was reached by and its open listing.
struct DirStack {
  char prevPath[kMaxPatternLen + 1];
  DIR* prevSitem;
};

void putExtensionsInForce(const char* const* list) {
  size_t i = 0;
  for (; i < 3 && list[i] != nullptr; ++i) gExts[i] = list[i];
  for (; i < 3; ++i) gExts[i] = nullptr;
}

// The folder a search pattern names: the pattern less its final '*'.
DIR* openPattern(const char* pattern) {
  std::string_view folder(pattern);
  if (!folder.empty() && folder.back() == '*') folder.remove_suffix(1);
  std::string path = folder.empty() ? std::string(".") : std::string(folder);
  return opendir(nativePath(path.c_str()).c_str());
}

// The program-text spelling of each entry of `listing`, by its name on disk;
// the listing is read through and rewound.
using Spellings = std::unordered_map<std::string, std::string>;
Spellings spellingsOf(DIR* listing) {
  std::vector<std::string> names;
  while (const dirent* entry = readdir(listing)) names.push_back(entry->d_name);
  rewinddir(listing);
  std::vector<std::string> spelled = parlomat::distinctSpellings(names);
  Spellings spellings;
  for (size_t i = 0; i < names.size(); ++i) spellings.emplace(names[i], spelled[i]);
  return spellings;
}

// Puts the program-text spelling of the name on disk `raw` into `fd`; false
// when it is too long to catalogue.
bool takeName(const char* raw, const Spellings& spellings, FindData* fd) {
  auto found = spellings.find(raw);
  // An entry made since the listing was spelled is met next time.
  if (found == spellings.end() || found->second.size() > kMaxListedNameLen) return false;
  memcpy(fd->name, found->second.c_str(), found->second.size() + 1);
  return true;
}

// The next entry of `listing` in program text; `rawName` is its name on disk,
// valid until the listing is read again. Names too long to catalogue are
// passed over. The entry is looked at, never opened.
bool readNextEntry(DIR* listing, const Spellings& spellings, FindData* fd, const char** rawName) {
  while (const dirent* entry = readdir(listing)) {
    if (!takeName(entry->d_name, spellings, fd)) continue;
    struct stat info;
    bool known = fstatat(dirfd(listing), entry->d_name, &info, 0) == 0;
    fd->isDirectory = known && S_ISDIR(info.st_mode);
    fd->isRegularFile = known && S_ISREG(info.st_mode);
    fd->size = known ? uint64_t(info.st_size) : 0;
    *rawName = entry->d_name;
    return true;
  }
  return false;
}

// Opens the sub-folder `rawName` of `parent` as the next level; false when
// its pattern would be too long or it cannot be listed.
bool enterSubFolder(const DirStack& parent, const char* rawName, const char* name,
                    DirStack* child) {
  std::string pattern(parent.prevPath);
  if (!pattern.empty() && pattern.back() == '*') pattern.pop_back();
  pattern += name;
  pattern += "/*";
  if (pattern.size() > kMaxPatternLen) return false;
  int fd = openat(dirfd(parent.prevSitem), rawName, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  DIR* listing = fdopendir(fd);
  if (listing == nullptr) {
    close(fd);
    return false;
  }
  memcpy(child->prevPath, pattern.c_str(), pattern.size() + 1);
  child->prevSitem = listing;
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
  return strcasecmp(name + nameLength - extLength, dotted) == 0;
}

void reportOverflow() {
  char message[64];
  snprintf(message, sizeof message, "%d Too many Images Found to Browse.",
           getOverFlowOfImagesCount());
  Str255 text;
  pStrFromC(message, text);
  errorAlert(6, text);
}

}  // namespace

int fileListFilter(const FindData& fd) {
  if (fd.isDirectory || !fd.isRegularFile || fd.size == 0 || fd.name[0] == '.') return 0;
  for (const char* extension : gExts) {
    if (extension == nullptr) break;
    if (endsWithExtension(fd.name, extension)) return kindOfMarker(extension[0]);
  }
  return 0;
}

int isRealDirectory(const FindData& fd) { return fd.isDirectory && fd.name[0] != '.' ? 1 : 0; }

int16_t addToList(const char* fileName, char type, const char* path) {
  if (fileName == nullptr || strnlen(fileName, kMaxListedNameLen + 1) > kMaxListedNameLen) return 1;
  Str255 name;
  pStrFromC(fileName, name);
  if (type == 1) {
    addImageFile(name, 0, path);
  } else {
    addFolder(name, 0);
  }
  return 1;
}

long fileListBuild(ImageSearch* searchPtr, const FSSpec* spec, int16_t maxLevels, int16_t find,
                   int16_t fileType) {
  long totalHits = 0;
  if (searchPtr == nullptr || spec == nullptr) return 0;
  putExtensionsInForce(fileType == 0 ? gJPEGExtensions : gAudioExtensions);

  char path[256];
  memcpy(path, spec->name + 1, spec->name[0]);
  path[spec->name[0]] = 0;
  if (strlen(path) > kMaxPatternLen) return 0;
  DIR* top = openPattern(path);
  if (top == nullptr) return 0;

  gCurImageSearchPtr = searchPtr;
  initFolders();
  addFolder(spec->name, 0);
  initImageFiles();

  if (maxLevels < 0 || maxLevels > kDeepestLevel) maxLevels = kDeepestLevel;
  auto* stack = static_cast<DirStack*>(NewPtrClear(int32_t(sizeof(DirStack) * (maxLevels + 1))));
  memcpy(stack[0].prevPath, path, strlen(path) + 1);
  stack[0].prevSitem = top;
  std::vector<Spellings> spellings(size_t(maxLevels) + 1);
  spellings[0] = spellingsOf(top);

  int level = 0;
  while (level >= 0) {
    DirStack& current = stack[level];
    FindData fd;
    const char* rawName = nullptr;
    if (!readNextEntry(current.prevSitem, spellings[size_t(level)], &fd, &rawName)) {
      closedir(current.prevSitem);
      current.prevSitem = nullptr;
      --level;
      continue;
    }
    if (fileListFilter(fd) > 0) {
      if (find & kFindFiles) {
        ++totalHits;
        addToList(fd.name, 1, current.prevPath);
      }
    } else if (isRealDirectory(fd)) {
      if (find & kFindFolders) {
        ++totalHits;
        addToList(fd.name, 0, current.prevPath);
      }
      if (level < maxLevels && enterSubFolder(current, rawName, fd.name, &stack[level + 1])) {
        ++level;
        spellings[size_t(level)] = spellingsOf(stack[level].prevSitem);
      }
    }
  }
  free(stack);

  if (getOverFlowOfImagesCount() != 0) reportOverflow();
  return totalHits;
}
