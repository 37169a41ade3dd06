#include "catalogue_fixture.h"

namespace parlomat {

Catalogue catalogueOf(const std::vector<std::string>& names) {
  Catalogue catalogue;
  CatalogueWalk& walk = catalogue.walk;
  walk.gCurImageSearchPtr = &catalogue.gAudioFiles;
  initFolders(walk);
  addFolder(walk, PString("Audio/*"), 0);
  initImageFiles(walk);
  for (const std::string& name : names) {
    PString fileName(name.c_str());
    addImageFile(walk, fileName, 0, "Audio/*");
  }
  // Cleared so the returned walk holds no pointer into this local catalogue's audio files.
  walk.gCurImageSearchPtr = nullptr;
  return catalogue;
}

}  // namespace parlomat
