/*
 * Tests the learner-settings text format and its file: each key with valid and invalid values,
 * unknown lines kept through a save, and a write and read under a redirected config folder.
 */
#include "logic/settings/learning_prefs.h"

#include <gtest/gtest.h>

#include <string>

#include "scoped_env.h"
#include "temp_folder.h"

namespace parlomat {

namespace {

namespace fs = std::filesystem;

// Each case gives the text and the five fields expected after parsing. Any value the parser cannot
// read, such as "Drill=Say" with a capital or "New Per Day=-1", leaves that field at its default.
TEST(LearningPrefs, EachLineSetsItsValueAndBadValuesKeepTheDefault) {
  struct Case {
    const char* text;
    bool showMap;
    int mapView;
    bool slow;
    int newPerDay;
    bool sayDrill;
  } cases[] = {
      {"", false, 0, false, 20, false},
      {"Show Map=1\nMap View=mirrored\nSlow=1\nNew Per Day=7\nDrill=say\n", true, 2, true, 7, true},
      {"Show Map=1\r\nMap View=inverted\r\nDrill=say\r\n", true, 1, false, 20, true},  // written on Windows
      {"Show Map=yes\nMap View=upside\nSlow=2\nNew Per Day=-1\nDrill=Say\n", false, 0, false, 20, false},
      {"New Per Day=1001\n", false, 0, false, 20, false},
      {"New Per Day=1000", false, 0, false, 1000, false},  // no last line break
      {"New Per Day=12x\n", false, 0, false, 20, false},
      {"Show Map=1\nShow Map=0\n", false, 0, false, 20, false},  // the last one counts
  };
  // SCOPED_TRACE tags each failure with the case's text, since all the cases share the same
  // expectations.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const LearningPrefs prefs = parseLearningPrefs(c.text);
    EXPECT_EQ(prefs.showMap, c.showMap);
    EXPECT_EQ(prefs.mapView, c.mapView);
    EXPECT_EQ(prefs.slow, c.slow);
    EXPECT_EQ(prefs.newPerDay, c.newPerDay);
    EXPECT_EQ(prefs.sayDrill, c.sayDrill);
  }
}

TEST(LearningPrefs, LinesOfALaterProgramSurviveASave) {
  // The blank line is dropped, while "Theme=dark" and the line without '=' are kept and written
  // after the known keys in the order they were read.
  const LearningPrefs prefs = parseLearningPrefs("Theme=dark\nShow Map=1\nno equals sign\n\n");
  EXPECT_EQ(learningPrefsText(prefs),
            "Show Map=1\nMap View=eye\nSlow=0\nNew Per Day=20\nDrill=listen\nTheme=dark\nno equals sign\n");
  // A second parse and print gives the same text, so saving repeatedly does not change the file.
  const LearningPrefs again = parseLearningPrefs(learningPrefsText(prefs));
  EXPECT_EQ(learningPrefsText(again), learningPrefsText(prefs));
}

TEST(LearningPrefs, KeptBesideUserPrefs) {
  TempFolder temp;
  ScopedEnv config(kConfigHomeVariable);
  // Points the config home at the temporary folder before any read or write, so the file lands
  // under the test's own folder.
  config.set((temp.path() / "config").string());
  EXPECT_FALSE(readLearningPrefs(systemFileSystem()).showMap) << "no file: the defaults";
  LearningPrefs prefs;
  prefs.showMap = true;
  prefs.mapView = 1;
  ASSERT_EQ(writeLearningPrefs(systemFileSystem(), prefs), Status::Ok);
  EXPECT_EQ(readFileBytes(temp.path() / "config" / "Zeror Parlomat" / "Learning Prefs"),
            "Show Map=1\nMap View=inverted\nSlow=0\nNew Per Day=20\nDrill=listen\n");
  const LearningPrefs back = readLearningPrefs(systemFileSystem());
  EXPECT_TRUE(back.showMap);
  EXPECT_EQ(back.mapView, 1);
  // 70000 bytes is more than kMaxLearningPrefsBytes (65536), so the read is refused and the
  // defaults come back.
  writeFileBytes(temp.path() / "config" / "Zeror Parlomat" / "Learning Prefs", std::string(70000, 'x'));
  EXPECT_FALSE(readLearningPrefs(systemFileSystem()).showMap) << "too large to be ours: the defaults";
}

}  // namespace

}  // namespace parlomat
