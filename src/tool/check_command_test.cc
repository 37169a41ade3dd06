/*
 * Tests checkWorkingFolder and runCheck on small working folders. Most tests start from a folder
 * that passes and add one kind of fault. goodRecording enciphers a short generated WAVE image with
 * the same pass phrase the checker uses, badFindings reduces findings to "file name: problem"
 * lines, and mentions looks for a file's line that holds a given phrase. Each test asserts which
 * findings are bad, which are only noted, and what exit code runCheck gives.
 */
#include "tool/check_command.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "logic/cipher/crypto_interface.h"
#include "logic/names/names_file.h"
#include "temp_folder.h"
#include "tool/codec_commands.h"
#include "tool/recording_cipher.h"
#include "tool/wave_image.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

std::string goodRecording() {
  std::string cipher;
  // 101 samples of value 300 at 22050 Hz; a failure to encipher is reported, but the test goes on.
  EXPECT_EQ(encipherRecording(waveImage(std::vector<int16_t>(101, 300), 22050), password, cipher), Status::Ok);
  return cipher;
}

// A folder the program starts in: two names, an alternate, a welcome.
void writeGoodFolder() {
  // Four recordings the checker counts: two in Audio, one in Alt1 and the welcome; notes.txt is
  // not taken for a recording.
  writeFileBytes("w/Audio/Copernicus.QebA", goodRecording());
  writeFileBytes("w/Audio/Béla.QebA", goodRecording());
  writeFileBytes("w/Audio/Alt1/Copernicus.QebA", goodRecording());
  writeFileBytes("w/Audio/notes.txt", "not a recording");
  writeFileBytes("w/Datafiles/Welcome.QebA", goodRecording());
}

// The bad findings, as "file name: problem".
std::vector<std::string> badFindings(const CheckResult& result) {
  // Only the file name is kept, so findings for same-named files in Audio and in an alternate
  // folder give identical lines.
  std::vector<std::string> lines;
  for (const CheckFinding& f : result.findings) {
    if (f.bad) lines.push_back(f.path.filename().string() + ": " + f.problem);
  }
  return lines;
}

bool mentions(const std::vector<std::string>& lines, const std::string& file, const std::string& part) {
  for (const std::string& line : lines) {
    // rfind at 0 is a prefix test, so the line must begin with the file name and ": "; with an
    // empty part, any finding for that file matches.
    if (line.rfind(file + ": ", 0) == 0 && line.find(part) != std::string::npos) return true;
  }
  return false;
}

TEST(Check, AGoodFolderPasses) {
  TempFolder temp;
  writeGoodFolder();
  CheckResult result = checkWorkingFolder("w");
  // The streamed message is evaluated only when the expectation fails, that is, when the list is
  // not empty, so indexing [0] there is in range.
  EXPECT_TRUE(badFindings(result).empty()) << badFindings(result)[0];
  // The four recordings of writeGoodFolder.
  EXPECT_EQ(result.recordings, 4u);
  EXPECT_EQ(runCheck("w"), 0);
}

