// The audio folder and the start-up scan of its recordings.
#pragma once

#include "logic/base/status.h"
#include "logic/catalogue/catalogue.h"
#include "logic/files/file_system.h"
#include "logic/text/pascal_strings.h"

namespace parlomat {

// The recordings found by the start-up scan, and what it refused.
struct Catalogue {
  ImageSearch gAudioFiles;
  CatalogueWalk walk;
};

// Fills `catalogue` from the main audio folder. Status::NotFound when it
// holds no recording (the program then says "Missing Audio! Reinstall.").
// The walk no longer points at the catalogue afterwards, so it may move.
Status readAudioFolder(FileSystem& files, Catalogue& catalogue);
// `path` becomes "Audio", the main audio folder, relative to the current
// directory.
void getAudioBasePath(StringPtr path);
// Appends `folderName` and "/*" to `path`, turning a folder path into a
// search pattern.
void addFoldertoPath(ConstStringPtr folderName, StringPtr path);

}  // namespace parlomat
