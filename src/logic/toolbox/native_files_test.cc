#include "logic/toolbox/native_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "temp_folder.h"

namespace parlomat {

namespace {

namespace fs = std::filesystem;

// Reads the whole stream and closes it; "<null>" when there is none.
std::string drain(FILE* stream) {
  if (stream == nullptr) return "<null>";
  std::string text;
  char buffer[256];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, stream)) > 0) text.append(buffer, n);
  fclose(stream);
  return text;
}

class NativeFiles : public ::testing::Test {
 protected:
  TempFolder folder;
};

TEST_F(NativeFiles, ComponentsAreSpelledInUtf8WhenNothingElseMatches) {
  EXPECT_EQ(nativePath("Audio/D\xE9" "dale.QebA"), "Audio/D\xC3\xA9" "dale.QebA");
  EXPECT_EQ(nativePath("/tmp/x\x80"), "/tmp/x\xE2\x82\xAC");
  EXPECT_EQ(nativePath("./a//b/../c"), "./a//b/../c");
  EXPECT_EQ(nativePath(""), "");
  EXPECT_EQ(nativePath(nullptr), "");
}

TEST_F(NativeFiles, BestFitSpellingsFindTheirEntries) {
  writeFileBytes("Audio/\xC4\x8C" "apek.QebA", "main");        // Čapek
  writeFileBytes("Ku\xC5\xA5" "a/M\xC3\xB6" "bius.txt", "sub");  // Kuťa/Möbius
  EXPECT_EQ(nativePath("Audio/Capek.QebA"), "Audio/\xC4\x8C" "apek.QebA");
  EXPECT_EQ(nativePath("Kuta/M\xF6" "bius.txt"), "Ku\xC5\xA5" "a/M\xC3\xB6" "bius.txt");
  EXPECT_EQ(drain(xpFopen("Audio/Capek.QebA", "rb")), "main");
  EXPECT_EQ(drain(xpFopen("Kuta/M\xF6" "bius.txt", "rb")), "sub");
  // Below a folder that does not exist nothing is looked up.
  EXPECT_EQ(nativePath("None/Capek.QebA"), "None/Capek.QebA");
}

TEST_F(NativeFiles, AnExactSpellingWinsOverABestFitOne) {
  writeFileBytes("\xC4\x8C" "apek", "accented");
  writeFileBytes("Capek", "plain");
  EXPECT_EQ(nativePath("Capek"), "Capek");
  EXPECT_EQ(drain(xpFopen("Capek", "rb")), "plain");
}

TEST_F(NativeFiles, RawEightBitNamesAreFoundByteForByte) {
  writeFileBytes("Audio/\xE9t\xE9.QebA", "raw");
  EXPECT_EQ(nativePath("Audio/\xE9t\xE9.QebA"), "Audio/\xE9t\xE9.QebA");
  EXPECT_EQ(drain(xpFopen("Audio/\xE9t\xE9.QebA", "rb")), "raw");
}

TEST_F(NativeFiles, ReadingRefusesAnythingButARegularFile) {
  alarm(10);  // a blocking open would hang the test instead of failing it
  ASSERT_EQ(mkfifo("pipe.QebA", 0600), 0);
  fs::create_directory("folder.QebA");
  fs::create_symlink("pipe.QebA", "link.QebA");
  for (const char* name : {"pipe.QebA", "folder.QebA", "link.QebA", "missing.QebA", "/dev/null"}) {
    EXPECT_EQ(xpFopen(name, "rb"), nullptr) << name;
  }
  EXPECT_EQ(xpFopen(nullptr, "rb"), nullptr);
  EXPECT_EQ(xpFopen("pipe.QebA", nullptr), nullptr);
  alarm(0);
}

TEST_F(NativeFiles, ReadModesReadAndUpdate) {
  writeFileBytes("plain.txt", "abc");
  EXPECT_EQ(drain(xpFopen("plain.txt", "r")), "abc");
  FILE* update = xpFopen("plain.txt", "r+b");
  ASSERT_NE(update, nullptr);
  EXPECT_EQ(fputc('X', update), 'X');
  fclose(update);
  EXPECT_EQ(readFileBytes("plain.txt"), "Xbc");
}

TEST_F(NativeFiles, WritingMakesUtf8NamesAndReusesBestFitOnes) {
  FILE* made = xpFopen("D\xE9" "dale.txt", "wb");
  ASSERT_NE(made, nullptr);
  fputs("new", made);
  fclose(made);
  EXPECT_EQ(readFileBytes("D\xC3\xA9" "dale.txt"), "new");

  writeFileBytes("\xC5\x98" "ecka.txt", "old");  // Řecka
  FILE* reused = xpFopen("Recka.txt", "wb");
  ASSERT_NE(reused, nullptr);
  fputs("over", reused);
  fclose(reused);
  EXPECT_EQ(readFileBytes("\xC5\x98" "ecka.txt"), "over");
  EXPECT_FALSE(fs::exists("Recka.txt"));
}

}  // namespace

}  // namespace parlomat
