/*
 * Checks the building of the audio paths and that readAudioFolder catalogues only the files lying
 * directly in Audio, using the real file system with relative paths.
 */
#include "logic/catalogue/audio_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "temp_folder.h"

namespace parlomat {

namespace {


TEST(AudioFolder, PathsAreTheFolderAndItsSearchPattern) {
  Str255 path;
  getAudioBasePath(path);
  EXPECT_EQ(pStrText(path), "Audio");
  addFoldertoPath(PString(""), path);
  EXPECT_EQ(pStrText(path), "Audio/*");

  pStrFromC("Audio/", path);
  addFoldertoPath(PString("Alt1"), path);
  EXPECT_EQ(pStrText(path), "Audio/Alt1/*");
}

class ReadAudioFolder : public ::testing::Test {
 protected:
  // Reads through the system file system, so "Audio" is resolved against the current directory.
  Status read() { return readAudioFolder(systemFileSystem(), catalogue); }
  TempFolder folder;
  Catalogue catalogue;
};

TEST_F(ReadAudioFolder, FillsTheCatalogueFromTheMainFolderOnly) {
  writeFileBytes("Audio/Tycho.QebA", "data");
  // Lies in a sub-folder, so the main folder's pattern must not reach it.
  writeFileBytes("Audio/Alt1/Plato.QebA", "data");
  EXPECT_EQ(read(), Status::Ok);
  ASSERT_EQ(catalogue.gAudioFiles.numImages, 1);
  EXPECT_EQ(pStrText(catalogue.gAudioFiles.imagesDBPtr[0].name), "Tycho.QebA");
  // The folder entry holds the search pattern's text, not a bare folder name.
  EXPECT_EQ(pStrText(catalogue.gAudioFiles.folderRefPtr[0].folderName), "Audio/*");
  EXPECT_EQ(catalogue.walk.gCurImageSearchPtr, nullptr) << "the catalogue may move";
}

// The program then says "Missing Audio! Reinstall." and ends.
TEST_F(ReadAudioFolder, ReportsAFolderWithNoRecording) {
  struct Case {
    const char* what;
    void (*make)();
  } cases[] = {
      {"no folder", [] {}},
      {"only sub-folders", [] { std::filesystem::create_directories("Audio/Alt1"); }},
      {"only empty recordings", [] { writeFileBytes("Audio/Tycho.QebA", ""); }},
  };
  for (const Case& c : cases) {
    // Each case starts with no Audio folder at all.
    std::filesystem::remove_all("Audio");
    c.make();
    EXPECT_EQ(read(), Status::NotFound) << c.what;
    EXPECT_EQ(catalogue.gAudioFiles.numImages, 0) << c.what;
  }
}

}  // namespace

}  // namespace parlomat
