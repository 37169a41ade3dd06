/*
 * Tests how a program-text path in Windows-1252 becomes an on-disk name. Each component is
 * converted to UTF-8 when nothing else matches, a best-fit spelling finds its accented entry, an
 * exact entry wins, and raw 8-bit names are kept. Each test gets a fresh TempFolder.
 */
#include "logic/toolbox/native_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "logic/toolbox/file_system.h"
#include "temp_folder.h"

namespace parlomat {

namespace {

namespace fs = std::filesystem;

// The file the program's text `path` names, read whole; "<none>" when none.
std::string readNamed(const char* path) {
  std::string bytes;
  if (!ok(readFile(nativePath(path), 1024, bytes))) return "<none>";
  return bytes;
}

class NativeFiles : public ::testing::Test {
 protected:
  TempFolder folder;
};

TEST_F(NativeFiles, ComponentsAreSpelledInUtf8WhenNothingElseMatches) {
  // 0xE9 is é in 1252 and becomes C3 A9; 0x80 is the euro sign and becomes E2 82 AC.
  EXPECT_EQ(nativePath("Audio/D\xE9" "dale.QebA").string(), "Audio/D\xC3\xA9" "dale.QebA");
  EXPECT_EQ(nativePath("/tmp/x\x80").string(), "/tmp/x\xE2\x82\xAC");
  // Empty, "." and ".." components pass through untouched.
  EXPECT_EQ(nativePath("./a//b/../c").string(), "./a//b/../c");
  EXPECT_EQ(nativePath("").string(), "");
  EXPECT_EQ(nativePath(nullptr).string(), "");
}

TEST_F(NativeFiles, BestFitSpellingsFindTheirEntries) {
  writeFileBytes("Audio/\xC4\x8C" "apek.QebA", "main");        // Čapek
  writeFileBytes("Ku\xC5\xA5" "a/M\xC3\xB6" "bius.txt", "sub");  // Kuťa/Möbius
  // No entry is named "Capek", so the entry the listing spells that way supplies the real name.
  EXPECT_EQ(nativePath("Audio/Capek.QebA").string(), "Audio/\xC4\x8C" "apek.QebA");
  EXPECT_EQ(nativePath("Kuta/M\xF6" "bius.txt").string(), "Ku\xC5\xA5" "a/M\xC3\xB6" "bius.txt");
  EXPECT_EQ(readNamed("Audio/Capek.QebA"), "main");
  EXPECT_EQ(readNamed("Kuta/M\xF6" "bius.txt"), "sub");
  // Below a folder that does not exist nothing is looked up.
  EXPECT_EQ(nativePath("None/Capek.QebA").string(), "None/Capek.QebA");
}

TEST_F(NativeFiles, AnExactSpellingWinsOverABestFitOne) {
  writeFileBytes("\xC4\x8C" "apek", "accented");
  writeFileBytes("Capek", "plain");
  // An exact entry exists, so the listing is never consulted.
  EXPECT_EQ(nativePath("Capek").string(), "Capek");
  EXPECT_EQ(readNamed("Capek"), "plain");
}

TEST_F(NativeFiles, RawEightBitNamesAreFoundByteForByte) {
  writeFileBytes("Audio/\xE9t\xE9.QebA", "raw");
  // Converted to UTF-8 the name matches nothing, so the listing's spelling of the raw bytes finds
  // the entry.
  EXPECT_EQ(nativePath("Audio/\xE9t\xE9.QebA").string(), "Audio/\xE9t\xE9.QebA");
  EXPECT_EQ(readNamed("Audio/\xE9t\xE9.QebA"), "raw");
  EXPECT_EQ(programText(fs::path("\xE9t\xE9")), "\xE9t\xE9");
}

TEST_F(NativeFiles, WritingMakesUtf8NamesAndReusesBestFitOnes) {
  ASSERT_EQ(writeFileDurably(nativePath("D\xE9" "dale.txt"), "new"), Status::Ok);
  EXPECT_EQ(readFileBytes("D\xC3\xA9" "dale.txt"), "new");

  writeFileBytes("\xC5\x98" "ecka.txt", "old");  // Řecka
  // The existing Ř entry is overwritten; no plain-spelled file appears.
  ASSERT_EQ(writeFileDurably(nativePath("Recka.txt"), "over"), Status::Ok);
  EXPECT_EQ(readFileBytes("\xC5\x98" "ecka.txt"), "over");
  EXPECT_FALSE(fs::exists("Recka.txt"));
}

}  // namespace

}  // namespace parlomat
