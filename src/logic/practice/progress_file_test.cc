/*
 * Checks the progress file's text in both directions: encodeProgressHeader and encodeAnswer must
 * give a golden file byte for byte, and parseProgress must give back what was encoded. Damage,
 * unfinished last lines, later versions and answers no file may hold each get their own status and
 * message. Hand-made bad lines get right checksums from sealed, so parsing reaches the field under
 * test instead of stopping at the checksum.
 */
#include "logic/practice/progress_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "logic/practice/checksums.h"

namespace parlomat {

namespace {

// A small file as this version writes it, checksums from zlib's crc32.
const char kGolden[] =
    "Zeror Parlomat progress\t1\t00000000000004d2\t/home/learner/Moon \\x5c Library\tcd216fde\n"
    "1669725000\tlisten\tright\tCopernicus\t1c37134d\n"
    "1669725060\tsay\thard\t\xC3\x85ngstr\xC3\xB6m\\x09(2)\t14af5abd\n";

// A line with its checksum, for lines that are wrong in other ways.
std::string sealed(const std::string& body) {
  // Nine bytes hold the eight hex digits and snprintf's closing NUL; %08x pads with zeros, so 1234
  // would be written 000004d2.
  char crc[9];
  snprintf(crc, sizeof crc, "%08x", crc32Of(body));
  return body + "\t" + crc + "\n";
}

// The same line with its checksum's letters in capitals.
std::string upperCase(std::string line) {
  // The last nine bytes of a sealed line are the eight checksum digits and the newline; toupper
  // leaves digits and the newline alone, so only the letters a to f change. The line must be at
  // least nine bytes long.
  for (size_t i = line.size() - 9; i < line.size(); ++i) line[i] = char(toupper(static_cast<unsigned char>(line[i])));
  return line;
}

// Seed 1234 as sixteen hex digits and the library "/lib", for cases that damage only later lines.
const std::string kHeader = sealed("Zeror Parlomat progress\t1\t00000000000004d2\t/lib");

bool sameAnswer(const Answer& a, const Answer& b) {
  return a.time == b.time && a.drill == b.drill && a.grade == b.grade && a.name == b.name;
}

TEST(ProgressFile, ChecksumsAreTheStandardOnes) {
  // Well-known check values: the CRC-32 of the nine ASCII digits, and the 64-bit FNV-1a of the
  // empty string and of "a".
  EXPECT_EQ(crc32Of("123456789"), 0xCBF43926u);
  EXPECT_EQ(fnv1a64(""), 0xCBF29CE484222325ull);
  EXPECT_EQ(fnv1a64("a"), 0xAF63DC4C8601EC8Cull);
}

TEST(ProgressFile, WritesAndReadsTheGoldenFile) {
  // The second name holds single bytes above 127 and a tab; kGolden shows each of those bytes as a
  // two-byte UTF-8 sequence and the tab as \x09.
  const std::vector<Answer> answers = {listenAnswer("Copernicus", true, 1669725000),
                                       sayAnswer("\xC5ngstr\xF6m\t(2)", Grade::Hard, 1669725060)};
  // The backslash is this path's only byte that needs an escape, so kGolden holds it as \x5c.
  std::string text = encodeProgressHeader({1234, "/home/learner/Moon \\ Library"});
  for (const Answer& answer : answers) {
    std::string line;
    ASSERT_EQ(encodeAnswer(answer, line), Status::Ok);
    text += line;
  }
  EXPECT_EQ(text, kGolden);

  ParsedProgress parsed;
  ASSERT_EQ(parseProgress(kGolden, parsed), Status::Ok);
  EXPECT_EQ(parsed.header.seed, 1234u);
  EXPECT_EQ(parsed.header.library, "/home/learner/Moon \\ Library");
  ASSERT_EQ(parsed.answers.size(), 2u);
  for (size_t i = 0; i < 2; ++i) EXPECT_TRUE(sameAnswer(parsed.answers[i], answers[i])) << i;
  EXPECT_EQ(parsed.unfinished, 0u);
}

TEST(ProgressFile, EveryAnswerAndAnyNameComeBackAsTheyWent) {
  std::string every256;
  // Every byte value but NUL, which the next name carries with CR and LF, so each byte from 0 to
  // 255 goes through the encoding at least once.
  for (int c = 1; c < 256; ++c) every256 += char(c);
  const std::vector<Answer> answers = {
      listenAnswer("Abbe", false, 0),
      sayAnswer("Mare Imbrium", Grade::Again, 1),
      sayAnswer("a\\x41", Grade::Good, kLatestAnswerTime),
      sayAnswer("\x81\x8D\x8F\x90\x9D\x80\xFF", Grade::Easy, 1700000000),  // 1252's undefined bytes, euro, y-umlaut
      sayAnswer(every256, Grade::Hard, 1700000001),
      sayAnswer(std::string("\0\r\n", 3), Grade::Good, 1700000002),
  };
  // The largest seed, and a library path with a control byte, a byte that is no UTF-8 and a
  // backslash, all of which must come back unchanged.
  std::string text = encodeProgressHeader({~0ull, std::string("/\x01\xFF\\", 4)});
  for (const Answer& answer : answers) {
    std::string line;
    ASSERT_EQ(encodeAnswer(answer, line), Status::Ok) << answer.name;
    // Escaping must keep CR out of the line and leave its one LF at the end; otherwise a name
    // could split an answer across lines.
    EXPECT_EQ(line.find('\r'), std::string::npos);
    EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line each";
    text += line;
  }
  ParsedProgress parsed;
  ASSERT_EQ(parseProgress(text, parsed), Status::Ok);
  EXPECT_EQ(parsed.header.seed, ~0ull);
  EXPECT_EQ(parsed.header.library, std::string("/\x01\xFF\\", 4));
  ASSERT_EQ(parsed.answers.size(), answers.size());
  for (size_t i = 0; i < answers.size(); ++i) EXPECT_TRUE(sameAnswer(parsed.answers[i], answers[i])) << i;
}

TEST(ProgressFile, AnUnfinishedLastLineIsLeftOut) {
  const std::string golden = kGolden;
  const std::string next = sealed("1669725120\tsay\tgood\tAbbe");
  // Cuts after one byte, after ten, and just before the newline, when every field and the checksum
  // are already there. Each time, the two finished answers are read and the cut bytes are counted
  // in unfinished rather than called damage.
  for (size_t cut : {size_t(1), size_t(10), next.size() - 1}) {
    std::string text = golden + next.substr(0, cut);
    ParsedProgress parsed;
    ASSERT_EQ(parseProgress(text, parsed), Status::Ok) << cut;
    EXPECT_EQ(parsed.answers.size(), 2u);
    EXPECT_EQ(parsed.unfinished, cut);
  }
}

TEST(ProgressFile, DamageIsFoundAndNamedByItsLine) {
  const std::string golden = kGolden;
  std::string flipped = golden;
  flipped[golden.find("1669725060")] = '2';  // 2669725060: its checksum no longer matches
  // Any header fault, a wrong version included, reads as "not the start of a progress file". A
  // failing or capitalised checksum reads as "does not match its checksum", and otherwise the
  // first field that fails names the message. A CR before the newline becomes part of the checksum
  // field, and a second header fails at its time.
  struct Case {
    const char* label;
    std::string text;
    const char* message;  // BadInput's
  } cases[] = {
      {"empty", "", "line 1 is not the start of a progress file"},
      {"no finished line", "Zeror Parlomat progress\t1", "line 1 is not the start of a progress file"},
      {"another file", "User Prefs\n", "line 1 is not the start of a progress file"},
      {"header checksum", "Zeror Parlomat progress\t1\t00000000000004d2\t/lib\t00000000\n",
       "line 1 does not match its checksum"},
      {"version 0", sealed("Zeror Parlomat progress\t0\t00000000000004d2\t/lib"),
       "line 1 is not the start of a progress file"},
      {"short seed", sealed("Zeror Parlomat progress\t1\t4d2\t/lib"), "line 1 is not the start of a progress file"},
      {"no library", sealed("Zeror Parlomat progress\t1\t00000000000004d2\t"),
       "line 1 is not the start of a progress file"},
      {"a flipped digit", flipped, "line 3 does not match its checksum"},
      {"windows line ends", kHeader.substr(0, kHeader.size() - 1) + "\r\n", "line 1 does not match its checksum"},
      {"an upper-case checksum", kHeader + upperCase(sealed("10\tsay\tgood\tAbbe")),
       "line 2 does not match its checksum"},
      {"a Listen pick graded Hard", kHeader + sealed("10\tlisten\thard\tAbbe"), "line 2 has no drill and answer"},
      {"an unknown drill", kHeader + sealed("10\tread\tgood\tAbbe"), "line 2 has no drill and answer"},
      {"a leading zero", kHeader + sealed("010\tsay\tgood\tAbbe"), "line 2 has no time"},
      {"a negative time", kHeader + sealed("-10\tsay\tgood\tAbbe"), "line 2 has no time"},
      {"after the year 9999", kHeader + sealed("253402300800\tsay\tgood\tAbbe"), "line 2 has no time"},
      {"an empty name", kHeader + sealed("10\tsay\tgood\t"), "line 2 has no name"},
      {"a name 1252 lacks", kHeader + sealed("10\tsay\tgood\t\xC4\x8C" "apek"), "line 2 has no name"},
      {"bytes that are no UTF-8", kHeader + sealed("10\tsay\tgood\t\xFF"), "line 2 has no name"},
      {"a raw control byte", kHeader + sealed(std::string("10\tsay\tgood\tA\x01", 14)), "line 2 has no name"},
      {"an escape that needs none", kHeader + sealed("10\tsay\tgood\t\\x41"), "line 2 has no name"},
      {"a cut escape", kHeader + sealed("10\tsay\tgood\tA\\x0"), "line 2 has no name"},
      {"a name too long", kHeader + sealed("10\tsay\tgood\t" + std::string(256, 'a')), "line 2 has no name"},
      {"a field too many", kHeader + sealed("10\tsay\tgood\tAbbe\tmore"), "line 2 is not an answer"},
      {"an empty line", kHeader + "\n", "line 2 does not match its checksum"},
      {"a second header", kHeader + kHeader, "line 2 has no time"},
  };
  for (const Case& c : cases) {
    ParsedProgress parsed;
    Status status = parseProgress(c.text, parsed);
    EXPECT_EQ(status, Status::BadInput) << c.label;
    EXPECT_EQ(status.message(), c.message) << c.label;
  }
}

TEST(ProgressFile, ALaterVersionIsNotTakenForDamage) {
  ParsedProgress parsed;
  // The rest of this line is neither a seed nor checksummed, yet the version alone decides the
  // status, so a later format is never taken for damage.
  Status status = parseProgress("Zeror Parlomat progress\t2\tanything at all\n", parsed);
  EXPECT_EQ(status, Status::NotSupported);
  EXPECT_EQ(status.message(), "it was written by a later version of the program (format 2)");
}

TEST(ProgressFile, AnswersNoFileMayHoldAreRefused) {
  // Listen answers are only right or wrong, so Hard and Easy are refused. The times are one below
  // zero and one past kLatestAnswerTime, and the names are empty and one byte over kMaxAnswerName.
  const Answer refused[] = {
      {10, Drill::Listen, Grade::Hard, "Abbe"}, {10, Drill::Listen, Grade::Easy, "Abbe"},
      {10, Drill::Say, Grade::Good, ""},        {10, Drill::Say, Grade::Good, std::string(256, 'a')},
      {-1, Drill::Say, Grade::Good, "Abbe"},    {kLatestAnswerTime + 1, Drill::Say, Grade::Good, "Abbe"},
  };
  for (const Answer& answer : refused) {
    std::string line = "untouched";
    EXPECT_EQ(encodeAnswer(answer, line), Status::BadInput) << answer.time << " " << answer.name.size();
    // On refusal encodeAnswer leaves its output string as it was.
    EXPECT_EQ(line, "untouched");
  }
}

}  // namespace

}  // namespace parlomat
