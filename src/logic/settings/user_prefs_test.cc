/*
 * Tests the settings file end to end under a temporary config folder: the bytes of a first-run
 * write, round trips, every file shape a read can meet, and writes that fail, are killed midway,
 * or go through a link or non-ASCII folders. UserPrefsTest points XDG_CONFIG_HOME at the temporary
 * folder in SetUp and owns the record that read() and write() pass by reference. hex, le32 and
 * fileOf build the expected bytes by hand, apart from encodeUserPrefs, so an offset or byte-order
 * mistake in the code under test shows up.
 */
#include "logic/settings/user_prefs.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>

#include "logic/files/file_system.h"
#include "scoped_env.h"
#include "temp_folder.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

// Upper-case hex pairs separated by single spaces, the form kFirstRun is written in; each byte
// splits into its high and low nibble.
std::string hex(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char b : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// Least significant byte first: 258 gives the bytes 02 01 00 00.
std::string le32(uint32_t v) {
  std::string out;
  for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i));
  return out;
}

// Lets floats be compared by bit pattern, so equality is exact rather than approximate.
uint32_t floatBits(float f) {
  uint32_t bits;
  memcpy(&bits, &f, sizeof bits);
  return bits;
}

// The file form of a record, laid out by hand.
std::string fileOf(int32_t major, int32_t minor, int32_t alts, int32_t repeat,
                   int32_t sayingAll, int32_t intro, float delay, int32_t atATime) {
  return le32(major) + le32(minor) + le32(alts) + le32(repeat) + le32(sayingAll) +
         le32(intro) + le32(floatBits(delay)) + le32(atATime);
}

// The hex text that writing the default record is expected to produce; several tests compare the
// file against it.
const char kFirstRun[] =
    "01 00 00 00 15 00 00 00 00 00 00 00 02 00 00 00 "
    "00 00 00 00 01 00 00 00 00 00 00 40 0C 00 00 00";

// The record readUserPrefs falls back to, with the fields in declaration order.
const UserPrefs kDefaults{1, 21, 0, 2, 0, 1, 2.0f, 12};

void expectPrefs(const UserPrefs& gUserPrefs, const UserPrefs& want) {
  EXPECT_EQ(gUserPrefs.majorVersion, want.majorVersion);
  EXPECT_EQ(gUserPrefs.minorVersion, want.minorVersion);
  EXPECT_EQ(gUserPrefs.UseAlts, want.UseAlts);
  EXPECT_EQ(gUserPrefs.RepeatTimes, want.RepeatTimes);
  EXPECT_EQ(gUserPrefs.SayingAll, want.SayingAll);
  EXPECT_EQ(gUserPrefs.IntroSongOn, want.IntroSongOn);
  // Compares bits, so 0.0f and -0.0f count as different.
  EXPECT_EQ(floatBits(gUserPrefs.DelayTime), floatBits(want.DelayTime));
  EXPECT_EQ(gUserPrefs.SayAtATime, want.SayAtATime);
}

class UserPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before any test body runs, so no test touches the user's real config folder.
    xdg.set(config().string());
  }

  int read() { return readUserPrefs(systemFileSystem(), gUserPrefs); }
  Status write() { return writeUserPrefs(systemFileSystem(), gUserPrefs); }
  void expectPrefs(const UserPrefs& want) { parlomat::expectPrefs(gUserPrefs, want); }

  fs::path config() const { return temp.path() / "config"; }
  fs::path folder() const { return config() / "Zeror Parlomat"; }
  fs::path file() const { return folder() / "User Prefs"; }
  // Asks partialFilePath for the name, so the tests follow whatever name the writer gives its
  // partial file.
  fs::path tempFile() const {
    return partialFilePath(file());
  }

  TempFolder temp;
  ScopedEnv xdg{"XDG_CONFIG_HOME"};
  // Wrapped so that a test can set or unset it; it matters only in the test that unsets
  // XDG_CONFIG_HOME.
  ScopedEnv home{"HOME"};
  UserPrefs gUserPrefs{};
};

