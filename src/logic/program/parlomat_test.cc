#include "logic/program/parlomat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <filesystem>
#include <string>
#include <vector>

#include "headless/headless_platform.h"
#include "forwarding_files.h"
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
  void SetUp() override {
    xdg_.set((folder_.path() / "config").string());
    // On Windows both name the same folder; the settings' name wins.
    if (std::string(kDataHomeVariable) != kConfigHomeVariable) data_.set((folder_.path() / "data").string());
  }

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
  ScopedEnv data_{kDataHomeVariable};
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

// Two programs in one process, the second run from inside the first's
// dialog: each keeps its own filter, rows, settings and dialogs.
TEST_F(ProgramRuns, TwoProgramsLiveSideBySide) {
  for (const char* name : {"Abbe", "Bessel", "Mare Imbrium"})
    writeRecording(std::string("Audio/") + name + ".QebA", 1);
  HeadlessPlatform firstPlatform, secondPlatform;
  Parlomat first(firstPlatform, systemFileSystem());
  Parlomat second(secondPlatform, systemFileSystem());
  Lines inner;
  ScriptProgram firstRun{[&] { return first.runParlomat(); },
                         [&] { return Lines{std::to_string(first.userPrefs().RepeatTimes)}; }};
  // Once the first has its filter and its options, the second runs to its
  // end, the first one's main dialog still open beneath.
  firstPlatform.setSink([&](const std::string& line) {
    if (line == "dialog 128 closed" && inner.empty()) {
      EXPECT_TRUE(first.mainDialogOpen());
      runScript(secondPlatform, splitScriptLines("start\nshow list\nkey escape\n"),
                ScriptProgram{[&] { return second.runParlomat(); }, {}});
      inner = secondPlatform.transcript();
      EXPECT_FALSE(second.mainDialogOpen());
      EXPECT_TRUE(first.mainDialogOpen());
    }
  });
  runScript(firstPlatform,
            splitScriptLines("start\nselect 1006 3\nshow list\nclick 1144\ntype 1141 5\nkey enter\n"
                             "show list\nshow prefs\nkey escape\n"),
            firstRun);
  const Lines outerLines = firstPlatform.transcript();
  EXPECT_TRUE(has(inner, "list 999: 3 rows, top 0, selected 0, entry \"Abbe\"")) << "the whole list";
  EXPECT_TRUE(has(inner, "prefs-written 01 00 00 00 15 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 "
                         "01 00 00 00 00 00 00 40 0C 00 00 00"))
      << "the second program's own settings";
  EXPECT_EQ(std::count(outerLines.begin(), outerLines.end(), "list 999: 1 rows, top 0, selected 0, entry \"Mare Imbrium\""), 2)
      << "the first keeps its filter before and after";
  EXPECT_TRUE(has(outerLines, "5")) << "and its own settings";
}

// The learner's settings are kept in a file of their own, beside the 32
// bytes, and only by a library that opens the learner's dialog.
TEST_F(ProgramRuns, TheLearnersSettingsAreKeptInAFileOfTheirOwn) {
  writeRecording("Audio/Tycho.QebA", 1);
  run("start\nkey escape\n");
  EXPECT_FALSE(fs::exists("config/Zeror Parlomat/Learning Prefs")) << "no names file: as always";
  writeFileBytes("Names.tsv", "name\trecording\nTycho\tTycho.QebA\n");
  run("start\nclick 1162\nkey escape\n");
  EXPECT_EQ(readFileBytes("config/Zeror Parlomat/Learning Prefs"),
            "Show Map=0\nMap View=eye\nSlow=1\nNew Per Day=20\nDrill=listen\n");
  EXPECT_EQ(readFileBytes("config/Zeror Parlomat/User Prefs").size(), 32u);
  Lines again = run("start\nshow dialog\nkey escape\n");
  EXPECT_TRUE(has(again, "  1162 Button \"Slow\" visible enabled checked"));
}

// A file system whose durable writes fail, as a full disk or a folder
// taken away under the program would make them.
class UnwritableFiles : public ForwardingFiles {
 public:
  explicit UnwritableFiles(Status why) : why_(std::move(why)) {}
  Status writeFileDurably(const fs::path&, std::string_view) override { return why_; }

 private:
  Status why_;
};

