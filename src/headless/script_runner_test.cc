/*
 * Tests the script runner by driving a small dialog program through a HeadlessPlatform and
 * comparing the transcript it records. The dialog procedures reach the back-end only through
 * gPlatform, which the fixture's constructor points at its own HeadlessPlatform, so a fixture must
 * exist before any procedure runs. Each test splits a script string into lines and hands them to
 * runScript with a ScriptProgram made of a run function and a prefs function. It then checks the
 * returned status, the transcript and the simulated clock.
 */
#include "headless/script_runner.h"

#include <gtest/gtest.h>



namespace parlomat {

namespace {

using Lines = std::vector<std::string>;

// The back-end of the test that runs, for the procedures below.
HeadlessPlatform* gPlatform = nullptr;
// Dereferences gPlatform without a check, so it is valid only while a ScriptRunnerTest fixture is
// alive.
HeadlessPlatform& platform() { return *gPlatform; }

// Each firing of the timer shows in the transcript as an alert titled "tick", which is how
// WaitLetsTheTimerRun counts the firings.
void tick(WindowHandle, unsigned, uintptr_t, unsigned long) {
  platform().messageBox("tick", "");
}

// Closes the options dialog on OK or Cancel and answers 1 for every message.
int optionsProc(WindowHandle dlg, unsigned messg, uintptr_t wParam, intptr_t) {
  if (messg == kMsgCommand && (wParam == kIdOk || wParam == kIdCancel))
    platform().endDialog(dlg, 0);
  return 1;
}

// A small program over the main dialog's template: it lists three names,
// says the selected one as a message box, opens the options dialog, runs a
// timer on "Say Many" and ends on Exit.
int mainProc(WindowHandle dlg, unsigned messg, uintptr_t wParam, intptr_t) {
  Platform& p = platform();
  if (messg == kMsgInitDialog) {
    // Three rows, with the first one selected; the "show list" expectations depend on this order
    // and on this selection.
    p.listSetRows(dlg, 999, {"Abel", "R\xE9" "aumur", "Tycho"});
    p.listSetSelection(dlg, 999, 0);
    return 1;
  }
  // Only the init message and command messages are handled; every other message answers 0.
  if (messg != kMsgCommand) return 0;
  // Static, so the timer id outlives the call: unchecking kills the id that the last check
  // started.
  static uintptr_t timer = 0;
  switch (wParam) {
    case kIdOk:
    // OK, as "key enter", and 1139 both say the current text of control 999; after "type" this is
    // the typed entry and not a row.
    case 1139: {
      char name[64];
      p.getItemText(dlg, 999, name, sizeof name);
      p.messageBox("Say", name);
      return 1;
    }
    // Opens the options dialog modally over the main one; the transcript shows it as dialog 128
    // opening inside 129.
    case 1144: p.runModalDialog(kOptionsDialogID, dlg, optionsProc, 0); return 1;
    case 1147:
      // 1147 is a check box: checked starts a 1000 ms timer, unchecked kills the stored timer.
      if (p.isButtonChecked(dlg, 1147) != 0)
        timer = p.setTimer(1000, tick);
      else
        p.killTimer(timer);
      return 1;
    // Ending the main dialog returns from runModalDialog in testProgram, which then answers its
    // status.
    case kIdCancel: p.endDialog(dlg, 0); return 1;
  }
  return 0;
}

int testProgram() {
  platform().runModalDialog(kMainDialogID, nullptr, mainProc, 0);
  // The status that the tests expect as "exit 3" and as runScript's result.
  return 3;
}

// The lines that "show prefs" prints.
std::vector<std::string> testPrefs() { return {"prefs RepeatTimes=2"}; }

class ScriptRunnerTest : public ::testing::Test {
 protected:
  // Points the procedures at this fixture's back-end before any of them runs.
  ScriptRunnerTest() { gPlatform = &p; }

  int run(const char* script, ScriptProgram program = {testProgram, testPrefs}) {
    return runScript(p, splitScriptLines(script), program);
  }

