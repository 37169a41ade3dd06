// The directory walk that fills a catalogue with the data files (and, on
// request, the sub-folders) found under a folder.
#pragma once

#include <cstdint>

#include "logic/catalogue/catalogue.h"
#include "logic/files/file_system.h"
#include "logic/files/fs_spec.h"

namespace parlomat {

// Longest search pattern a walk keeps, and longest entry name it catalogues.
inline constexpr size_t kMaxPatternLen = 254;
inline constexpr size_t kMaxListedNameLen = 253;

// What the walk needs to know of one directory entry.
struct FindData {
  char name[kMaxListedNameLen + 1];  // program text (1252), zero-terminated
  bool isDirectory;
  bool isRegularFile;
  uint64_t size;
};

// Data-file extensions: up to three, null-ended. The first character marks
// the kind ('.' 1, '!' 2, '#' 3, other 4) and stands for the dot.
extern const char* const gAudioExtensions[3];
extern const char* const gJPEGExtensions[3];

// Bits of the `find` argument.
inline constexpr int16_t kFindFiles = 1;
inline constexpr int16_t kFindFolders = 2;

// What a walk found: every matching entry, and how many of them the
// catalogue refused (a table full, or a name too long).
struct WalkTally {
  long found = 0;
  long refused = 0;
};

// Rebuilds `searchPtr` from the folder whose search pattern (folder path and
// "/*") is in spec->name, descending `maxLevels` (0..10, else 10) levels.
// `fileType` 0 collects image files, any other value audio files. Answers
// what it found; nothing, with the catalogue left as it was, when
// `searchPtr` is null or the folder cannot be listed.
// The walk's gExts hold the list in force afterwards.
WalkTally fileListBuild(FileSystem& files, CatalogueWalk& walk, ImageSearch* searchPtr,
                        const FSSpec* spec, int16_t maxLevels, int16_t find, int16_t fileType);
// The kind (1..4) of a data file of the walk's list in force, or 0: directories,
// empty files, anything but a regular file and names starting with '.' never
// count.
int fileListFilter(const CatalogueWalk& walk, const FindData& fd);
// 1 for a directory whose name does not begin with '.', else 0.
int isRealDirectory(const FindData& fd);
// Catalogues `fileName` as a file (type 1) found under the pattern `path`, or
// as a folder (any other type). Status::NameTooLong for a name of more than
// 253 characters, else what the catalogue answered.
Status addToList(CatalogueWalk& walk, const char* fileName, char type, const char* path);

}  // namespace parlomat