// Settings that cannot be stored are told once, with the reason, as the
// program ends; the exit status stays 1.
TEST_F(ProgramRuns, SettingsThatCannotBeSavedAreTold) {
  writeRecording("Audio/Abbe.QebA", 1);
  const std::string prefix = "alert \"Error\" \"Your settings could not be saved: ";
  const fs::path settings = folder_.path() / "config" / "Zeror Parlomat";
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string failed;  // what failed; the system's reason follows
  } cases[] = {
      {"the settings folder is a file", [] { writeFileBytes("config", "x"); },
       "cannot make the folder " + utf8Of(settings.lexically_normal())},
      {"\"User Prefs\" is a folder", [] { fs::create_directories("config/Zeror Parlomat/User Prefs/x"); },
       "cannot write " + utf8Of((settings / "User Prefs").lexically_normal())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all("config");
    c.make();
    Lines lines = run("start\nkey escape\n");
    ASSERT_GE(lines.size(), 2u);
    const std::string& told = lines[lines.size() - 2];
    EXPECT_EQ(told.rfind(prefix + c.failed + ": ", 0), 0u) << told;
    EXPECT_EQ(told.substr(told.size() - 2), ".\"") << told;
    EXPECT_EQ(told.find(".."), std::string::npos) << told;
    EXPECT_EQ(lines.back(), "exit 1");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("alert", 0) == 0; }), 1);
  }
  fs::remove_all("config");
  UnwritableFiles full(Status(Status::WriteFailed, "cannot write User Prefs: No space left on device"));
  Lines lines = runOn(platform_, "start\nkey escape\n", full);
  EXPECT_TRUE(has(lines, prefix + "cannot write User Prefs: No space left on device.\"")) << lines.back();
  EXPECT_FALSE(has(lines, "prefs-written 01 00 00 00 15 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 "
                          "01 00 00 00 00 00 00 40 0C 00 00 00"));
}

// The library practised in these runs: four craters, so that Listen has its
// four names to show.
void writePracticeLibrary() {
  std::string names = "name\trecording\ttype\n";
  for (const char* name : {"Clavius", "Copernicus", "Kepler", "Plato"}) {
    writeRecording(std::string("Audio/") + name + ".QebA", 1);
    names += std::string(name) + "\t" + name + ".QebA\tCrater\n";
  }
  writeFileBytes("Names.tsv", names);
}

fs::path progressFolder(const fs::path& data) {
#ifdef _WIN32
  return data / "Zeror Parlomat";
#else
  return data / "zeror-parlomat";
#endif
}

// Say drill, two names graded Good, the dialog closed and the program ended.
constexpr const char* kTwoAnswers = "start\nclick 1163\nselect 1170 1\nclick 1185\nclick 1185\nclick 2\nkey escape\n";

// A damaged progress file is kept aside under a name of its own, the
// learner is told where, and practice starts afresh and is saved as usual.
TEST_F(ProgramRuns, ADamagedProgressFileIsKeptAsideAndPracticeStartsAfresh) {
  writePracticeLibrary();
  run(kTwoAnswers);
  const fs::path folder = progressFolder(fs::path(getenv(kDataHomeVariable)));
  // (On Windows the settings share the folder.)
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().rfind("progress-", 0) == 0) files.push_back(entry.path());
  ASSERT_EQ(files.size(), 1u);
  const fs::path progress = files[0];
  const std::string damaged = "not a progress file\n";
  writeFileBytes(progress, damaged);
  Lines lines = run(kTwoAnswers);
  const fs::path aside = folder / (progress.stem().string() + ".damaged.txt");
  auto told = std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.rfind("alert \"Practice starts afresh\"", 0) == 0; });
  ASSERT_NE(told, lines.end());
  EXPECT_NE(told->find(utf8Of(progress)), std::string::npos) << *told;
  EXPECT_NE(told->find(utf8Of(aside.filename())), std::string::npos) << *told;
  EXPECT_EQ(readFileBytes(aside), damaged);
  // The fresh file holds this run's two answers, and the next run reads it.
  Lines next = run("start\nclick 1163\nclick 2\nkey escape\n");
  EXPECT_TRUE(has(next, "text 1171 \"Due today: 2   New: 2   Learned: 0   Right in 7 days: 100%\"")) << next[3];
}

// Answers that cannot be written are still counted, and the learner is told
// once, with the reason, each time the dialog opens.
TEST_F(ProgramRuns, PracticeThatCannotBeSavedIsToldOnce) {
  writePracticeLibrary();
  UnwritableFiles full(Status(Status::WriteFailed, "cannot write progress: No space left on device"));
  Lines lines = runOn(platform_, kTwoAnswers, full);
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "alert \"Error\" \"Your practice could not be saved: cannot write progress: No space left on device.\""),
            1);
  EXPECT_TRUE(has(lines, "text 1171 \"Due today: 2   New: 2   Learned: 0   Right in 7 days: 100%\""));
}

}  // namespace

}  // namespace parlomat