TEST(Check, EachBadRecordingIsNamedWithItsProblem) {
  TempFolder temp;
  writeGoodFolder();
  std::string good = goodRecording();
  std::string damaged = good;
  damaged[3] ^= 0x55;  // the first block holds "RIFF"
  // 4096 bytes is a multiple of 8, so this passes the length check and has to fail at deciphering
  // or at the WAVE check.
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
  // Shows that content is checked in alternate folders too; the missing Alt1/Tycho also gives a
  // gap finding, which the expectations below do not depend on.
  writeFileBytes("w/Audio/Alt2/Tycho.QebA", noise);
  writeFileBytes("w/Datafiles/Welcome.QebA", damaged);

  std::vector<std::string> bad = badFindings(checkWorkingFolder("w"));
  for (const Case& c : cases) EXPECT_TRUE(mentions(bad, c.file, c.problem)) << c.file;
  EXPECT_TRUE(mentions(bad, "Tycho.QebA", "does not decipher")) << "alternate folders too";
  EXPECT_TRUE(mentions(bad, "Welcome.QebA", "does not decipher"));
  // An empty part matches any line, so this asserts that Copernicus has no bad finding at all.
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
  // 2000 samples of 16 bits make 4000 data bytes.
  std::string wave = waveImage(std::vector<int16_t>(2000, 300), 22050);
  // 0xFFFFFFF0 is 4294967280, the count the expected note quotes.
  wave.replace(40, 4, std::string("\xF0\xFF\xFF\xFF", 4));  // data: 0xFFFFFFF0 bytes
  writeFileBytes("w/Audio/Huge.QebA", enciphered(wave));
  CheckResult result = checkWorkingFolder("w");
  // The cut is not bad: the recording must give only a note.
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
  // truncate extends each empty file to 4 << 30 = 4294967296 bytes without writing its content.
  for (const char* path : {"w/Audio/Big.QebA", "big.QebA", "big.wav"}) {
    writeFileBytes(path, "");
    ASSERT_EQ(truncate(path, off_t(4) << 30), 0);
  }
  EXPECT_TRUE(mentions(badFindings(checkWorkingFolder("w")), "Big.QebA",
                       "4294967296 bytes, more than the 67108864 the program reads"));
  // The decode and encode commands refuse the same size, return 1 and leave no output file.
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
  // Ćapek and Čapek both read as "Capek" according to the expected messages; "R\xE9" "aumur" puts
  // a raw byte in the name, split in two so the hex escape does not take the "a" as a digit.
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
  // The Alt1 pair gives the same "file name: message" line, since badFindings drops the folder.
  want.push_back(want[1]);  // the alternate folder's pair
  std::vector<std::string> told;
  for (const std::string& line : bad) {
    if (line.find(": meets ") != std::string::npos) told.push_back(line);
  }
  // Both lists are sorted, since the findings come out in folder order.
  std::sort(want.begin(), want.end());
  std::sort(told.begin(), told.end());
  EXPECT_EQ(told, want);
}

TEST(Check, AFolderWithoutRecordingsIsBad) {
  TempFolder temp;
  // With no w folder at all, Audio is missing.
  EXPECT_TRUE(mentions(badFindings(checkWorkingFolder("w")), "Audio", "Missing Audio"));
  // Audio now exists but holds only a subfolder and a text file, so it holds no recording.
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
  // Nothing here stops the program, so every finding must be a note.
  EXPECT_TRUE(badFindings(result).empty());
  std::vector<std::string> notes;
  for (const CheckFinding& f : result.findings) notes.push_back(f.path.filename().string());
  // This order follows checkWorkingFolder: the never-played Tycho from the alternates, the stray
  // Extra, then the missing welcome.
  EXPECT_EQ(notes, (std::vector<std::string>{"Tycho.QebA", "Extra", "Welcome.QebA"}));
  EXPECT_EQ(runCheck("w"), 0);
}

// The program tries Alt1, Alt2 ... in turn for a name and stops at the
// first folder without it.
TEST(Check, AnAlternatePastAGapIsNeverPlayed) {
  TempFolder temp;
  writeGoodFolder();  // Copernicus in Audio and Audio/Alt1
  writeFileBytes("w/Audio/Tycho.QebA", goodRecording());
  writeFileBytes("w/Audio/Alt3/Copernicus.QebA", goodRecording());  // no Alt2
  writeFileBytes("w/Audio/Alt2/Tycho.QebA", goodRecording());       // no Alt1/Tycho
  writeFileBytes("w/Audio/Alt2/Copernicus.QebA", goodRecording());
  // Copernicus is in Alt1, Alt2 and Alt3 with no gap, so only Tycho, in Alt2 with no Alt1/Tycho,
  // is bad.
  std::vector<std::string> bad = badFindings(checkWorkingFolder("w"));
  EXPECT_TRUE(mentions(bad, "Tycho.QebA", "Audio/Alt1 holds no recording of this name")) << testing::PrintToString(bad);
  EXPECT_EQ(bad.size(), 1u) << "Alt3/Copernicus follows Alt1 and Alt2: " << testing::PrintToString(bad);

  // Removing Alt2/Copernicus opens a gap under Alt3/Copernicus; Tycho's finding stays, so two
  // findings are bad now.
  fs::remove("w/Audio/Alt2/Copernicus.QebA");
  bad = badFindings(checkWorkingFolder("w"));
  EXPECT_TRUE(mentions(bad, "Copernicus.QebA", "Audio/Alt2 holds no recording of this name, and the program stops there"))
      << testing::PrintToString(bad);
  EXPECT_EQ(runCheck("w"), 1);
}

