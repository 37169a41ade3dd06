#include "logic/files/prefs_folder.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "logic/text/text_1252.h"
#include "scoped_env.h"
#include "temp_folder.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

const PString kPrefs("User Prefs");

struct FolderAnswer {
  OSErr err;
  std::string path;
};

FolderAnswer prefsFolder(int create, ConstStringPtr fileName = kPrefs) {
  Str255 path;
  memset(path, 0xAA, sizeof path);
  OSErr err = getFileInPrefsFolder(path, nullptr, fileName, create);
  return {err, std::string(reinterpret_cast<char*>(path + 1), path[0])};
}

// The program-text form of a native path.
std::string programText(const fs::path& native) { return utf8ToCp1252(native.string()); }

class PrefsFolderTest : public ::testing::Test {
 protected:
  TempFolder temp;
  ScopedEnv xdg{"XDG_CONFIG_HOME"};
  ScopedEnv home{"HOME"};
};

TEST_F(PrefsFolderTest, NamesTheAppFolderUnderXdgConfigHomeAndTouchesNothing) {
  xdg.set((temp.path() / "cfg").string());
  FolderAnswer got = prefsFolder(0);
  EXPECT_EQ(got.err, 0);
  EXPECT_EQ(got.path, programText(temp.path()) + "/cfg/Zeror Parlomat/");
  EXPECT_FALSE(fs::exists(temp.path() / "cfg"));
}

TEST_F(PrefsFolderTest, TrailingSlashesOfTheBaseAreNotDoubled) {
  xdg.set((temp.path() / "cfg").string() + "//");
  EXPECT_EQ(prefsFolder(0).path, programText(temp.path()) + "/cfg/Zeror Parlomat/");
}

TEST_F(PrefsFolderTest, FallsBackToHomeConfigWhenXdgIsUnusable) {
  home.set((temp.path() / "home").string());
  const std::string expected = programText(temp.path()) + "/home/.config/Zeror Parlomat/";
  struct Case {
    const char* label;
    std::optional<std::string> xdgValue;
  };
  const Case cases[] = {{"unset", std::nullopt}, {"empty", ""}, {"relative", "cfg"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    if (c.xdgValue) xdg.set(*c.xdgValue);
    else xdg.unset();
    FolderAnswer got = prefsFolder(0);
    EXPECT_EQ(got.err, 0);
    EXPECT_EQ(got.path, expected);
  }
}

TEST_F(PrefsFolderTest, WithoutHomeTheUserDatabaseNamesIt) {
  xdg.unset();
  home.unset();
  const passwd* user = getpwuid(getuid());
  ASSERT_NE(user, nullptr);
  std::string base = user->pw_dir;
  while (!base.empty() && base.back() == '/') base.pop_back();
  EXPECT_EQ(prefsFolder(0).path, utf8ToCp1252(base) + "/.config/Zeror Parlomat/");
}

TEST_F(PrefsFolderTest, CreateMakesTheFolderWithItsParentsButNoFile) {
  xdg.set((temp.path() / "a" / "b").string());
  FolderAnswer got = prefsFolder(1);
  EXPECT_EQ(got.err, 0);
  EXPECT_EQ(got.path, programText(temp.path()) + "/a/b/Zeror Parlomat/");
  const fs::path folder = temp.path() / "a" / "b" / "Zeror Parlomat";
  ASSERT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_empty(folder));
  struct stat info;
  ASSERT_EQ(stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // A second call finds it in place.
  EXPECT_EQ(prefsFolder(1).err, 0);
}

TEST_F(PrefsFolderTest, CreateLeavesAnExistingFileWhole) {
  xdg.set(temp.path().string());
  const fs::path file = temp.path() / "Zeror Parlomat" / "User Prefs";
  writeFileBytes(file, "settings");
  EXPECT_EQ(prefsFolder(1).err, 0);
  EXPECT_EQ(readFileBytes(file), "settings");
}

TEST_F(PrefsFolderTest, CreateFailsWhenAParentIsARegularFile) {
  writeFileBytes(temp.path() / "plain", "x");
  xdg.set((temp.path() / "plain" / "cfg").string());
  EXPECT_EQ(prefsFolder(1).err, 1);
  EXPECT_EQ(readFileBytes(temp.path() / "plain"), "x");
}

TEST_F(PrefsFolderTest, AFolderThatCannotHoldTheNameIsRefusedNotCut) {
  // The folder path plus "User Prefs" is exactly 255 characters at `fits`.
  const std::string prefix = temp.path().string() + "/";
  const size_t suffix = std::string("/Zeror Parlomat/").size() + kPrefs.text[0];
  ASSERT_LT(prefix.size() + suffix, 250u);
  const std::string fits = prefix + std::string(255 - prefix.size() - suffix, 'd');

  xdg.set(fits);
  FolderAnswer got = prefsFolder(1);
  EXPECT_EQ(got.err, 0);
  EXPECT_EQ(got.path.size() + kPrefs.text[0], 255u);
  EXPECT_TRUE(fs::is_directory(fits + "/Zeror Parlomat"));

  xdg.set(fits + "e");
  got = prefsFolder(1);
  EXPECT_EQ(got.err, 1);
  EXPECT_EQ(got.path, kNoPrefsFolder);
  EXPECT_FALSE(fs::exists(fits + "e"));

  // A shorter file name decides the limit too.
  EXPECT_EQ(prefsFolder(0, PString("User Pref")).err, 0);
}

TEST_F(PrefsFolderTest, TheRefusedFolderCannotBeWrittenIn) {
  std::string file = std::string(kNoPrefsFolder) + "User Prefs";
  EXPECT_EQ(fopen(file.c_str(), "wb"), nullptr);
}

TEST_F(PrefsFolderTest, AUtf8FolderIsMadeUnderItsNativeName) {
  const fs::path base = temp.path() / "Zo\xC3\xAB";
  xdg.set(base.string());
  FolderAnswer got = prefsFolder(1);
  EXPECT_EQ(got.err, 0);
  EXPECT_EQ(got.path, programText(base) + "/Zeror Parlomat/");
  EXPECT_NE(got.path.find("/Zo\xEB/"), std::string::npos);  // one 1252 byte
  EXPECT_TRUE(fs::is_directory(base / "Zeror Parlomat"));
}

}  // namespace

}  // namespace parlomat