  HeadlessPlatform p;
};

// Splitting on '\n' keeps empty lines so that error numbers match script lines; a trailing newline
// adds no line, '\r' stays in the text, and empty input gives no lines.
TEST(ScriptLines, SplitKeepsEveryLineForItsNumber) {
  EXPECT_EQ(splitScriptLines("a\n\nb"), (Lines{"a", "", "b"}));
  EXPECT_EQ(splitScriptLines("a\r\nb\n"), (Lines{"a\r", "b"}));
  EXPECT_TRUE(splitScriptLines("").empty());
}

// Trace: 1139 says Abel, selecting row 2 and pressing enter says Tycho, 1144 opens 128, escape
// closes it, and click 2 ends 129. The last click comes after the program ended and adds nothing.
TEST_F(ScriptRunnerTest, StartRunsTheProgramAndItsLoopsTakeTheFollowingLines) {
  int status = run(
      "# say the first name, then another\n"
      "start\n"
      "click 1139\n"
      "select 999 2\n"
      "key enter\n"
      "click 1144\n"
      "key escape\n"
      "click 2\n"
      "click 1139\n");
  EXPECT_EQ(status, 3);
  EXPECT_EQ(p.transcript(), (Lines{"dialog 129 open", "alert \"Say\" \"Abel\"",
                                   "alert \"Say\" \"Tycho\"", "dialog 128 open",
                                   "dialog 128 closed", "dialog 129 closed", "exit 3"}));
}

TEST_F(ScriptRunnerTest, StartAfterTheProgramEndedRunsItAgain) {
  int runs = 0;
  // Run n answers 3 + 10n, so the first run exits 13 and the second exits 23; runScript answers
  // the last status.
  const ScriptProgram program{[&runs] { return testProgram() + 10 * ++runs; }, testPrefs};
  // Between the runs the click is left undone and the clock moves on.
  EXPECT_EQ(run("start\nclick 2\nclick 1139\nwait 2\nshow dialog\nstart\nclick 1139\nclick 2\n", program), 23);
  EXPECT_EQ(p.transcript(), (Lines{"dialog 129 open", "dialog 129 closed", "exit 13", "dialog 129 open",
                                   "alert \"Say\" \"Abel\"", "dialog 129 closed", "exit 23"}));
  // "wait 2" moved the clock by 2000 ms with no program running.
  EXPECT_EQ(p.nowMs(), 2000u);
}

TEST_F(ScriptRunnerTest, EndOfScriptClosesTheDialogs) {
  // The script ends with the options dialog open; both dialogs close innermost first, then the
  // program exits.
  EXPECT_EQ(run("start\nclick 1144\n"), 3);
  EXPECT_EQ(p.transcript(), (Lines{"dialog 129 open", "dialog 128 open", "dialog 128 closed",
                                   "dialog 129 closed", "exit 3"}));
}

TEST_F(ScriptRunnerTest, WaitLetsTheTimerRun) {
  // Checked at 0 ms, the timer ticks at 1000 and 2000 ms, is unchecked at 2500 ms, and then stays
  // silent; the clock reads 2500 + 5000 = 7500 ms.
  run("start\nclick 1147\nwait 2.5\nclick 1147\nwait 5\n");
  EXPECT_EQ(p.transcript(), (Lines{"dialog 129 open", "alert \"tick\" \"\"",
                                   "alert \"tick\" \"\"", "dialog 129 closed", "exit 3"}));
  EXPECT_EQ(p.nowMs(), 7500u);
}

TEST_F(ScriptRunnerTest, TypedTextIsProgramText) {
  // Typing into the list's entry clears the selection (selected -1), and enter then says the entry
  // text.
  run("start\ntype 999 réau\nshow list\nkey enter\n");
  EXPECT_EQ(p.transcript(),
            (Lines{"dialog 129 open", "list 999: 3 rows, top 1, selected -1, entry \"réau\"",
                   "  Abel", "  Réaumur", "  Tycho", "alert \"Say\" \"r\xC3\xA9" "au\"",
                   "dialog 129 closed", "exit 3"}));
}

TEST_F(ScriptRunnerTest, ShowsTheDialogAndThePrefs) {
  run("start\nclick 1144\nshow list\nshow prefs\nshow dialog\n");
  const Lines& t = p.transcript();
  // The list is the main dialog's, under the options dialog.
  ASSERT_GE(t.size(), 10u);
  EXPECT_EQ(t[2], "list 999: 3 rows, top 0, selected 0, entry \"Abel\"");
  EXPECT_EQ(t[3], "> Abel");
  EXPECT_EQ(t[6], "prefs RepeatTimes=2");
  // "show dialog" shows the topmost dialog, the options one.
  EXPECT_EQ(t[7], "dialog 128 400x237");
  EXPECT_EQ(t[8], "  1143 Button \"Use Alternate Pronounciations\" visible enabled unchecked");
}

TEST_F(ScriptRunnerTest, ErrorsAreReportedWithTheirLineAndTheScriptGoesOn) {
  int status = run(
      "show dialog\n"
      "wait 1\n"
      "start\n"
      "clik 1139\n"
      "click 1\n"
      "start\n"
      "select 999 7\n"
      "click 1139\n");
  EXPECT_EQ(status, 3);
  EXPECT_EQ(p.transcript(),
            (Lines{"error 1: no dialog is open", "dialog 129 open",
                   "error 4: unknown command \"clik\"", "error 5: control 1 is hidden",
                   "error 6: the program is already running",
                   "error 7: row 7 is out of range: control 999 has 3 rows",
                   "alert \"Say\" \"Abel\"", "dialog 129 closed", "exit 3"}));
  EXPECT_EQ(p.nowMs(), 1000u);
}

TEST_F(ScriptRunnerTest, ScriptWithoutStartRunsNothing) {
  // Without start every command fails and the status is 0; a null prefs function gives "no
  // preferences to show".
  EXPECT_EQ(run("click 1139\nshow list\nshow prefs\n", ScriptProgram{testProgram, nullptr}), 0);
  EXPECT_EQ(p.transcript(), (Lines{"error 1: no dialog is open",
                                   "error 2: no dialog with a name list is open",
                                   "error 3: no preferences to show"}));
  p.clearTranscript();
  // A default ScriptProgram has no run function, so start itself fails.
  EXPECT_EQ(run("start\n", ScriptProgram{}), 0);
  EXPECT_EQ(p.transcript(), (Lines{"error 1: no program to start"}));
}

}  // namespace

}  // namespace parlomat
