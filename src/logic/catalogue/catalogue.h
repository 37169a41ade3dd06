// The catalogue of data files found by a directory walk: a table of folders
// and a table of files, each file pointing at the folder it lies in.
#pragma once

#include <cstdint>
#include <memory>

#include "logic/text/pascal_strings.h"
#include "logic/base/status.h"

namespace parlomat {

inline constexpr uint16_t kMaxFolders = 20;
inline constexpr uint16_t kMaxImages = 3325;
// A catalogued name or folder text is held in 64 bytes: at most 63 characters.
inline constexpr uint8_t kMaxEntryNameLen = 63;

struct DBList;  // a feature record; catalogue entries never refer to one here

struct FoldersRef {
  unsigned char folderName[kMaxEntryNameLen + 1];  // Pascal string
};

struct ImageDB {
  int8_t parentIndex;                        // index in the folder table
  unsigned char name[kMaxEntryNameLen + 1];  // Pascal string, no path
  DBList* objectNameRef;                     // stays null
};

// The tables are owned by the record and zero-filled when made.
struct ImageSearch {
  uint16_t vRefNum = 0;
  uint16_t numFolders = 0;
  uint16_t numImages = 0;
  uint16_t format = 0;
  std::unique_ptr<FoldersRef[]> folderRefPtr;  // kMaxFolders entries, or null before a scan
  std::unique_ptr<ImageDB[]> imagesDBPtr;      // kMaxImages entries, or null before a scan
};

// Which table refused the first entry of a walk; the program tells the user.
enum class CatalogueOverflow { None, Folders, Images };

// What a walk works with: the catalogue being filled and what it refused.
// A fresh record is no walk.
struct CatalogueWalk {
  ImageSearch* gCurImageSearchPtr = nullptr;
  int hit = 0;  // entries refused for want of room
  CatalogueOverflow gFirstOverflow = CatalogueOverflow::None;
};

// Releases any folder table of the walk's catalogue and starts a new, empty
// one. Answers 0, or 1 when the walk has no catalogue.
int16_t initFolders(CatalogueWalk& walk);
void killFolders(CatalogueWalk& walk);
// Resets `hit` and gFirstOverflow, releases any file table and starts a new,
// empty one. Answers 0, or 1 when the walk has no catalogue.
int16_t initImageFiles(CatalogueWalk& walk);
void killImageFiles(CatalogueWalk& walk);
// Adds a folder entry (cut to 63 characters). Status::TableFull when the
// table is full (counted in `hit`), Status::NoTable before initFolders.
Status addFolder(CatalogueWalk& walk, ConstStringPtr namePtr, long parentID);
// Adds a file found under the search pattern `path`; a new folder entry is
// made when `path` is not the last one's. A name of 64 characters or more is
// cut to 63 in the caller's string. Status::TableFull when the file table is
// full, or when `path` needs a folder entry and the folder table is full (the
// file would otherwise be looked for in another folder); each refusal counts
// in `hit`. Status::NoTable before the tables are set up.
Status addImageFile(CatalogueWalk& walk, StringPtr fNamePtr, long parentID, const char* path);
int getOverFlowOfImagesCount(const CatalogueWalk& walk);

}  // namespace parlomat
