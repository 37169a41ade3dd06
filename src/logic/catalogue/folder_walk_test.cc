/*
 * Runs fileListBuild against real folders and checks which directory entries become catalogue
 * rows. It also checks how names are spelled into 1252 and cut to 63, and that each catalogued
 * name opens its own file again through nativePath. Table overflows, unlistable folders and
 * overlong patterns are reported without disturbing the catalogue. The FileWalk fixture keeps the
 * walk, the ImageSearch and the last WalkTally so each test can inspect them after scan. A
 * separate table of FindData cases checks fileListFilter on its own.
 */
#include "logic/catalogue/folder_walk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "logic/files/file_system.h"
#include "logic/files/native_files.h"
#include "temp_folder.h"

namespace parlomat {

namespace {

namespace fs = std::filesystem;


// Many small recordings, quickly.
void makeRecordings(const std::string& folder, int count) {
  // Raw POSIX calls keep thousands of files cheap. Each file gets one byte, because fileListFilter
  // skips empty files.
  fs::create_directories(folder);
  for (int i = 0; i < count; ++i) {
    std::string name = folder + "/" + std::to_string(i) + ".QebA";
    int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // An ASSERT here ends only this helper, not the calling test.
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "x", 1), 1);
    close(fd);
  }
}

class FileWalk : public ::testing::Test {
 protected:
  long scan(const std::string& pattern) {
    FSSpec spec;
    // The pattern goes into the toolbox record's name field, which is where fileListBuild reads
    // it.
    FSMakeFSSpec(0, 0, PString(pattern.c_str()), &spec);
    // systemFileSystem lists the real disk. The tally is kept for the tests that check refusals.
    tally = fileListBuild(systemFileSystem(), walk, &search, &spec);
    return tally.found;
  }
  // The catalogued names, sorted: the listing's own order is not fixed.
  std::vector<std::string> names() const {
    std::vector<std::string> all;
    for (int i = 0; i < search.numImages; ++i) all.push_back(pStrText(search.imagesDBPtr[i].name));
    std::sort(all.begin(), all.end());
    return all;
  }
  std::string folderText(int i) const { return pStrText(search.folderRefPtr[i].folderName); }

  TempFolder folder;
  CatalogueWalk walk;
  WalkTally tally;  // of the last scan
  ImageSearch search;
};

TEST_F(FileWalk, OnlyNonEmptyVisibleRecordingsAreCatalogued) {
  writeFileBytes("Audio/Copernicus.QebA", "data");
  writeFileBytes("Audio/Tycho.qeba", "data");
  writeFileBytes("Audio/notes.txt", "data");
  writeFileBytes("Audio/Empty.QebA", "");
  writeFileBytes("Audio/Alt1/Copernicus.QebA", "data");
  writeFileBytes("Audio/.Hidden.QebA", "data");

  // Of the six entries, the .txt file, the empty file, the Alt1 folder and the dot-named file are
  // skipped, leaving 2; the file inside Alt1 is never reached.
  EXPECT_EQ(scan("Audio/*"), 2);
  EXPECT_EQ(names(), (std::vector<std::string>{"Copernicus.QebA", "Tycho.qeba"}));
  EXPECT_EQ(search.imagesDBPtr[0].parentIndex, 0);
  EXPECT_EQ(search.imagesDBPtr[1].parentIndex, 0);
  ASSERT_EQ(search.numFolders, 1);
  // Folder entry 0 is the pattern itself, and both rows point at it.
  EXPECT_EQ(folderText(0), "Audio/*");
  EXPECT_EQ(walk.gCurImageSearchPtr, &search);
}

TEST_F(FileWalk, SeventyCharacterNameIsStoredAsItsFirst63) {
  // At 65 + 5 = 70 characters the name is under the 253 limit, so it is catalogued and then cut to
  // 63.
  std::string name = std::string(65, 'L') + ".QebA";
  writeFileBytes("Audio/" + name, "data");
  EXPECT_EQ(scan("Audio/*"), 1);
  EXPECT_EQ(names(), std::vector<std::string>{name.substr(0, 63)});
}

// The walk reports the refusals; it shows nothing itself.
TEST_F(FileWalk, FullTableAndOneMore) {
  struct Case {
    int files;
    int refused;
    CatalogueOverflow first;
  } cases[] = {
      {kMaxImages, 0, CatalogueOverflow::None},
      {kMaxImages + 1, 1, CatalogueOverflow::Images},
  };
  // Each round removes the old folder, and scan rebuilds the catalogue, so counts do not carry
  // over between cases.
  for (const Case& c : cases) {
    fs::remove_all("Audio");
    makeRecordings("Audio", c.files);
    // found counts every recording, including refused ones. With kMaxImages + 1 files, one is
    // refused, the table stays at kMaxImages and the overflow count is 1.
    EXPECT_EQ(scan("Audio/*"), c.files);
    EXPECT_EQ(tally.refused, c.refused) << c.files;
    EXPECT_EQ(search.numImages, kMaxImages);
    EXPECT_EQ(getOverFlowOfImagesCount(walk), c.refused) << c.files;
    EXPECT_EQ(walk.gFirstOverflow, c.first) << c.files;
  }
}

