// The file-system seam as Windows gives it (run under wine in the tests).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "logic/files/file_system.h"
#include "logic/text/pascal_strings.h"
#include "logic/files/prefs_folder.h"
#include "scoped_env.h"
#include "temp_folder.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh TempFolder that lives for the whole test, and the tests name their files
// by relative paths.
class Win32Files : public ::testing::Test {
 protected:
  TempFolder folder;
};

// Searches by exact path equality and returns a pointer into `entries`, or null when no entry
// matches; the pointer is good only until the vector is refilled or changed.
const FolderEntry* entryNamed(const std::vector<FolderEntry>& entries, const fs::path& name) {
  auto at = std::find_if(entries.begin(), entries.end(),
                         [&](const FolderEntry& e) { return e.name == name; });
  return at == entries.end() ? nullptr : &*at;
}

TEST_F(Win32Files, ListingBringsKindsAndSizesWithTheNames) {
  writeFileBytes("dir/Tycho.QebA", std::string(70000, 'x'));
  // The name is a wide literal, so the character outside the narrow code page reaches the file
  // system whole.
  writeFileBytes(L"dir/\u010Capek.QebA", "12345");
  fs::create_directory("dir/Alt1");
  std::vector<FolderEntry> entries;
  // KindsAndSizes fills kind and size for each entry; three entries are expected, because "." and
  // ".." are never listed.
  ASSERT_EQ(listFolder("dir", ListDetail::KindsAndSizes, entries), Status::Ok);
  ASSERT_EQ(entries.size(), 3u);  // no "." or ".."
  const FolderEntry* big = entryNamed(entries, "Tycho.QebA");
  const FolderEntry* wide = entryNamed(entries, L"\u010Capek.QebA");
  const FolderEntry* sub = entryNamed(entries, "Alt1");
  ASSERT_TRUE(big && wide && sub);
  EXPECT_EQ(big->kind, EntryKind::File);
  EXPECT_EQ(big->size, 70000u);
  EXPECT_EQ(wide->size, 5u);
  EXPECT_EQ(sub->kind, EntryKind::Folder);

  // With NamesOnly the kind is not looked up and comes back as Other, so a caller that needs kinds
  // or sizes must ask for KindsAndSizes.
  ASSERT_EQ(listFolder("dir", ListDetail::NamesOnly, entries), Status::Ok);
  EXPECT_EQ(entryNamed(entries, "Tycho.QebA")->kind, EntryKind::Other);

  fs::create_directory("empty");
  EXPECT_EQ(listFolder("empty", ListDetail::KindsAndSizes, entries), Status::Ok);
  EXPECT_TRUE(entries.empty());
  // A folder that is missing and a path that is a regular file both answer NotFound.
  EXPECT_EQ(listFolder("missing", ListDetail::KindsAndSizes, entries), Status::NotFound);
  EXPECT_EQ(listFolder("dir/Tycho.QebA", ListDetail::KindsAndSizes, entries), Status::NotFound);
}

TEST_F(Win32Files, ReadsAreCappedAndRefuseWhatIsNoFile) {
  writeFileBytes("ten", "0123456789");
  fs::create_directory("folder");
  struct Case {
    const char* path;
    uint64_t cap;
    Status::Code whole;
    const char* wholeBytes;
    const char* startBytes;  // readFileStart with the same count
  };
  // For example, with "ten" and a cap of 9, readFile answers TooLarge and empties `bytes`,
  // readFileStart gives the first nine bytes "012345678", and probeFile answers Ok.
  const Case cases[] = {
      {"ten", 10, Status::Ok, "0123456789", "0123456789"},
      {"ten", 100, Status::Ok, "0123456789", "0123456789"},
      {"ten", 9, Status::TooLarge, "", "012345678"},
      {"folder", 100, Status::NotRegularFile, "", ""},
      {"missing", 100, Status::NotFound, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " cap " + std::to_string(c.cap));
    // Seeded with "stale" so that each read is shown to overwrite `bytes`, failures included.
    std::string bytes = "stale";
    EXPECT_EQ(readFile(c.path, c.cap, bytes), c.whole);
    EXPECT_EQ(bytes, c.wholeBytes);
    Status start = readFileStart(c.path, c.cap, bytes);
    // TooLarge comes only from the whole-file reads; readFileStart and probeFile answer Ok for a
    // file longer than the count.
    EXPECT_EQ(start, c.whole == Status::TooLarge ? Status::Ok : c.whole);
    EXPECT_EQ(bytes, c.startBytes);
    EXPECT_EQ(probeFile(c.path), c.whole == Status::TooLarge ? Status::Ok : c.whole);
    uint8_t* block = nullptr;
    uint64_t size = 0;
    // A slack of 3 asks for three zero bytes after the data, so the check reads size + 3 bytes.
    EXPECT_EQ(readFileIntoBlock(c.path, c.cap, 3, &block, &size), c.whole);
    if (block != nullptr) {
      EXPECT_EQ(std::string(reinterpret_cast<char*>(block), size_t(size) + 3),
                c.wholeBytes + std::string(3, '\0'));
      free(block);
    }
    // A block is handed back exactly when the status is Ok, and the caller frees it.
    EXPECT_EQ(block == nullptr, c.whole != Status::Ok);
  }
  // Binary, not text mode: CR LF and ^Z come back as they are.
  writeFileBytes("binary", std::string("a\r\nb\x1A" "c\n", 7));
  std::string bytes;
  ASSERT_EQ(readFile("binary", 100, bytes), Status::Ok);
  EXPECT_EQ(bytes, std::string("a\r\nb\x1A" "c\n", 7));
}

