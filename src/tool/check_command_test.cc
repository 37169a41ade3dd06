#include "tool/check_command.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "logic/cipher/crypto_interface.h"
#include "temp_folder.h"
#include "tool/codec_commands.h"
#include "tool/recording_cipher.h"
#include "tool/wave_image.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

std::string goodRecording() {
  std::string cipher;
  EXPECT_EQ(encipherRecording(waveImage(std::vector<int16_t>(101, 300), 22050), password, cipher), Status::Ok);
  return cipher;
}

// A folder the program starts in: two names, an alternate, a welcome.
void writeGoodFolder() {
  writeFileBytes("w/Audio/Copernicus.QebA", goodRecording());
  writeFileBytes("w/Audio/Béla.QebA", goodRecording());
  writeFileBytes("w/Audio/Alt1/Copernicus.QebA", goodRecording());
  writeFileBytes("w/Audio/notes.txt", "not a recording");
  writeFileBytes("w/Datafiles/Welcome.QebA", goodRecording());
}

// The bad findings, as "file name: problem".
std::vector<std::string> badFindings(const CheckResult& result) {
  std::vector<std::string> lines;
  for (const CheckFinding& f : result.findings) {
    if (f.bad) lines.push_back(f.path.filename().string() + ": " + f.problem);
  }
  return lines;
}

bool mentions(const std::vector<std::string>& lines, const std::string& file, const std::string& part) {
  for (const std::string& line : lines) {
    if (line.rfind(file + ": ", 0) == 0 && line.find(part) != std::string::npos) return true;
  }
  return false;
}

TEST(Check, AGoodFolderPasses) {
  TempFolder temp;
  writeGoodFolder();
  CheckResult result = checkWorkingFolder("w");
  EXPECT_TRUE(badFindings(result).empty()) << badFindings(result)[0];
  EXPECT_EQ(result.recordings, 4u);
  EXPECT_EQ(runCheck("w"), 0);
}

TEST(Check, EachBadRecordingIsNamedWithItsProblem) {
  TempFolder temp;
  writeGoodFolder();
  std::string good = goodRecording();
  std::string damaged = good;
  damaged[3] ^= 0x55;  // the first block holds "RIFF"
  std::string noise(4096, '\0');
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919 + 13) % 251);
  struct Case {
    std::string file;
    std::string bytes;
    const char* problem;
  };
  const Case cases[] = {
      {"Damaged.QebA", damaged, "does not decipher into a WAVE image"},
      {"Short.QebA", good.substr(0, good.size() - 3), "not a multiple of 8"},
      {"Noise.QebA", noise, "does not decipher into a WAVE image"},
      {"Empty.QebA", "", "empty"},
      {std::string(59, 'L') + ".QebA", good, "over 63"},
      {"Milankovič.QebA", good, "Windows-1252 lacks"},
      {".Hidden.QebA", good, "begins with '.'"},
      {"Ctrl\x01.QebA", good, "control character"},
      {"Tycho.qeba", good, "extension"},
  };
  for (const Case& c : cases) writeFileBytes("w/Audio/" + c.file, c.bytes);
  writeFileBytes("w/Audio/Alt2/Tycho.QebA", noise);
  writeFileBytes("w/Datafiles/Welcome.QebA", damaged);

  std::vector<std::string> bad = badFindings(checkWorkingFolder("w"));
  for (const Case& c : cases) EXPECT_TRUE(mentions(bad, c.file, c.problem)) << c.file;
  EXPECT_TRUE(mentions(bad, "Tycho.QebA", "does not decipher")) << "alternate folders too";
  EXPECT_TRUE(mentions(bad, "Welcome.QebA", "does not decipher"));
  EXPECT_FALSE(mentions(bad, "Copernicus.QebA", ""));
  EXPECT_EQ(runCheck("w"), 1);
}

std::string enciphered(const std::string& wave) {
  std::string cipher;
  EXPECT_EQ(encipherRecording(wave, password, cipher), Status::Ok);
  return cipher;
}

// A chunk that declares more than the file holds: the program cuts it to
// what is there (4000 bytes and 4 of block padding), so it plays; worth a note.
TEST(Check, AChunkLengthPastTheEndIsNoted) {
  TempFolder temp;
  writeGoodFolder();
  std::string wave = waveImage(std::vector<int16_t>(2000, 300), 22050);
  wave.replace(40, 4, std::string("\xF0\xFF\xFF\xFF", 4));  // data: 0xFFFFFFF0 bytes
  writeFileBytes("w/Audio/Huge.QebA", enciphered(wave));
  CheckResult result = checkWorkingFolder("w");
  EXPECT_TRUE(badFindings(result).empty()) << badFindings(result)[0];
  std::vector<std::string> notes;
  for (const CheckFinding& f : result.findings) {
    if (!f.bad) notes.push_back(f.path.filename().string() + ": " + f.problem);
  }
  EXPECT_TRUE(mentions(notes, "Huge.QebA", "\"data\" chunk declares 4294967280 bytes but 4004 follow"))
      << testing::PrintToString(notes);
}

