#include "logic/files/native_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "logic/files/file_system.h"
#include "temp_folder.h"

namespace parlomat {

namespace {

namespace fs = std::filesystem;

// A native path from UTF-8 text, and back: on Windows narrow paths are in
// the ANSI code page, not UTF-8.
fs::path utf8Path(const std::string& text) { return fs::path(std::u8string(text.begin(), text.end())); }
std::string utf8Of(const fs::path& path) {
  std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// The file the program's text `path` names, read whole; "<none>" when none.
std::string readNamed(const char* path) {
  std::string bytes;
  if (!ok(readFile(nativePath(systemFileSystem(), path), 1024, bytes))) return "<none>";
  return bytes;
}

class NativeFiles : public ::testing::Test {
 protected:
  TempFolder folder;
};

TEST_F(NativeFiles, ComponentsAreSpelledInUtf8WhenNothingElseMatches) {
  EXPECT_EQ(utf8Of(nativePath(systemFileSystem(), "Audio/D\xE9" "dale.QebA")), "Audio/D\xC3\xA9" "dale.QebA");
  EXPECT_EQ(utf8Of(nativePath(systemFileSystem(), "/tmp/x\x80")), "/tmp/x\xE2\x82\xAC");
  EXPECT_EQ(utf8Of(nativePath(systemFileSystem(), "./a//b/../c")), "./a//b/../c");
  EXPECT_EQ(utf8Of(nativePath(systemFileSystem(), "")), "");
  EXPECT_EQ(utf8Of(nativePath(systemFileSystem(), nullptr)), "");
}

TEST_F(NativeFiles, BestFitSpellingsFindTheirEntries) {
  writeFileBytes(utf8Path("Audio/\xC4\x8C" "apek.QebA"), "main");        // Čapek
  writeFileBytes(utf8Path("Ku\xC5\xA5" "a/M\xC3\xB6" "bius.txt"), "sub");  // Kuťa/Möbius
  EXPECT_EQ(utf8Of(nativePath(systemFileSystem(), "Audio/Capek.QebA")), "Audio/\xC4\x8C" "apek.QebA");
  EXPECT_EQ(utf8Of(nativePath(systemFileSystem(), "Kuta/M\xF6" "bius.txt")), "Ku\xC5\xA5" "a/M\xC3\xB6" "bius.txt");
  EXPECT_EQ(readNamed("Audio/Capek.QebA"), "main");
  EXPECT_EQ(readNamed("Kuta/M\xF6" "bius.txt"), "sub");
  // Below a folder that does not exist nothing is looked up.
  EXPECT_EQ(utf8Of(nativePath(systemFileSystem(), "None/Capek.QebA")), "None/Capek.QebA");
}

TEST_F(NativeFiles, AnExactSpellingWinsOverABestFitOne) {
  writeFileBytes(utf8Path("\xC4\x8C" "apek"), "accented");
  writeFileBytes(utf8Path("Capek"), "plain");
  EXPECT_EQ(utf8Of(nativePath(systemFileSystem(), "Capek")), "Capek");
  EXPECT_EQ(readNamed("Capek"), "plain");
}

#ifndef _WIN32
// Windows names are UTF-16 always: no name there is not text.
TEST_F(NativeFiles, RawEightBitNamesAreFoundByteForByte) {
  writeFileBytes(utf8Path("Audio/\xE9t\xE9.QebA"), "raw");
  EXPECT_EQ(utf8Of(nativePath(systemFileSystem(), "Audio/\xE9t\xE9.QebA")), "Audio/\xE9t\xE9.QebA");
  EXPECT_EQ(readNamed("Audio/\xE9t\xE9.QebA"), "raw");
  EXPECT_EQ(programText(fs::path("\xE9t\xE9")), "\xE9t\xE9");
}
#endif

TEST_F(NativeFiles, WritingMakesUtf8NamesAndReusesBestFitOnes) {
  ASSERT_EQ(writeFileDurably(nativePath(systemFileSystem(), "D\xE9" "dale.txt"), "new"), Status::Ok);
  EXPECT_EQ(readFileBytes(utf8Path("D\xC3\xA9" "dale.txt")), "new");

  writeFileBytes(utf8Path("\xC5\x98" "ecka.txt"), "old");  // Řecka
  ASSERT_EQ(writeFileDurably(nativePath(systemFileSystem(), "Recka.txt"), "over"), Status::Ok);
  EXPECT_EQ(readFileBytes(utf8Path("\xC5\x98" "ecka.txt")), "over");
  EXPECT_FALSE(fs::exists("Recka.txt"));
}

}  // namespace

}  // namespace parlomat
