// The library's names file as start-up reads it: its rows, and the row of
// each recording. Reading it touches nothing but the file system, so a
// back-end may have it read on a thread of its own while its windows start.
#pragma once

#include <string>
#include <unordered_map>

#include "logic/files/file_system.h"
#include "logic/names/names_file.h"

namespace parlomat {

struct LibraryNames {
  NamesFile file;
  std::unordered_map<std::string, size_t> byRecording;  // row of each recording's name
};

// Reads "Names.tsv" beside Audio/: no rows and no notes when there is none;
// a file that cannot be read is one note, at line 0, saying why.
LibraryNames readLibraryNamesFile(FileSystem& files);

}  // namespace parlomat
