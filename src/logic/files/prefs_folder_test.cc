/*
 * Tests getFileInPrefsFolder through the system file system on a POSIX system. ScopedEnv members
 * set or unset XDG_CONFIG_HOME and HOME for each test, and a TempFolder holds the paths that are
 * built. prefsFolder runs the call and normalizes the answer lexically before it is compared. The
 * cases cover the XDG choice, the fallback to HOME and then to the user database, creation with
 * its mode, a parent that is a file, and bases that 8-bit text could not hold.
 */
#include "logic/files/prefs_folder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "scoped_env.h"
#include "temp_folder.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

struct FolderAnswer {
  Status status;
  fs::path folder;
};

// lexically_normal collapses repeated separators; for example "…/cfg//Zeror Parlomat" becomes
// "…/cfg/Zeror Parlomat", so the trailing "//" set in the first test still compares equal.
FolderAnswer prefsFolder(bool create) {
  FolderAnswer answer;
  answer.status = getFileInPrefsFolder(systemFileSystem(), create, answer.folder);
  answer.folder = answer.folder.lexically_normal();
  return answer;
}

class PrefsFolderTest : public ::testing::Test {
 protected:
  TempFolder temp;
  ScopedEnv xdg{"XDG_CONFIG_HOME"};
  ScopedEnv home{"HOME"};
};

TEST_F(PrefsFolderTest, NamesTheAppFolderUnderXdgConfigHomeAndTouchesNothing) {
  xdg.set((temp.path() / "cfg").string() + "//");
  FolderAnswer got = prefsFolder(false);
  EXPECT_EQ(got.status, Status::Ok);
  EXPECT_EQ(got.folder, temp.path() / "cfg" / "Zeror Parlomat");
  // Without create the folder is only named, and not even its parent is made.
  EXPECT_FALSE(fs::exists(temp.path() / "cfg"));
}

TEST_F(PrefsFolderTest, FallsBackToHomeConfigWhenXdgIsUnusable) {
  home.set((temp.path() / "home").string());
  const fs::path expected = temp.path() / "home" / ".config" / "Zeror Parlomat";
  struct Case {
    const char* label;
    std::optional<std::string> xdgValue;
  };
  // A relative value such as "cfg" is treated the same as an unset or empty one.
  const Case cases[] = {{"unset", std::nullopt}, {"empty", ""}, {"relative", "cfg"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.xdgValue) xdg.set(*c.xdgValue);
    else xdg.unset();
    FolderAnswer got = prefsFolder(false);
    EXPECT_EQ(got.status, Status::Ok);
    EXPECT_EQ(got.folder, expected);
  }
}

TEST_F(PrefsFolderTest, WithoutHomeTheUserDatabaseNamesIt) {
  xdg.unset();
  home.unset();
  // With HOME unset as well, the home comes from the user database entry for the real user id.
  const passwd* user = getpwuid(getuid());
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(prefsFolder(false).folder, (fs::path(user->pw_dir) / ".config" / "Zeror Parlomat").lexically_normal());
}

TEST_F(PrefsFolderTest, CreateMakesTheFolderWithItsParentsButNoFile) {
  xdg.set((temp.path() / "a" / "b").string());
  FolderAnswer got = prefsFolder(true);
  EXPECT_EQ(got.status, Status::Ok);
  const fs::path folder = temp.path() / "a" / "b" / "Zeror Parlomat";
  EXPECT_EQ(got.folder, folder);
  ASSERT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_empty(folder));
  struct stat info;
  ASSERT_EQ(stat(folder.c_str(), &info), 0);
  // Masking with 0777 drops the file-type bits, leaving the permission bits: 0700, read, write and
  // search for the owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // A second call finds it in place.
  EXPECT_EQ(prefsFolder(true).status, Status::Ok);
}

TEST_F(PrefsFolderTest, CreateLeavesAnExistingFileWhole) {
  xdg.set(temp.path().string());
  const fs::path file = temp.path() / "Zeror Parlomat" / "User Prefs";
  writeFileBytes(file, "settings");
  EXPECT_EQ(prefsFolder(true).status, Status::Ok);
  EXPECT_EQ(readFileBytes(file), "settings");
}

TEST_F(PrefsFolderTest, CreateFailsWithTheReasonWhenAParentIsARegularFile) {
  writeFileBytes(temp.path() / "plain", "x");
  xdg.set((temp.path() / "plain" / "cfg").string());
  FolderAnswer got = prefsFolder(true);
  EXPECT_EQ(got.status, Status::WriteFailed);
  // The status message carries the system's own reason text.
  EXPECT_NE(got.status.message().find("Not a directory"), std::string::npos) << got.status.message();
  EXPECT_EQ(readFileBytes(temp.path() / "plain"), "x");
}

// Any letters and any length the system takes: the folder is never passed
// through the program's 8-bit text or its 255-character strings.
TEST_F(PrefsFolderTest, FoldersOfAnyLettersAndLengthAreMadeUnderTheirNativeNames) {
  // The third base has two components of 120 characters each, so the whole path runs past 255
  // characters.
  const fs::path cases[] = {
      temp.path() / "Zo\xC3\xAB",                                     // in Windows-1252
      temp.path() / "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD",                 // Иван, not in it
      temp.path() / std::string(120, 'd') / std::string(120, 'e'),  // past 255 characters
  };
  for (const fs::path& base : cases) {
    SCOPED_TRACE(base.string());
    xdg.set(base.string());
    FolderAnswer got = prefsFolder(true);
    EXPECT_EQ(got.status, Status::Ok);
    EXPECT_EQ(got.folder, base / "Zeror Parlomat");
    EXPECT_TRUE(fs::is_directory(base / "Zeror Parlomat"));
  }
}

}  // namespace

}  // namespace parlomat
