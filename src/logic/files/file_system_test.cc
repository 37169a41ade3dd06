/*
 * Checks the file-system functions against real files, FIFOs, symbolic links, folders and device
 * files made inside each test's temporary folder. Relative paths resolve there, as the makeFolders
 * test shows by reaching the same folder by an absolute and a relative path. Most tests run a
 * table of cases in a loop and tag each expectation with the case's path or label, so a failure
 * names its case. Some cases rely on /dev/full, /dev/null and /proc/self/status, and on mkfifo and
 * alarm, so they exercise the POSIX implementation.
 */
#include "logic/files/file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "scoped_env.h"
#include "temp_folder.h"

namespace parlomat {

namespace {

namespace fs = std::filesystem;

// Each test gets its own TempFolder, constructed before the test body and destroyed after it.
class SystemFiles : public ::testing::Test {
 protected:
  TempFolder folder;
};

TEST_F(SystemFiles, ReadingTakesOnlyRegularFilesAndNeverBlocks) {
  alarm(10);  // a blocking open would hang the test instead of failing it
  writeFileBytes("plain", "abc");
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  fs::create_directory("folder");
  fs::create_symlink("pipe", "link-to-pipe");
  fs::create_symlink("plain", "link-to-plain");
  // Each link is opened through, so the dangling one reports its missing target as NotFound, and
  // the link to the FIFO is judged by the FIFO's type.
  fs::create_symlink("nowhere", "dangling");
  struct Case {
    const char* path;
    Status::Code status;
    const char* bytes;
  } cases[] = {
      {"plain", Status::Ok, "abc"},
      {"link-to-plain", Status::Ok, "abc"},
      {"pipe", Status::NotRegularFile, ""},
      {"link-to-pipe", Status::NotRegularFile, ""},
      {"folder", Status::NotRegularFile, ""},
      {"/dev/null", Status::NotRegularFile, ""},
      {"missing", Status::NotFound, ""},
      {"dangling", Status::NotFound, ""},
  };
  for (const Case& c : cases) {
    // Preset to non-empty text to show that readFile clears its output even when it fails before
    // reading.
    std::string bytes = "left over";
    EXPECT_EQ(readFile(c.path, 100, bytes), c.status) << c.path;
    EXPECT_EQ(bytes, c.bytes) << c.path;
    // probeFile must agree with readFile on every case.
    EXPECT_EQ(probeFile(c.path), c.status) << c.path;
  }
  // Cancels the pending alarm so it cannot end the process during a later test.
  alarm(0);
}

TEST_F(SystemFiles, AFileAboveTheCapIsRefusedAndThePrefixReadTakesItsStart) {
  writeFileBytes("eight", "12345678");
  std::string bytes;
  EXPECT_EQ(readFile("eight", 8, bytes), Status::Ok);
  EXPECT_EQ(bytes, "12345678");
  // Eight bytes against a cap of 7 is refused from the stat size before any read, so bytes stays
  // empty.
  EXPECT_EQ(readFile("eight", 7, bytes), Status::TooLarge);
  EXPECT_EQ(bytes, "");
  EXPECT_EQ(readFileStart("eight", 3, bytes), Status::Ok);
  EXPECT_EQ(bytes, "123");
  EXPECT_EQ(readFileStart("eight", 32, bytes), Status::Ok);
  EXPECT_EQ(bytes, "12345678");
  // This file reports size 0 to stat and so passes the early check; the refusal comes from
  // counting the bytes actually read.
  EXPECT_EQ(readFile("/proc/self/status", 1, bytes), Status::TooLarge)
      << "a file whose size is not known beforehand is still held to the cap";
}

TEST_F(SystemFiles, ADurableWriteReplacesTheFileWholeAndLeavesNoPartial) {
  writeFileBytes("target", std::string(40, 'x'));
  EXPECT_EQ(writeFileDurably("target", "new"), Status::Ok);
  EXPECT_EQ(readFileBytes("target"), "new");
  // Only the target remains, so no partial file was left behind.
  EXPECT_EQ(namesIn("."), std::set<std::string>{"target"});
  // The partial file is a hidden sibling named after the target, with the process id as suffix.
  EXPECT_EQ(partialFilePath("a/b/target").string(), "a/b/.target.part-" + std::to_string(getpid()));
}

TEST_F(SystemFiles, AFailedWriteKeepsTheOldFileAndRemovesWhatItMade) {
  struct Case {
    const char* label;
    void (*arrange)(const fs::path& target);
    bool partialStays;
  } cases[] = {
      // Every write to the partial file hits a full disk, root or not.
      {"disk-full", [](const fs::path& target) { fs::create_symlink("/dev/full", partialFilePath(target)); },
       false},
      {"target-is-a-folder",
       [](const fs::path& target) {
         // Renaming a file over a non-empty folder fails, so the write fails after the partial
         // file was made, and that partial file is removed.
         fs::remove(target);
         writeFileBytes(target / "keep", "old");
       },
       false},
      {"partial-cannot-be-opened",
       [](const fs::path& target) { fs::create_directory(partialFilePath(target)); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::path target = fs::path(c.label) / "target";
    writeFileBytes(target, "old");
    c.arrange(target);
    EXPECT_EQ(writeFileDurably(target, "new"), Status::WriteFailed);
    std::set<std::string> left{"target"};
    if (c.partialStays) left.insert(partialFilePath(target).filename().string());
    EXPECT_EQ(namesIn(c.label), left);
    EXPECT_EQ(readFileBytes(fs::is_directory(target) ? target / "keep" : target), "old");
  }
  // Confirms the device exists, so the disk-full case really tested a full disk.
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(SystemFiles, ADurableAppendAddsToTheEndOfAFileThatIsThere) {
  writeFileBytes("journal", "one\n");
  EXPECT_EQ(appendFileDurably("journal", "two\n"), Status::Ok);
  // The embedded zero byte shows that the full view length is written, not a C string.
  EXPECT_EQ(appendFileDurably("journal", std::string("\0three\n", 7)), Status::Ok);
  EXPECT_EQ(readFileBytes("journal"), std::string("one\ntwo\n\0three\n", 15));

  EXPECT_EQ(appendFileDurably("missing", "x"), Status::NotFound);
  EXPECT_FALSE(fs::exists("missing")) << "an append creates nothing";
  fs::create_directory("folder");
  // A folder opens with an error other than ENOENT, so it reports WriteFailed, not NotFound.
  EXPECT_EQ(appendFileDurably("folder", "x"), Status::WriteFailed);
  fs::create_symlink("/dev/full", "full");
  Status full = appendFileDurably("full", "x");
  EXPECT_EQ(full, Status::WriteFailed);
  // The message names the path as given (the link), followed by the system's text.
  EXPECT_NE(full.message().find("cannot add to full: "), std::string::npos) << full.message();
}

TEST_F(SystemFiles, TheDataFolderIsTheProgramsOwnUnderXdgDataHome) {
  ScopedEnv xdg("XDG_DATA_HOME");
  ScopedEnv home("HOME");
  // Every fallback case uses this HOME value.
  home.set("/home/learner");
  struct Case {
    std::optional<std::string> xdgValue;
    const char* expected;
  } cases[] = {
      {"/data", "/data/zeror-parlomat"},
      {std::nullopt, "/home/learner/.local/share/zeror-parlomat"},
      {"", "/home/learner/.local/share/zeror-parlomat"},
      {"relative/data", "/home/learner/.local/share/zeror-parlomat"},
  };
  for (const Case& c : cases) {
    if (c.xdgValue) xdg.set(*c.xdgValue);
    else xdg.unset();
    std::optional<fs::path> data = userDataFolder();
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(*data, fs::path(c.expected)) << c.xdgValue.value_or("unset");
  }
  // The function only computes the path; it makes no folder.
  EXPECT_FALSE(fs::exists("/data/zeror-parlomat"));
}

TEST_F(SystemFiles, ListingsNameKindAndSizeOfEachEntry) {
  writeFileBytes("dir/file", "12345");
  fs::create_directory("dir/sub");
  fs::create_symlink("file", "dir/link");
  fs::create_symlink("nowhere", "dir/dangling");
  ASSERT_EQ(mkfifo("dir/pipe", 0600), 0);
  std::vector<FolderEntry> entries;
  ASSERT_EQ(listFolder("dir", ListDetail::KindsAndSizes, entries), Status::Ok);
  // Sorted because readdir returns names in no set order.
  std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.name < b.name; });
  struct Want {
    const char* name;
    EntryKind kind;
    uint64_t size;
  } want[] = {
      {"dangling", EntryKind::Other, 0}, {"file", EntryKind::File, 5}, {"link", EntryKind::File, 5},
      {"pipe", EntryKind::Other, 0},     {"sub", EntryKind::Folder, 0},
  };
  ASSERT_EQ(entries.size(), std::size(want));
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].name.string(), want[i].name);
    EXPECT_EQ(entries[i].kind, want[i].kind) << want[i].name;
    EXPECT_EQ(entries[i].size, want[i].size) << want[i].name;
  }
  ASSERT_EQ(listFolder("dir", ListDetail::NamesOnly, entries), Status::Ok);
  // NamesOnly leaves every entry at its defaults.
  EXPECT_TRUE(std::all_of(entries.begin(), entries.end(),
                          [](auto& e) { return e.kind == EntryKind::Other && e.size == 0; }));
  EXPECT_EQ(listFolder("missing", ListDetail::NamesOnly, entries), Status::NotFound);
  // Listing a regular file fails the same way as listing a missing one.
  EXPECT_EQ(listFolder("dir/file", ListDetail::NamesOnly, entries), Status::NotFound);
}

TEST_F(SystemFiles, FoldersAreMadeWithTheirParents) {
  EXPECT_EQ(makeFolders("a/b/c", FolderAccess::OwnerOnly), Status::Ok);
  EXPECT_EQ(makeFolders("a/b/c", FolderAccess::OwnerOnly), Status::Ok) << "already there";
  for (const char* made : {"a", "a/b", "a/b/c"}) {
    struct stat info;
    ASSERT_EQ(stat(made, &info), 0);
    // Every level made gets owner-only access, which assumes the umask leaves the owner bits
    // alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
  }
  EXPECT_EQ(makeFolders(folder.path() / "d/e", FolderAccess::Shared), Status::Ok);
  EXPECT_TRUE(fs::is_directory("d/e"));
  writeFileBytes("plain", "x");
  // A regular file in the way makes the call fail and leaves the file untouched.
  EXPECT_EQ(makeFolders("plain/f", FolderAccess::Shared), Status::WriteFailed);
  EXPECT_EQ(readFileBytes("plain"), "x");
}

}  // namespace

}  // namespace parlomat
