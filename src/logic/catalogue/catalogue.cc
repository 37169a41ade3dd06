/*
 * Fills the folder and file tables that the walk's ImageSearch owns. initFolders and
 * initImageFiles must run first to make zero-filled tables; the add functions then append entries
 * and count each refusal in `hit`. Each file is stored under the last folder entry, and a new
 * folder entry is made only when the file's pattern differs from that last one.
 */
#include "logic/catalogue/catalogue.h"

#include <cstring>

#include "logic/text/ascii_case.h"

namespace parlomat {

namespace {

// A Pascal string cut to what a catalogue entry holds.
void copyEntryText(ConstStringPtr text, unsigned char* entry) {
  // Cuts to 63 characters so that the text and its length byte fit the 64-byte entry.
  uint8_t length = text[0] > kMaxEntryNameLen ? kMaxEntryNameLen : text[0];
  entry[0] = length;
  memcpy(entry + 1, text + 1, length);
}

// Compares two Pascal strings ignoring ASCII case.
bool sameText(const unsigned char* entry, ConstStringPtr text) {
  return equalIgnoringAsciiCase(std::string_view(reinterpret_cast<const char*>(entry + 1), entry[0]),
                                std::string_view(reinterpret_cast<const char*>(text + 1), text[0]));
}

// Counts an entry refused for want of room, and notes the first table full.
void refuse(CatalogueWalk& walk, CatalogueOverflow table) {
  // `hit` is zero only before the first refusal since initImageFiles, so only that refusal names
  // the table.
  if (walk.hit == 0) walk.gFirstOverflow = table;
  ++walk.hit;
}

bool hasTables(const ImageSearch* search) {
  return search != nullptr && search->folderRefPtr != nullptr && search->imagesDBPtr != nullptr;
}

}  // namespace

int16_t initFolders(CatalogueWalk& walk) {
  if (walk.gCurImageSearchPtr == nullptr) return 1;
  killFolders(walk);
  // make_unique of an array value-initialises it, so every entry starts zero-filled.
  walk.gCurImageSearchPtr->folderRefPtr = std::make_unique<FoldersRef[]>(kMaxFolders);
  return 0;
}

void killFolders(CatalogueWalk& walk) {
  if (walk.gCurImageSearchPtr == nullptr) return;
  walk.gCurImageSearchPtr->folderRefPtr.reset();
  walk.gCurImageSearchPtr->numFolders = 0;
}

int16_t initImageFiles(CatalogueWalk& walk) {
  // The counts are reset even when the walk has no catalogue.
  walk.hit = 0;
  walk.gFirstOverflow = CatalogueOverflow::None;
  if (walk.gCurImageSearchPtr == nullptr) return 1;
  killImageFiles(walk);
  walk.gCurImageSearchPtr->imagesDBPtr = std::make_unique<ImageDB[]>(kMaxImages);
  return 0;
}

void killImageFiles(CatalogueWalk& walk) {
  if (walk.gCurImageSearchPtr == nullptr) return;
  walk.gCurImageSearchPtr->imagesDBPtr.reset();
  walk.gCurImageSearchPtr->numImages = 0;
}

Status addFolder(CatalogueWalk& walk, ConstStringPtr namePtr, long) {
  ImageSearch* search = walk.gCurImageSearchPtr;
  // Only the folder table is needed here; addImageFile checks both tables.
  if (search == nullptr || search->folderRefPtr == nullptr || namePtr == nullptr) return Status::NoTable;
  uint16_t n = search->numFolders;
  if (n >= kMaxFolders) {
    refuse(walk, CatalogueOverflow::Folders);
    // Keeps the count at the table size.
    search->numFolders = kMaxFolders;
    return Status::TableFull;
  }
  copyEntryText(namePtr, search->folderRefPtr[n].folderName);
  search->numFolders = n + 1;
  return Status::Ok;
}

Status addImageFile(CatalogueWalk& walk, StringPtr fNamePtr, long, const char* path) {
  ImageSearch* search = walk.gCurImageSearchPtr;
  if (!hasTables(search) || fNamePtr == nullptr) return Status::NoTable;
  uint16_t i = search->numImages;
  if (i >= kMaxImages) {
    refuse(walk, CatalogueOverflow::Images);
    search->numImages = kMaxImages;
    return Status::TableFull;
  }
  // Cuts the caller's own string in place.
  if (fNamePtr[0] > kMaxEntryNameLen) fNamePtr[0] = kMaxEntryNameLen;

  // Compared as it would be stored, so a long pattern does not make a new
  // folder entry for every file.
  Str255 folder;
  pStrFromC(path != nullptr ? path : "", folder);
  // Cut as it would be stored, so a 70-character pattern matches its stored first 63 characters on
  // the next file.
  if (folder[0] > kMaxEntryNameLen) folder[0] = kMaxEntryNameLen;
  uint16_t f = search->numFolders;
  // Compared only with the last entry, so files that alternate between two patterns make a new
  // entry at each change.
  if (f == 0 || !sameText(search->folderRefPtr[f - 1].folderName, folder)) {
    if (Status added = addFolder(walk, folder, 0); !ok(added)) {
      // Under another folder's entry it would be looked for in the wrong place.
      refuse(walk, CatalogueOverflow::Folders);
      return added;
    }
  }

  ImageDB& entry = search->imagesDBPtr[i];
  copyEntryText(fNamePtr, entry.name);
  // The file belongs to the newest folder entry; with at most 20 folders the index fits in int8_t.
  entry.parentIndex = int8_t(search->numFolders - 1);
  search->numImages = i + 1;
  return Status::Ok;
}

// Counts refusals from both tables since the last initImageFiles.
int getOverFlowOfImagesCount(const CatalogueWalk& walk) { return walk.hit; }

}  // namespace parlomat
