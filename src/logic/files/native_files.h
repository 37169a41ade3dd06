// The edge between the program's file names (8-bit Windows-1252 text, '/'
// separators) and the file system's native ones.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "logic/files/file_system.h"

namespace parlomat {

// The native path for the program's text `path`: each component converted
// from 1252, or, when no such entry exists, the existing entry whose name the
// program spells as that component (a name 1252 cannot hold exactly is held
// in a best-fit spelling; a name that is not UTF-8 is held byte for byte).
std::filesystem::path nativePath(FileSystem& files, const char* path);

// The program's spelling of a native name or path.
std::string programText(const std::filesystem::path& native);

// The entry names of the folder `folder` (native path) with their spellings,
// in listing order; empty when it cannot be listed.
struct SpelledEntry {
  std::string name;      // on disk, as UTF-8 bytes (utf8Of)
  std::string spelling;  // program text
};
std::vector<SpelledEntry> spelledEntries(FileSystem& files, const std::filesystem::path& folder);

}  // namespace parlomat