// Every command holds a file to the program's 64 MiB before reading it.
TEST(Check, AFileLargerThanTheProgramReadsIsRefusedUnread) {
  TempFolder temp;
  writeGoodFolder();
  for (const char* path : {"w/Audio/Big.QebA", "big.QebA", "big.wav"}) {
    writeFileBytes(path, "");
    ASSERT_EQ(truncate(path, off_t(4) << 30), 0);
  }
  EXPECT_TRUE(mentions(badFindings(checkWorkingFolder("w")), "Big.QebA",
                       "4294967296 bytes, more than the 67108864 the program reads"));
  EXPECT_EQ(runDecode("big.QebA", "out.wav", password), 1);
  EXPECT_EQ(runEncode("big.wav", "out.QebA", password), 1);
  EXPECT_FALSE(fs::exists("out.wav"));
  EXPECT_FALSE(fs::exists("out.QebA"));
}

// Each recording the program has to list under a numbered spelling is
// named, with the entry it meets.
TEST(Check, RecordingsThatReadAlikeAreReported) {
  TempFolder temp;
  writeGoodFolder();
  for (const char* name : {"Luna.QebA", "Луна.QebA", "Ćapek.QebA", "Čapek.QebA", "Alt1/Ćapek.QebA",
                           "Alt1/Čapek.QebA", "Réaumur.QebA", "R\xE9" "aumur.QebA"}) {
    writeFileBytes(std::string("w/Audio/") + name, goodRecording());
  }
  std::vector<std::string> bad = badFindings(checkWorkingFolder("w"));
  const std::pair<const char*, const char*> meetings[] = {
      {"Луна.QebA", "meets Luna.QebA in the spelling \"Luna.QebA\": the program lists it as \"Luna (2)\""},
      {"Čapek.QebA", "meets Ćapek.QebA in the spelling \"Capek.QebA\": the program lists it as \"Capek (2)\""},
      {"R\xE9" "aumur.QebA", "meets Réaumur.QebA in the spelling \"Réaumur.QebA\": the program lists it as \"Réaumur (2)\""},
  };
  std::vector<std::string> want;
  for (const auto& [file, message] : meetings) want.push_back(std::string(file) + ": " + message);
  want.push_back(want[1]);  // the alternate folder's pair
  std::vector<std::string> told;
  for (const std::string& line : bad) {
    if (line.find(": meets ") != std::string::npos) told.push_back(line);
  }
  std::sort(want.begin(), want.end());
  std::sort(told.begin(), told.end());
  EXPECT_EQ(told, want);
}

TEST(Check, AFolderWithoutRecordingsIsBad) {
  TempFolder temp;
  EXPECT_TRUE(mentions(badFindings(checkWorkingFolder("w")), "Audio", "Missing Audio"));
  fs::create_directories("w/Audio/Alt1");
  writeFileBytes("w/Audio/Alt1/Tycho.QebA", goodRecording());
  writeFileBytes("w/Audio/readme.txt", "x");
  CheckResult result = checkWorkingFolder("w");
  EXPECT_TRUE(mentions(badFindings(result), "Audio", "holds no recording"));
  EXPECT_EQ(runCheck("w"), 1);
}

TEST(Check, WhatTheProgramCopesWithIsOnlyNoted) {
  TempFolder temp;
  writeFileBytes("w/Audio/Copernicus.QebA", goodRecording());
  writeFileBytes("w/Audio/Alt1/Tycho.QebA", goodRecording());   // no main recording
  writeFileBytes("w/Audio/Extra/Plato.QebA", goodRecording());  // not an AltN folder
  CheckResult result = checkWorkingFolder("w");
  EXPECT_TRUE(badFindings(result).empty());
  std::vector<std::string> notes;
  for (const CheckFinding& f : result.findings) notes.push_back(f.path.filename().string());
  EXPECT_EQ(notes, (std::vector<std::string>{"Tycho.QebA", "Extra", "Welcome.QebA"}));
  EXPECT_EQ(runCheck("w"), 0);
}

}  // namespace

}  // namespace parlomat
