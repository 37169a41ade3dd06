// The walk that fills a catalogue with the recordings found directly in a
// folder (the alternate folders inside it are looked up by name when a
// recording is played, never walked).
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

// What a walk found: every recording, and how many of them the catalogue
// refused (a table full, or a name too long).
struct WalkTally {
  long found = 0;
  long refused = 0;
};

// Rebuilds `searchPtr` from the recordings of the folder whose search
// pattern (folder path and "/*") is in the toolbox record's name field,
// spec->name. Answers what it found; nothing, with the catalogue left as it
// was, when `searchPtr` is null or the folder cannot be listed.
WalkTally fileListBuild(FileSystem& files, CatalogueWalk& walk, ImageSearch* searchPtr, const FSSpec* spec);
// 1 for a recording (".QebA", letter case ignored), else 0: directories,
// empty files, anything but a regular file and names starting with '.'
// never count.
int fileListFilter(const FindData& fd);
// Catalogues the recording `fileName` found under the pattern `path`.
// Status::NameTooLong for a name of more than 253 characters, else what the
// catalogue answered.
Status addToList(CatalogueWalk& walk, const char* fileName, const char* path);

}  // namespace parlomat
