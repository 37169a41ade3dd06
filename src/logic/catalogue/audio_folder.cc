#include "logic/catalogue/audio_folder.h"

#include "logic/catalogue/folder_walk.h"
#include "logic/catalogue/catalogue.h"
#include "logic/files/fs_spec.h"

namespace parlomat {

void getAudioBasePath(StringPtr path) { pStrCopy(PString("Audio"), path); }

void addFoldertoPath(ConstStringPtr folderName, StringPtr path) {
  pStrCat(folderName, path);
  pStrCat(PString("/*"), path);
}

Status readAudioFolder() {
  Str255 path;
  getAudioBasePath(path);
  addFoldertoPath(PString(""), path);
  FSSpec spec;
  FSMakeFSSpec(0, 0, path, &spec);
  // Files directly in the folder only: the alternate folders inside it are
  // looked up by name when a recording is played.
  fileListBuild(&gAudioFiles, &spec, 0, kFindFiles, 1);
  return gAudioFiles.numImages == 0 ? Status::NotFound : Status::Ok;
}

}  // namespace parlomat
