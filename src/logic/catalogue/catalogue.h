// The catalogue of data files found by a directory walk: a table of folders
// and a table of files, each file pointing at the folder it lies in.
#pragma once

#include <cstdint>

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

struct ImageSearch {
  uint16_t vRefNum;
  uint16_t numFolders;
  uint16_t numImages;
  uint16_t format;
  FoldersRef* folderRefPtr;  // kMaxFolders entries, or null before a scan
  ImageDB* imagesDBPtr;      // kMaxImages entries, or null before a scan
};

// The catalogue of recordings, filled once at start-up.
extern ImageSearch gAudioFiles;
// Which table refused the first entry of a walk; the program tells the user.
enum class CatalogueOverflow { None, Folders, Images };
// The walk's state, one record: a fresh record is no walk.
struct CatalogueWalkState {
  ImageSearch* current = nullptr;  // the catalogue the functions below work on
  int hit = 0;                     // entries refused for want of room
  CatalogueOverflow firstOverflow = CatalogueOverflow::None;
};
extern CatalogueWalkState gCatalogueWalk;
inline ImageSearch*& gCurImageSearchPtr = gCatalogueWalk.current;
inline int& hit = gCatalogueWalk.hit;
inline CatalogueOverflow& gFirstOverflow = gCatalogueWalk.firstOverflow;

// Releases any folder table and starts a new, empty one. Answers 0.
int16_t initFolders();
void killFolders();
// Resets `hit` and gFirstOverflow, releases any file table and starts a new, empty one. Answers 0.
int16_t initImageFiles();
void killImageFiles();
// Adds a folder entry (cut to 63 characters). Status::TableFull when the
// table is full (counted in `hit`), Status::NoTable before initFolders.
Status addFolder(ConstStringPtr namePtr, long parentID);
// Adds a file found under the search pattern `path`; a new folder entry is
// made when `path` is not the last one's. A name of 64 characters or more is
// cut to 63 in the caller's string. Status::TableFull when the file table is
// full, or when `path` needs a folder entry and the folder table is full (the
// file would otherwise be looked for in another folder); each refusal counts
// in `hit`. Status::NoTable before the tables are set up.
Status addImageFile(StringPtr fNamePtr, long parentID, const char* path);
int getOverFlowOfImagesCount();

}  // namespace parlomat
