/*
 * Checks the recording-name rules from both ends: recordingFileName must turn each list name into
 * the expected UTF-8 file name, and the two problem checks must accept what the program can list,
 * show and find and flag what it cannot. Problem cases are matched by a fragment of one message,
 * not the full text, so messages can be reworded as long as the fragment stays. Windows rules on
 * device names, trailing dots or spaces and forbidden characters go through both checks together,
 * and a last test covers the extension's letter case.
 */
#include "tool/recording_names.h"

#include <gtest/gtest.h>

namespace parlomat {

namespace {

TEST(RecordingNames, FileNamesAreTheWindows1252SpellingInUtf8) {
  const std::pair<const char*, const char*> cases[] = {
      {"Copernicus", "Copernicus.QebA"},
      {"Mare Imbrium", "Mare Imbrium.QebA"},
      {"Béla", "Béla.QebA"},                       // é is in 1252
      {"Milankovič", "Milankovic.QebA"},           // č is not: its plain letter
      {"Bečvář", "Becvár.QebA"},
      {"Šafařík", "Šafarík.QebA"},                 // Š is in 1252, ř is not
      {"D'Arrest", "D'Arrest.QebA"},
      {"Луна", "Luna.QebA"},                       // other scripts are transliterated
      {"月", "yuè.QebA"},                          // è is 1252's own
  };
  for (const auto& [name, file] : cases) {
    EXPECT_EQ(recordingFileName(name), file) << name;
    // Each name, once respelt, must pass as a name and its file name must pass as a file name, so
    // the two checks agree with what recordingFileName produces.
    EXPECT_TRUE(nameProblems(name).empty()) << name;
    EXPECT_TRUE(fileNameProblems(file).empty()) << file;
  }
}

TEST(RecordingNames, FileNamesTheProgramCannotShowAreCaught) {
  const std::string longest(58, 'a');  // 58 + 5 = 63
  struct Case {
    std::string fileName;
    const char* problem;  // part of the message; null: no problem
  };
  const Case cases[] = {
      {longest + ".QebA", nullptr},
      {longest + "b.QebA", "over 63"},
      {"Milankovič.QebA", "shows it as \"Milankovic.QebA\""},
      {"Tab\there.QebA", "control character"},
      {"C1\xC2\x81.QebA", "control character"},
      {".Hidden.QebA", "begins with '.'"},
      {"Tycho.qeba", "extension"},
      {"Latin1 \xE9.QebA", "shows it as"},  // not UTF-8
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems = fileNameProblems(c.fileName);
    if (c.problem == nullptr) {
      EXPECT_TRUE(problems.empty()) << c.fileName;
      continue;
    }
    ASSERT_FALSE(problems.empty()) << c.fileName;
    std::string all;
    // Messages are joined with '|' so that one find searches all of them at once; any message may
    // carry the fragment.
    for (const std::string& p : problems) all += p + "|";
    EXPECT_NE(all.find(c.problem), std::string::npos) << c.fileName << ": " << all;
  }
}

TEST(RecordingNames, NamesThatCannotBecomeFileNamesAreRefused) {
  const std::string names[] = {"", "Rima/Hadley", ".Tycho", "🌕", std::string(59, 'x'), "Why?"};
  for (const std::string& name : names) {
    EXPECT_FALSE(nameProblems(name).empty()) << name;
  }
  // 58 characters plus the 5 of ".QebA" make 63, the most the listing keeps; the 59 above make 64
  // and are refused.
  EXPECT_TRUE(nameProblems(std::string(58, 'x')).empty());
  EXPECT_TRUE(nameProblems("D'Arrest (A)").empty());
}

// The installer takes a library built on Linux to Windows, where these
// names open a device or cannot be found.
TEST(RecordingNames, NamesWindowsKeepsOrCannotHoldAreCaught) {
  struct Case {
    const char* name;
    const char* problem;  // part of the message; null: no problem
  };
  const Case cases[] = {
      {"CON", "for a device"},
      {"con", "for a device"},
      {"Nul", "for a device"},
      {"AUX", "for a device"},
      {"PRN", "for a device"},
      {"COM1", "for a device"},
      {"lpt9", "for a device"},
      {"CON.Lunae", "for a device"},
      {"Con ", "ends in a dot or a space"},
      {"Tycho.", "ends in a dot or a space"},
      {"Tycho A:B", "does not allow"},
      {"A*B", "does not allow"},
      {"A\\B", "does not allow"},
      {"Console", nullptr},
      {"COM0", nullptr},
      {"COM10", nullptr},
      {"Auxerre", nullptr},
      {"St. Germain", nullptr},
  };
  for (const Case& c : cases) {
    std::string all;
    for (const std::string& problem : nameProblems(c.name)) all += problem + "|";
    // Both checks' messages are pooled, so a name expected clean must pass nameProblems and, with
    // ".QebA" added, fileNameProblems too.
    for (const std::string& problem : fileNameProblems(std::string(c.name) + ".QebA")) all += problem + "|";
    if (c.problem == nullptr) {
      EXPECT_EQ(all, "") << c.name;
    } else {
      EXPECT_NE(all.find(c.problem), std::string::npos) << c.name << ": " << all;
    }
  }
}

TEST(RecordingNames, TheListingTakesAnyLetterCaseOfTheExtension) {
  EXPECT_TRUE(looksLikeRecording("Tycho.QebA"));
  // The listing takes a lower-case extension, although fileNameProblems reports that same case as
  // an extension problem.
  EXPECT_TRUE(looksLikeRecording("Tycho.qeba"));
  EXPECT_FALSE(looksLikeRecording("Tycho.wav"));
  // A bare "QebA" has no dot before it, so it does not end in ".QebA" and is not taken.
  EXPECT_FALSE(looksLikeRecording("QebA"));
}

}  // namespace

}  // namespace parlomat
