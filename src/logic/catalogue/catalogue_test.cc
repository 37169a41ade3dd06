/*
 * Exercises the catalogue's folder and file tables through a CatalogueWalk whose
 * gCurImageSearchPtr points at an ImageSearch. It covers several rules: a file reuses the newest
 * folder entry when its pattern matches, ignoring letter case; names and patterns are cut to 63
 * characters; the 20-entry folder table and the kMaxImages-entry file table refuse extras, count
 * each refusal and record which table overflowed first; and once the tables are killed, adds
 * answer NoTable.
 */
#include "logic/catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>


namespace parlomat {

namespace {

class ImageStore : public ::testing::Test {
 protected:
  void SetUp() override {
    walk.gCurImageSearchPtr = &search;
    initFolders(walk);
    addFolder(walk, PString("Audio/*"), 0);
    initImageFiles(walk);
  }
  ImageSearch search;
  CatalogueWalk walk;
};

TEST_F(ImageStore, FilesOfTheSameFolderShareItsEntry) {
  EXPECT_EQ(addImageFile(walk, PString("Tycho.QebA"), 0, "Audio/*"), Status::Ok);
  EXPECT_EQ(addImageFile(walk, PString("Plato.QebA"), 0, "AUDIO/*"), Status::Ok);  // letter case ignored
  EXPECT_EQ(addImageFile(walk, PString("Alpha.QebA"), 0, "Audio/Alt1/*"), Status::Ok);
  EXPECT_EQ(addImageFile(walk, PString("Beta.QebA"), 0, "Audio/*"), Status::Ok);

  ASSERT_EQ(search.numFolders, 3);
  EXPECT_EQ(pStrText(search.folderRefPtr[1].folderName), "Audio/Alt1/*");
  EXPECT_EQ(pStrText(search.folderRefPtr[2].folderName), "Audio/*");
  ASSERT_EQ(search.numImages, 4);
  const int parents[] = {0, 0, 1, 2};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(search.imagesDBPtr[i].parentIndex, parents[i]) << i;
  EXPECT_EQ(pStrText(search.imagesDBPtr[2].name), "Alpha.QebA");
  EXPECT_EQ(search.imagesDBPtr[2].objectNameRef, nullptr);
}

TEST_F(ImageStore, LongNamesAreCutTo63InTheCallersString) {
  for (size_t length : {size_t(63), size_t(64), size_t(255)}) {
    Str255 name;
    std::string full(length, 'n');
    pStrFromC(full.c_str(), name);
    addImageFile(walk, name, 0, "Audio/*");
    // name[0] is the length byte, so the caller's own string is shortened to 63, whether it held
    // 63, 64 or 255 characters.
    EXPECT_EQ(name[0], 63) << length;
    EXPECT_EQ(pStrText(search.imagesDBPtr[search.numImages - 1].name), std::string(63, 'n'));
  }
}

TEST_F(ImageStore, LongFolderPatternsAreHeldCutAndStillShared) {
  std::string pattern = std::string(100, 'f') + "/*";
  addImageFile(walk, PString("a.QebA"), 0, pattern.c_str());
  addImageFile(walk, PString("b.QebA"), 0, pattern.c_str());
  ASSERT_EQ(search.numFolders, 2);
  // The 102-character pattern keeps only its first 63 'f's, and the second file still matches
  // entry 1.
  EXPECT_EQ(pStrText(search.folderRefPtr[1].folderName), std::string(63, 'f'));
  EXPECT_EQ(search.imagesDBPtr[1].parentIndex, 1);
}

TEST_F(ImageStore, TheFolderTableHoldsTwentyAndNotesTheFirstRefusal) {
  // SetUp already made entry 0, so 19 more fill the table to 20.
  for (int i = 1; i < 20; ++i) EXPECT_EQ(addFolder(walk, PString("Sub"), 0), Status::Ok) << i;
  EXPECT_EQ(addFolder(walk, PString("Extra"), 0), Status::TableFull);
  EXPECT_EQ(addFolder(walk, PString("Extra"), 0), Status::TableFull);
  EXPECT_EQ(search.numFolders, 20);
  // Each refused folder adds one, so two refusals give 2, and Folders stays marked as the first
  // overflow.
  EXPECT_EQ(getOverFlowOfImagesCount(walk), 2);
  EXPECT_EQ(walk.gFirstOverflow, CatalogueOverflow::Folders);

  // A file from yet another folder is refused too; one from the last folder
  // still finds its entry.
  EXPECT_EQ(addImageFile(walk, PString("Late.QebA"), 0, "Elsewhere/*"), Status::TableFull);
  EXPECT_EQ(search.numImages, 0);
  // The refused file raises the count by two, from 2 to 4.
  EXPECT_EQ(getOverFlowOfImagesCount(walk), 4);
  // "Sub" matches the newest folder entry, 19, so this file is still added.
  EXPECT_EQ(addImageFile(walk, PString("Near.QebA"), 0, "Sub"), Status::Ok);
  EXPECT_EQ(search.imagesDBPtr[0].parentIndex, 19);
}

TEST_F(ImageStore, TheFileTableHolds3325AndNotesTheFirstRefusal) {
  for (int i = 0; i < kMaxImages; ++i) ASSERT_EQ(addImageFile(walk, PString("x.QebA"), 0, "Audio/*"), Status::Ok);
  EXPECT_EQ(addImageFile(walk, PString("y.QebA"), 0, "Audio/*"), Status::TableFull);
  EXPECT_EQ(addImageFile(walk, PString("z.QebA"), 0, "Audio/*"), Status::TableFull);
  EXPECT_EQ(search.numImages, kMaxImages);
  EXPECT_EQ(getOverFlowOfImagesCount(walk), 2);
  EXPECT_EQ(walk.gFirstOverflow, CatalogueOverflow::Images);

  // initImageFiles clears the overflow count, the first-overflow mark and the file count, and it
  // starts a new zeroed table.
  initImageFiles(walk);
  EXPECT_EQ(getOverFlowOfImagesCount(walk), 0);
  EXPECT_EQ(walk.gFirstOverflow, CatalogueOverflow::None);
  EXPECT_EQ(search.numImages, 0);
  EXPECT_EQ(search.imagesDBPtr[0].name[0], 0) << "a new table starts zero-filled";
}

TEST_F(ImageStore, KillingReleasesTablesAndCounts) {
  addImageFile(walk, PString("Tycho.QebA"), 0, "Audio/*");
  killFolders(walk);
  killImageFiles(walk);
  EXPECT_EQ(search.folderRefPtr, nullptr);
  EXPECT_EQ(search.imagesDBPtr, nullptr);
  EXPECT_EQ(search.numFolders, 0);
  EXPECT_EQ(search.numImages, 0);
  // Without tables nothing is added and nothing breaks.
  EXPECT_EQ(addFolder(walk, PString("Audio/*"), 0), Status::NoTable);
  EXPECT_EQ(addImageFile(walk, PString("Tycho.QebA"), 0, "Audio/*"), Status::NoTable);
  // With no search at all, adding still answers NoTable. The pointer is pointed back at the
  // fixture's search before teardown.
  walk.gCurImageSearchPtr = nullptr;
  EXPECT_EQ(addFolder(walk, PString("Audio/*"), 0), Status::NoTable);
  EXPECT_EQ(initFolders(walk), 1);
  killFolders(walk);
  walk.gCurImageSearchPtr = &search;
}

}  // namespace

}  // namespace parlomat
