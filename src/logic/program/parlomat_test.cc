#include "logic/program/parlomat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "headless/headless_platform.h"
#include "headless/script_runner.h"
#include "recordings.h"
#include "scoped_env.h"
#include "temp_folder.h"

namespace parlomat {

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Whole runs of the program, one after another in this one process, each on
// a fresh back-end, as a user would start it again.
class ProgramRuns : public ::testing::Test {
 protected:
  void SetUp() override { xdg_.set((folder_.path() / "config").string()); }

  Lines run(const std::string& script) { return runOn(platform_, script); }
  // A fresh program object for each run, as a new process would have.
  Lines runOn(HeadlessPlatform& platform, const std::string& script,
              FileSystem& files = systemFileSystem()) {
    platform.clearTranscript();
    Parlomat program(platform, files);
    runScript(platform, splitScriptLines(script), ScriptProgram{[&] { return program.runParlomat(); }, {}});
    return platform.transcript();
  }
  static bool has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  TempFolder folder_;
  ScopedEnv xdg_{kConfigHomeVariable};
  HeadlessPlatform platform_;
};

TEST_F(ProgramRuns, TheLogoFollowsEachRunsPreferences) {
  writeRecording("Audio/Abbe.QebA", 1);
  Lines first = run("start\nclick 1150\nkey escape\n");  // hides the logo, kept in the prefs
  ASSERT_TRUE(has(first, "size 129 400x502"));
  ASSERT_TRUE(has(first, "size 129 400x336"));
  Lines second = run("start\nkey escape\n");
  EXPECT_TRUE(has(second, "size 129 400x336")) << "started with the logo hidden";
  fs::remove_all("config");  // a user without preferences: the logo again
  Lines third = run("start\nkey escape\n");
  EXPECT_TRUE(has(third, "size 129 400x502"));
}

TEST_F(ProgramRuns, ALargerLibraryOnALaterRunListsEveryName) {
  writeRecording("Audio/Abbe.QebA", 1);
  run("start\nkey escape\n");
  for (const char* name : {"Bessel", "Copernicus", "Dawes", "Euler", "Fra Mauro"})
    writeRecording(std::string("Audio/") + name + ".QebA", 1);
  Lines second = run("start\nshow dialog\nkey escape\n");
  EXPECT_TRUE(has(second, "  1138 Static \"6\" visible enabled"));
  EXPECT_TRUE(has(second, "  999 ComboBox \"Abbe\" visible enabled rows 6 selected 0"));
}

// Each part of the program's state starts afresh: a run cut off in the
// middle of "Say Many", with a filter chosen and the options dialog's copies
// changed, leaves nothing the next run sees.
TEST_F(ProgramRuns, ARunCutOffMidSequenceLeavesNothingForTheNext) {
  for (const char* name : {"Abbe", "Bessel", "Mare Imbrium"})
    writeRecording(std::string("Audio/") + name + ".QebA", 1);
  const std::string look = "start\nshow dialog\nshow list\nkey escape\n";
  const Lines fresh = run(look);
  run("start\nselect 1006 4\nselect 999 1\nclick 1147\nwait 0.5\nkey escape\n");
  fs::remove_all("config");  // the same stored settings as the fresh run
  EXPECT_EQ(run(look), fresh);
}

// A back-end that can make no timer.
class NoTimers : public HeadlessPlatform {
 public:
  uintptr_t setTimer(unsigned, TimerProc) override { return 0; }
};

TEST_F(ProgramRuns, WithoutATimerSayManyEndsAfterTheFirstName) {
  writeRecording("Audio/Abbe.QebA", 1);
  writeRecording("Audio/Bessel.QebA", 1);
  NoTimers platform;
  Lines lines = runOn(platform, "start\nclick 1147\nwait 10\nshow dialog\nkey escape\n");
  EXPECT_TRUE(has(lines, "play \"Audio/Abbe.QebA\" wait @0.000"));
  EXPECT_FALSE(has(lines, "play \"Audio/Bessel.QebA\" wait @1.000"));
  EXPECT_TRUE(has(lines, "  1147 Button \"Say Many\" visible enabled unchecked"))
      << "the run is over, so its button is up";
}

// A back-end that can open no dialog.
class NoDialogs : public HeadlessPlatform {
 public:
  intptr_t runModalDialog(int16_t, WindowHandle, DialogProc, intptr_t) override { return -1; }
};

TEST_F(ProgramRuns, AMainDialogThatCannotOpenLeavesTheSettingsAlone) {
  writeRecording("Audio/Abbe.QebA", 1);
  writeFileBytes("config/Zeror Parlomat/User Prefs", "kept");
  NoDialogs platform;
  Lines lines = runOn(platform, "start\n");
  EXPECT_EQ(lines, Lines{"exit 1"});
  EXPECT_EQ(readFileBytes("config/Zeror Parlomat/User Prefs"), "kept");
}

}  // namespace

}  // namespace parlomat