TEST_F(FileWalk, AFolderThatCannotBeListedLeavesEverythingAsItWas) {
  writeFileBytes("Audio/Tycho.QebA", "data");
  ASSERT_EQ(scan("Audio/*"), 1);
  const FoldersRef* folders = search.folderRefPtr.get();
  const ImageDB* images = search.imagesDBPtr.get();
  // A different search pointer and hit value serve as markers. A failed listing must return before
  // the walk is touched, leaving both unchanged.
  ImageSearch other;
  walk.gCurImageSearchPtr = &other;
  walk.hit = 7;

  FSSpec spec;
  FSMakeFSSpec(0, 0, PString("Missing/*"), &spec);
  EXPECT_EQ(fileListBuild(systemFileSystem(), walk, &search, &spec).found, 0);
  EXPECT_EQ(search.folderRefPtr.get(), folders);
  EXPECT_EQ(search.imagesDBPtr.get(), images);
  EXPECT_EQ(search.numFolders, 1);
  EXPECT_EQ(search.numImages, 1);
  EXPECT_EQ(pStrText(search.imagesDBPtr[0].name), "Tycho.QebA");
  EXPECT_EQ(walk.gCurImageSearchPtr, &other);
  EXPECT_EQ(walk.hit, 7);
  // A null search pointer is likewise refused, with nothing found.
  EXPECT_EQ(fileListBuild(systemFileSystem(), walk, nullptr, &spec).found, 0);
}

TEST_F(FileWalk, OnlyRegularFilesAreCataloguedAndNothingIsOpened) {
  alarm(10);  // opening the FIFO would hang the walk instead of failing it
  writeFileBytes("Audio/Real.QebA", "data");
  // X is a FIFO, and the links point at it, at the real file and at nothing. Only Real and the
  // link to it count as regular files, giving 2.
  ASSERT_EQ(mkfifo("Audio/X.QebA", 0600), 0);
  fs::create_symlink("X.QebA", "Audio/ToFifo.QebA");
  fs::create_symlink("Real.QebA", "Audio/ToReal.QebA");
  fs::create_symlink("Nowhere.QebA", "Audio/Dangling.QebA");
  EXPECT_EQ(scan("Audio/*"), 2);
  EXPECT_EQ(names(), (std::vector<std::string>{"Real.QebA", "ToReal.QebA"}));
  alarm(0);
}

TEST_F(FileWalk, NamesAreEnteredIn1252AndOpenAgain) {
  struct Case {
    const char* onDisk;
    const char* catalogued;
  } cases[] = {
      {"D\xC3\xA9" "dale.QebA", "D\xE9" "dale.QebA"},      // é
      {"M\xC3\xB6" "bius.QebA", "M\xF6" "bius.QebA"},      // ö
      {"Fran\xC3\xA7" "ois.QebA", "Fran\xE7" "ois.QebA"},  // ç
      {"\xC4\x8C" "apek.QebA", "Capek.QebA"},              // Č has no place in 1252
      {"Bl\xE9.QebA", "Bl\xE9.QebA"},                      // not UTF-8: byte for byte
  };
  // Each file is written holding its expected catalogued name. The five cases cover UTF-8 letters
  // with a place in 1252, one without, and a name that is not UTF-8.
  for (const Case& c : cases) writeFileBytes(std::string("Audio/") + c.onDisk, c.catalogued);
  EXPECT_EQ(scan("Audio/*"), 5);
  for (int i = 0; i < search.numImages; ++i) {
    std::string name = pStrText(search.imagesDBPtr[i].name);
    auto known = std::find_if(std::begin(cases), std::end(cases),
                              [&](const Case& c) { return name == c.catalogued; });
    ASSERT_NE(known, std::end(cases)) << name;
    // Each file holds its own catalogued name, so the right one was opened.
    std::string content;
    // readFile takes at most 64 bytes, which is enough for these names. nativePath must turn the
    // 1252 name back into the bytes on disk for the open to succeed.
    ASSERT_EQ(readFile(nativePath(systemFileSystem(), ("Audio/" + name).c_str()), 64, content), Status::Ok) << name;
    EXPECT_EQ(content, name);
  }
}