TEST_F(UserPrefsTest, MissingFileGivesDefaultsAndCreatesNothing) {
  EXPECT_EQ(read(), 0);
  expectPrefs(kDefaults);
  // Reading must not create the config folder, even when it falls back to defaults.
  EXPECT_FALSE(fs::exists(config()));
}

TEST_F(UserPrefsTest, FirstRunWritesTheDefaultsBytesAndMakesTheFolder) {
  read();
  EXPECT_EQ(write(), Status::Ok);
  EXPECT_EQ(hex(readFileBytes(file())), kFirstRun);
  EXPECT_EQ(namesIn(folder()), std::set<std::string>{"User Prefs"});
}

TEST_F(UserPrefsTest, WriteThenReadKeepsEveryField) {
  gUserPrefs = UserPrefs{1, 21, 1, 7, 0, 0, 3.5f, 40};
  write();
  gUserPrefs = UserPrefs{};
  EXPECT_EQ(read(), 1);
  expectPrefs(UserPrefs{1, 21, 1, 7, 0, 0, 3.5f, 40});
}

// Each case overwrites the file, fills the record with 5s, reads, and checks the answer, every
// field, and that the read left the file bytes as they were.
TEST_F(UserPrefsTest, ReadsEachFileShape) {
  const std::string stored = fileOf(1, 21, 1, 5, 0, 0, 0.5f, 30);
  struct Case {
    const char* label;
    std::string bytes;
    int answer;
    UserPrefs want;
  };
  const Case cases[] = {
      {"whole file", stored, 1, {1, 21, 1, 5, 0, 0, 0.5f, 30}},
      {"8 bytes: the rest stays zero", stored.substr(0, 8), 1, {1, 21, 0, 0, 0, 0, 0.0f, 0}},
      {"cut inside the last field", stored.substr(0, 29), 1, {1, 21, 1, 5, 0, 0, 0.5f, 30 & 0xFF}},
      {"empty", "", 0, kDefaults},
      {"40 bytes: the first 32 count", stored + le32(99) + le32(98), 1, {1, 21, 1, 5, 0, 0, 0.5f, 30}},
      {"version 1.20", fileOf(1, 20, 1, 5, 0, 0, 0.5f, 30), 0, kDefaults},
      {"version 2.21", fileOf(2, 21, 1, 5, 0, 0, 0.5f, 30), 0, kDefaults},
      {"values out of range taken as read", fileOf(1, 21, 7, -3, 1, 9, 1e9f, 100000), 1,
       {1, 21, 7, -3, 1, 9, 1e9f, 100000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    writeFileBytes(file(), c.bytes);
    gUserPrefs = UserPrefs{5, 5, 5, 5, 5, 5, 5.0f, 5};  // left over from before
    EXPECT_EQ(read(), c.answer);
    expectPrefs(c.want);
    EXPECT_EQ(readFileBytes(file()), c.bytes);
  }
}

TEST_F(UserPrefsTest, AFolderInPlaceOfTheFileGivesDefaults) {
  // A folder where the file should be reads as missing, giving answer 0 and the defaults.
  fs::create_directories(file());
  EXPECT_EQ(read(), 0);
  expectPrefs(kDefaults);
}

TEST_F(UserPrefsTest, SayingAllIsStoredAsZero) {
  gUserPrefs = kDefaults;
  gUserPrefs.SayingAll = 1;
  write();
  EXPECT_EQ(gUserPrefs.SayingAll, 0);
  EXPECT_EQ(hex(readFileBytes(file())), kFirstRun);
}

// A 40-byte file is replaced, not overwritten in place, so none of its last 8 bytes remain.
TEST_F(UserPrefsTest, ALongerOldFileIsReplacedWhole) {
  writeFileBytes(file(), std::string(40, '\x7F'));
  gUserPrefs = kDefaults;
  write();
  EXPECT_EQ(hex(readFileBytes(file())), kFirstRun);
  EXPECT_EQ(namesIn(folder()), std::set<std::string>{"User Prefs"});
}

TEST_F(UserPrefsTest, AFailedRenameLeavesTheOldEntryAndNoTemporaryFile) {
  // With "User Prefs" a non-empty folder, the final rename fails; the folder's contents survive,
  // the message names the file, and no partial file is left.
  writeFileBytes(file() / "keep", "old");  // "User Prefs" is a folder here
  gUserPrefs = kDefaults;
  const Status written = write();
  EXPECT_EQ(written, Status::WriteFailed);
  EXPECT_NE(written.message().find("User Prefs"), std::string::npos) << written.message();
  EXPECT_EQ(readFileBytes(file() / "keep"), "old");
  EXPECT_EQ(namesIn(folder()), std::set<std::string>{"User Prefs"});
}

// The partial path is a link to /dev/full, so every write fails with "No space left on device".
// Cleanup removes the link but not the device it points to.
TEST_F(UserPrefsTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  const std::string old = fileOf(1, 21, 1, 3, 0, 0, 4.0f, 20);
  writeFileBytes(file(), old);
  // Every write to the temporary file hits a full disk, root or not.
  fs::create_symlink("/dev/full", tempFile());
  gUserPrefs = kDefaults;
  const Status written = write();
  EXPECT_EQ(written, Status::WriteFailed);
  EXPECT_NE(written.message().find("No space left on device"), std::string::npos) << written.message();
  EXPECT_EQ(readFileBytes(file()), old);
  EXPECT_EQ(namesIn(folder()), std::set<std::string>{"User Prefs"});
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(UserPrefsTest, AnUnopenableTemporaryFileLeavesEverythingAsItWas) {
  const std::string old = fileOf(1, 21, 1, 3, 0, 0, 4.0f, 20);
  writeFileBytes(file(), old);
  // A folder at the partial path cannot be opened as a file; the write fails before touching the
  // old file, and that folder is left in place.
  fs::create_directories(tempFile());
  gUserPrefs = kDefaults;
  EXPECT_EQ(write(), Status::WriteFailed);
  EXPECT_EQ(readFileBytes(file()), old);
  EXPECT_TRUE(fs::is_directory(tempFile()));
}

TEST_F(UserPrefsTest, TemporariesOfEndedWritersAreRemovedOnTheNextWrite) {
  // Partial files are named after the writer's pid. The one from the ended process is removed,
  // while the parent's pid, a live process, keeps its file, as do a non-numeric suffix and another
  // file's partial.
  auto temporary = [](long pid) { return ".User Prefs.part-" + std::to_string(pid); };
  const std::string stale = temporary(endedProcess());
  const std::string running = temporary(getppid());  // its writer may still rename it
  for (const std::string& name : {stale, running, std::string(".User Prefs.part-x1"),
                                  std::string("Other.part-1")}) {
    writeFileBytes(folder() / name, "left");
  }
  gUserPrefs = kDefaults;
  write();
  EXPECT_EQ(namesIn(folder()), (std::set<std::string>{"User Prefs", running,
                                                      ".User Prefs.part-x1", "Other.part-1"}));
}

// Killed at any moment of a write, a writer leaves at worst its temporary
// file, which the next write removes; the file always holds a whole record.
TEST_F(UserPrefsTest, WritersKilledMidWriteLeaveNothingBehind) {
  gUserPrefs = kDefaults;
  write();
  for (int round = 0; round < 20; ++round) {
    // Each round forks a child that writes without end and kills it after 200 to 3050
    // microseconds, so the kills fall at different points of a write.
    pid_t child = fork();
    if (child == 0) {
      // The child never returns from this loop; only the SIGKILL ends it.
      for (;;) write();
    }
    usleep(useconds_t(200 + round * 150));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  // The parent's last write must remove whatever partial files the killed children left behind.
  write();
  EXPECT_EQ(namesIn(folder()), std::set<std::string>{"User Prefs"});
  EXPECT_EQ(hex(readFileBytes(file())), kFirstRun);
}

TEST_F(UserPrefsTest, AFolderThatCannotBeMadeWritesNothing) {
  writeFileBytes(temp.path() / "plain", "x");
  // A plain file stands where a folder of the path must be made, so making the folder fails; the
  // file is untouched and a later read still answers 0.
  xdg.set((temp.path() / "plain" / "config").string());
  gUserPrefs = kDefaults;
  EXPECT_EQ(write(), Status::WriteFailed);
  EXPECT_EQ(readFileBytes(temp.path() / "plain"), "x");
  EXPECT_EQ(read(), 0);
}

// A user who keeps "User Prefs" as a link to a file elsewhere (in a folder
// of dotfiles) keeps the link, and the file it names gets the new values.
TEST_F(UserPrefsTest, ALinkedFileIsWrittenThroughItsLink) {
  const fs::path elsewhere = temp.path() / "dotfiles" / "parlomat-prefs";
  writeFileBytes(elsewhere, fileOf(1, 21, 1, 3, 0, 0, 4.0f, 20));
  fs::create_directories(folder());
  // Relative to the link's own folder, going up two levels reaches the temporary root, where
  // dotfiles lies.
  fs::create_symlink("../../dotfiles/parlomat-prefs", file());
  gUserPrefs = kDefaults;
  ASSERT_EQ(write(), Status::Ok);
  EXPECT_TRUE(fs::is_symlink(file()));
  EXPECT_EQ(hex(readFileBytes(elsewhere)), kFirstRun);
  EXPECT_EQ(namesIn(folder()), std::set<std::string>{"User Prefs"});
  // The link survives and its target gets the new bytes, with no partial file left beside the
  // target.
  EXPECT_EQ(namesIn(elsewhere.parent_path()), std::set<std::string>{"parlomat-prefs"});
}

TEST_F(UserPrefsTest, WorksUnderHomeConfigWhenXdgIsUnset) {
  // With XDG_CONFIG_HOME unset, the folder is expected under HOME's .config, as the stored path
  // shows.
  xdg.unset();
  home.set((temp.path() / "home").string());
  gUserPrefs = UserPrefs{1, 21, 1, 4, 0, 1, 2.0f, 12};
  write();
  const fs::path stored = temp.path() / "home" / ".config" / "Zeror Parlomat" / "User Prefs";
  EXPECT_EQ(readFileBytes(stored), fileOf(1, 21, 1, 4, 0, 1, 2.0f, 12));
  gUserPrefs = UserPrefs{};
  EXPECT_EQ(read(), 1);
  EXPECT_EQ(gUserPrefs.RepeatTimes, 4);
}

TEST_F(UserPrefsTest, WorksUnderFoldersWithNonAsciiNames) {
  // One name 1252 can spell, one it can only approximate.
  for (const char* name : {"Zo\xC3\xAB", "\xD0\x96\xD1\x83\xD0\xBA"}) {
    SCOPED_TRACE(name);
    // Each name gets its own config base, so every pass creates its folders anew.
    const fs::path base = temp.path() / name / "config";
    xdg.set(base.string());
    gUserPrefs = UserPrefs{1, 21, 0, 6, 0, 1, 2.0f, 12};
    write();
    EXPECT_EQ(readFileBytes(base / "Zeror Parlomat" / "User Prefs"),
              fileOf(1, 21, 0, 6, 0, 1, 2.0f, 12));
    gUserPrefs = UserPrefs{};
    EXPECT_EQ(read(), 1);
    EXPECT_EQ(gUserPrefs.RepeatTimes, 6);
  }
}

}  // namespace

}  // namespace parlomat