// A library built here is installed on Windows, where these names open a
// device or are never found.
TEST(Check, NamesWindowsCannotTakeAreReported) {
  TempFolder temp;
  writeGoodFolder();
  // Two reserved device names in different letter case, a dot just before the extension, and a
  // character the message says Windows does not allow.
  for (const char* name : {"CON.QebA", "com1.QebA", "Tycho..QebA", "A?.QebA"}) {
    writeFileBytes(std::string("w/Audio/") + name, goodRecording());
  }
  std::vector<std::string> bad = badFindings(checkWorkingFolder("w"));
  EXPECT_TRUE(mentions(bad, "CON.QebA", "Windows keeps the name \"CON\" for a device"));
  EXPECT_TRUE(mentions(bad, "com1.QebA", "for a device"));
  EXPECT_TRUE(mentions(bad, "Tycho..QebA", "ends in a dot or a space"));
  EXPECT_TRUE(mentions(bad, "A?.QebA", "does not allow"));
}

TEST(Check, SlowRecordingsAreCheckedLikeTheOthers) {
  TempFolder temp;
  writeGoodFolder();
  writeFileBytes("w/Audio/Slow/Copernicus.QebA", goodRecording());
  // Eight bytes pass the length check but do not decipher into a WAVE image.
  writeFileBytes("w/Audio/Slow/Béla.QebA", "12345678");
  writeFileBytes("w/Audio/Slow/Plato.QebA", goodRecording());  // no Audio/Plato
  CheckResult result = checkWorkingFolder("w");
  std::vector<std::string> bad = badFindings(result);
  EXPECT_TRUE(mentions(bad, "Béla.QebA", "does not decipher into a WAVE image")) << testing::PrintToString(bad);
  EXPECT_EQ(bad.size(), 1u) << testing::PrintToString(bad);
  std::vector<std::string> notes;
  for (const CheckFinding& f : result.findings) {
    if (!f.bad) notes.push_back(f.path.parent_path().filename().string() + "/" + f.path.filename().string());
  }
  // Slow is skipped by the alternate check, so the only note is Plato, which has no recording in
  // Audio.
  EXPECT_EQ(notes, std::vector<std::string>{"Slow/Plato.QebA"}) << "Slow is no stray folder";
  // The four recordings of writeGoodFolder plus the three in Slow.
  EXPECT_EQ(result.recordings, 7u);
}

TEST(Check, TheNamesFileIsHeldToTheRecordings) {
  TempFolder temp;
  writeGoodFolder();  // Copernicus and Béla
  const std::string header = std::string(kNamesFileHeader) + "\n";
  // A header line, then one row for each of Audio's two recordings, each row with the eight fields
  // the header names.
  writeFileBytes("w/Names.tsv", header + "Copernicus\tCopernicus.QebA\tCrater\t\t\t9.6\t-20.1\t96\n" +
                                    "Béla\tBéla.QebA\tCrater\t\t\t\t\t\n");
  CheckResult result = checkWorkingFolder("w");
  EXPECT_TRUE(badFindings(result).empty()) << testing::PrintToString(badFindings(result));
  EXPECT_EQ(runCheck("w"), 0);

  writeFileBytes("w/Names.tsv", header + "Copernicus\tCopernicus.QebA\tCrater\t\t\t9.6\t-20.1\t96\n" +
                                    "Tycho\tTycho.QebA\tCrater\t\t\t\t\t\n" + "Plato\tPlato.QebA\n");
  result = checkWorkingFolder("w");
  std::vector<std::string> bad = badFindings(result);
  EXPECT_TRUE(mentions(bad, "Names.tsv", "the row of \"Tycho\" names the recording \"Tycho\", which Audio does not hold"))
      << testing::PrintToString(bad);
  EXPECT_TRUE(mentions(bad, "Names.tsv", "line 4: 2 fields where the header names 8"));
  // Exactly two are bad, so the short Plato row gives only its line note and no finding for a
  // missing recording.
  EXPECT_EQ(bad.size(), 2u) << testing::PrintToString(bad);
  bool noted = false;
  // Béla has no row, and that is only noted.
  for (const CheckFinding& f : result.findings) noted |= !f.bad && f.problem.find("rows are missing for 1 of Audio's recordings") == 0;
  EXPECT_TRUE(noted) << "Béla has no row";
  EXPECT_EQ(runCheck("w"), 1);
}

}  // namespace

}  // namespace parlomat
