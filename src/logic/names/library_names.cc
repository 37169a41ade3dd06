#include "logic/names/library_names.h"

namespace parlomat {

LibraryNames readLibraryNamesFile(FileSystem& files) {
  LibraryNames names;
  std::string bytes;
  // One byte past the limit tells the reader the file was longer.
  const Status read = files.readFile(kNamesFileName, kMaxNamesFileBytes + 1, bytes);
  if (read.code() == Status::NotFound) return names;
  if (!ok(read)) {
    names.file.notes.push_back({0, read.toString()});
    return names;
  }
  names.file = parseNamesFile(bytes);
  names.byRecording.reserve(names.file.rows.size());
  for (size_t i = 0; i < names.file.rows.size(); ++i) names.byRecording.emplace(names.file.rows[i].recording, i);
  return names;
}

}  // namespace parlomat
