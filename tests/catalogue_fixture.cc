#include "catalogue_fixture.h"

#include "logic/catalogue/catalogue.h"

namespace parlomat {

void setAudioCatalogue(const std::vector<std::string>& names) {
  gCurImageSearchPtr = &gAudioFiles;
  initFolders();
  addFolder(PString("Audio/*"), 0);
  initImageFiles();
  for (const std::string& name : names) {
    PString fileName(name.c_str());
    addImageFile(fileName, 0, "Audio/*");
  }
}

void releaseCatalogue(ImageSearch& search) {
  gCurImageSearchPtr = &search;
  killFolders();
  killImageFiles();
  gCurImageSearchPtr = nullptr;
}

}  // namespace parlomat