// Names that read alike in 1252 still make one row each, and each row opens
// its own file.
TEST_F(FileWalk, RecordingsThatReadAlikeKeepRowsAndFilesOfTheirOwn) {
  struct Case {
    const char* onDisk;
    const char* catalogued;
  } cases[] = {
      {"\xD0\x9B\xD1\x83\xD0\xBD\xD0\xB0.QebA", "Luna.QebA"},  // Луна
      // Марс: the ASCII Mars.QebA is exactly "Mars", another file has "Mars (2)"
      {"\xD0\x9C\xD0\xB0\xD1\x80\xD1\x81.QebA", "Mars (3).QebA"},
      {"\xD0\x9C\xD0\xBE\xD1\x80\xD0\xB5.QebA", "More.QebA"},  // Море
      {"????.QebA", "????.QebA"},
      {"\xC4\x86" "apek.QebA", "Capek.QebA"},                 // Ć, first by its bytes
      {"\xC4\x8C" "apek.QebA", "Capek (2).QebA"},             // Č
      {"R\xC3\xA9" "aumur.QebA", "R\xE9" "aumur.QebA"},        // UTF-8: exactly this spelling
      {"R\xE9" "aumur.QebA", "R\xE9" "aumur (2).QebA"},         // Latin-1
      {"Mars (2).QebA", "Mars (2).QebA"},
      {"Mars.QebA", "Mars.QebA"},
  };
  for (const Case& c : cases) writeFileBytes(std::string("Audio/") + c.onDisk, c.catalogued);
  // All ten are found, and the look-alikes get " (2)" or " (3)", so no two rows share a name.
  EXPECT_EQ(scan("Audio/*"), long(std::size(cases)));
  std::vector<std::string> want;
  for (const Case& c : cases) want.push_back(c.catalogued);
  std::sort(want.begin(), want.end());
  EXPECT_EQ(names(), want);
  // Reading every row back shows that each numbered spelling reaches its own file, not the file it
  // looks like.
  for (const std::string& name : names()) {
    std::string content;
    ASSERT_EQ(readFile(nativePath(systemFileSystem(), ("Audio/" + name).c_str()), 64, content), Status::Ok) << name;
    EXPECT_EQ(content, name);
  }
}

TEST_F(FileWalk, OverlongPatternsAndNamesAreRefused) {
  // At 250 + 5 = 255 the name exceeds 253, so takeName drops it before the filter and it is not
  // even counted as found.
  writeFileBytes("Audio/" + std::string(250, 'n') + ".QebA", "data");  // 255 > 253
  std::string longest = std::string(248, 'm') + ".QebA";                // 253 fits
  writeFileBytes("Audio/" + longest, "data");
  EXPECT_EQ(scan("Audio/*"), 1);
  EXPECT_EQ(names(), std::vector<std::string>{longest.substr(0, 63)});

  Str255 tooLong;
  // A length byte of 255 followed by 255 'p's is longer than kMaxPatternLen (254), so
  // fileListBuild returns an empty tally at once.
  memset(tooLong + 1, 'p', 255);
  tooLong[0] = 255;
  FSSpec spec;
  FSMakeFSSpec(0, 0, tooLong, &spec);
  EXPECT_EQ(fileListBuild(systemFileSystem(), walk, &search, &spec).found, 0);
  // The catalogue from the first scan is left as it was.
  EXPECT_EQ(search.numImages, 1);
}

FindData entry(const char* name, uint64_t size = 10, bool directory = false, bool regular = true) {
  // Value-initialized, so the name buffer past the copied text is zero.
  FindData fd{};
  strcpy(fd.name, name);
  fd.size = size;
  fd.isDirectory = directory;
  fd.isRegularFile = regular;
  return fd;
}

TEST(FileListFilter, OnlyVisibleNonEmptyRecordingFilesCount) {
  struct Case {
    FindData fd;
    int counts;
  } cases[] = {
      {entry("Tycho.QebA"), 1},
      {entry("Tycho.qeba"), 1},
      {entry("Tycho.QebI"), 0},
      {entry("QebA"), 0},  // shorter than the extension
      {entry(".QebA"), 0},
      {entry("Tycho.QebA.txt"), 0},
      {entry("Tycho.QebA", 0), 0},
      {entry("Tycho.QebA", uint64_t(1) << 32), 1},
      {entry("Tycho.QebA", 10, true, false), 0},
      {entry("Tycho.QebA", 10, false, false), 0},
  };
  // A size of 2^32 still counts, because size is 64-bit. An entry that is neither a directory nor
  // a regular file is refused just like a directory.
  for (const Case& c : cases) EXPECT_EQ(fileListFilter(c.fd), c.counts) << c.fd.name << " " << c.fd.size;
}

}  // namespace

}  // namespace parlomat