TEST_F(Win32Files, DurableWritesReplaceWholeAndLeaveNoPartial) {
  writeFileBytes("prefs", "old bytes");
  ASSERT_EQ(writeFileDurably("prefs", std::string("new\r\n\0", 6)), Status::Ok);
  EXPECT_EQ(readFileBytes("prefs"), std::string("new\r\n\0", 6));
  EXPECT_FALSE(fs::exists(partialFilePath("prefs")));

  // A missing parent folder is not made: the write fails and nothing appears.
  EXPECT_EQ(writeFileDurably("no-folder/prefs", "x"), Status::WriteFailed);
  EXPECT_FALSE(fs::exists("no-folder"));
  // A folder in the way: the write fails and its partial file is gone.
  fs::create_directory("taken");
  EXPECT_EQ(writeFileDurably("taken", "x"), Status::WriteFailed);
  EXPECT_FALSE(fs::exists(partialFilePath("taken")));
}

TEST_F(Win32Files, DurableAppendsAddToTheEndOfAFileThatIsThere) {
  writeFileBytes("journal", "one\r\n");
  // Appends keep the bytes as given, NULs and line ends included: 5 + 4 + 7 = 16 bytes.
  EXPECT_EQ(appendFileDurably("journal", "two\n"), Status::Ok);
  EXPECT_EQ(appendFileDurably("journal", std::string("\0three\n", 7)), Status::Ok);
  EXPECT_EQ(readFileBytes("journal"), std::string("one\r\ntwo\n\0three\n", 16));
  // An append never creates a file; a missing file and a missing folder both answer NotFound,
  // while a folder in the way answers WriteFailed.
  EXPECT_EQ(appendFileDurably("missing", "x"), Status::NotFound);
  EXPECT_FALSE(fs::exists("missing"));
  EXPECT_EQ(appendFileDurably("no-folder/journal", "x"), Status::NotFound);
  fs::create_directory("taken");
  EXPECT_EQ(appendFileDurably("taken", "x"), Status::WriteFailed);
}

TEST_F(Win32Files, FoldersAreMadeWithTheirParents) {
  fs::path deep = fs::current_path() / "a" / "b" / "c";
  EXPECT_EQ(makeFolders(deep, FolderAccess::OwnerOnly), Status::Ok);
  EXPECT_TRUE(fs::is_directory(deep));
  // Making folders that already exist is not an error.
  EXPECT_EQ(makeFolders(deep, FolderAccess::OwnerOnly), Status::Ok);
  EXPECT_EQ(makeFolders("d/e", FolderAccess::Shared), Status::Ok);
  EXPECT_TRUE(fs::is_directory("d/e"));
  writeFileBytes("file", "x");
  // A regular file where a parent folder should be makes the call fail with WriteFailed.
  EXPECT_EQ(makeFolders("file/sub", FolderAccess::Shared), Status::WriteFailed);
}

TEST_F(Win32Files, PreferencesLiveUnderTheRoamingApplicationData) {
  ScopedEnv appData("APPDATA");
  std::string roaming = (fs::current_path() / "Roaming").string();
  appData.set(roaming);
  // On this system the config folder is APPDATA itself.
  ASSERT_TRUE(userConfigFolder().has_value());
  EXPECT_EQ(*userConfigFolder(), fs::path(roaming));

  fs::path folder;
  // Passing true makes the app folder under APPDATA, which the next check confirms.
  ASSERT_EQ(getFileInPrefsFolder(systemFileSystem(), true, folder), Status::Ok);
  EXPECT_EQ(folder, fs::path(roaming) / "Zeror Parlomat");
  EXPECT_TRUE(fs::is_directory(fs::path(roaming) / "Zeror Parlomat"));

  ASSERT_TRUE(userDataFolder().has_value());
  EXPECT_EQ(*userDataFolder(), fs::path(roaming) / "Zeror Parlomat") << "beside the settings";

  // An empty APPDATA and a relative one are both unusable: no folder is named, and the prefs
  // lookup answers NoHome.
  for (const char* unusable : {"", "relative\\folder"}) {
    appData.set(unusable);
    EXPECT_FALSE(userConfigFolder().has_value()) << unusable;
    EXPECT_FALSE(userDataFolder().has_value()) << unusable;
    EXPECT_EQ(getFileInPrefsFolder(systemFileSystem(), true, folder), Status::NoHome);
  }
}

}  // namespace

}  // namespace parlomat
