#include "logic/catalogue/catalogue.h"

#include <cstdlib>
#include <cstring>

#include "logic/text/ascii_case.h"
#include "logic/base/memory.h"

namespace parlomat {

ImageSearch gAudioFiles;
CatalogueWalkState gCatalogueWalk;

namespace {

// A Pascal string cut to what a catalogue entry holds.
void copyEntryText(ConstStringPtr text, unsigned char* entry) {
  uint8_t length = text[0] > kMaxEntryNameLen ? kMaxEntryNameLen : text[0];
  entry[0] = length;
  memcpy(entry + 1, text + 1, length);
}

bool sameText(const unsigned char* entry, ConstStringPtr text) {
  return equalIgnoringAsciiCase(std::string_view(reinterpret_cast<const char*>(entry + 1), entry[0]),
                                std::string_view(reinterpret_cast<const char*>(text + 1), text[0]));
}

// Counts an entry refused for want of room, and notes the first table full.
void refuse(CatalogueOverflow table) {
  if (hit == 0) gFirstOverflow = table;
  ++hit;
}

bool hasTables(const ImageSearch* search) {
  return search != nullptr && search->folderRefPtr != nullptr && search->imagesDBPtr != nullptr;
}

}  // namespace

int16_t initFolders() {
  if (gCurImageSearchPtr == nullptr) return 1;
  killFolders();
  gCurImageSearchPtr->folderRefPtr =
      static_cast<FoldersRef*>(NewPtrClear(sizeof(FoldersRef) * kMaxFolders));
  return 0;
}

void killFolders() {
  if (gCurImageSearchPtr == nullptr) return;
  free(gCurImageSearchPtr->folderRefPtr);
  gCurImageSearchPtr->folderRefPtr = nullptr;
  gCurImageSearchPtr->numFolders = 0;
}

int16_t initImageFiles() {
  hit = 0;
  gFirstOverflow = CatalogueOverflow::None;
  if (gCurImageSearchPtr == nullptr) return 1;
  killImageFiles();
  gCurImageSearchPtr->imagesDBPtr =
      static_cast<ImageDB*>(NewPtrClear(sizeof(ImageDB) * kMaxImages));
  return 0;
}

void killImageFiles() {
  if (gCurImageSearchPtr == nullptr) return;
  free(gCurImageSearchPtr->imagesDBPtr);
  gCurImageSearchPtr->imagesDBPtr = nullptr;
  gCurImageSearchPtr->numImages = 0;
}

Status addFolder(ConstStringPtr namePtr, long) {
  ImageSearch* search = gCurImageSearchPtr;
  if (search == nullptr || search->folderRefPtr == nullptr || namePtr == nullptr) return Status::NoTable;
  uint16_t n = search->numFolders;
  if (n >= kMaxFolders) {
    refuse(CatalogueOverflow::Folders);
    search->numFolders = kMaxFolders;
    return Status::TableFull;
  }
  copyEntryText(namePtr, search->folderRefPtr[n].folderName);
  search->numFolders = n + 1;
  return Status::Ok;
}

Status addImageFile(StringPtr fNamePtr, long, const char* path) {
  ImageSearch* search = gCurImageSearchPtr;
  if (!hasTables(search) || fNamePtr == nullptr) return Status::NoTable;
  uint16_t i = search->numImages;
  if (i >= kMaxImages) {
    refuse(CatalogueOverflow::Images);
    search->numImages = kMaxImages;
    return Status::TableFull;
  }
  if (fNamePtr[0] > kMaxEntryNameLen) fNamePtr[0] = kMaxEntryNameLen;

  // Compared as it would be stored, so a long pattern does not make a new
  // folder entry for every file.
  Str255 folder;
  pStrFromC(path != nullptr ? path : "", folder);
  if (folder[0] > kMaxEntryNameLen) folder[0] = kMaxEntryNameLen;
  uint16_t f = search->numFolders;
  if (f == 0 || !sameText(search->folderRefPtr[f - 1].folderName, folder)) {
    if (Status added = addFolder(folder, 0); !ok(added)) {
      // Under another folder's entry it would be looked for in the wrong place.
      refuse(CatalogueOverflow::Folders);
      return added;
    }
  }

  ImageDB& entry = search->imagesDBPtr[i];
  copyEntryText(fNamePtr, entry.name);
  entry.parentIndex = int8_t(search->numFolders - 1);
  search->numImages = i + 1;
  return Status::Ok;
}

int getOverFlowOfImagesCount() { return hit; }

}  // namespace parlomat
