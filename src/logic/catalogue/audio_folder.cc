/*
 * Builds the main audio folder's search pattern, scans it with fileListBuild into the catalogue's
 * gAudioFiles through its walk, and then detaches the walk.
 */
#include "logic/catalogue/audio_folder.h"

#include "logic/catalogue/folder_walk.h"
#include "logic/catalogue/catalogue.h"
#include "logic/files/fs_spec.h"

namespace parlomat {

// Replaces whatever `path` held.
void getAudioBasePath(StringPtr path) { pStrCopy(PString("Audio"), path); }

void addFoldertoPath(ConstStringPtr folderName, StringPtr path) {
  pStrCat(folderName, path);
  pStrCat(PString("/*"), path);
}

Status readAudioFolder(FileSystem& files, Catalogue& catalogue) {
  Str255 path;
  getAudioBasePath(path);
  addFoldertoPath(PString(""), path);
  FSSpec spec;
  FSMakeFSSpec(0, 0, path, &spec);
  fileListBuild(files, catalogue.walk, &catalogue.gAudioFiles, &spec);
  catalogue.walk.gCurImageSearchPtr = nullptr;
  // A missing folder, one holding only sub-folders, and one holding only empty files all leave
  // zero images.
  if (catalogue.gAudioFiles.numImages == 0) return Status(Status::NotFound, "Audio holds no recording");
  return Status::Ok;
}

}  // namespace parlomat
