/*
 * Drives the platform the way scripts do. Each test installs an input source made of steps, opens
 * a dialog, and checks what the dialog procedures heard and what the transcript holds. The
 * procedures are plain functions, because DialogProc is a function pointer, so they talk to the
 * running fixture through globals that SetUp resets. Timer and sound tests move the virtual clock
 * with advance and read the ticks or the transcript it leaves.
 */
#include "headless/headless_platform.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "test_wave.h"

namespace parlomat {

namespace {

using Steps = std::vector<std::function<void()>>;

// Performs one step per user action, then has nothing more.
InputSource steps(Steps actions) {
  // The queue lives behind a shared pointer, so every copy of the std::function works on the same
  // steps.
  auto queue = std::make_shared<std::deque<std::function<void()>>>(actions.begin(), actions.end());
  return [queue] {
    if (queue->empty()) return false;
    auto next = std::move(queue->front());
    // The step is popped before it runs. A step that opens a nested dialog makes that dialog's
    // loop ask again, and it must get the next step, not this one.
    queue->pop_front();
    next();
    return true;
  };
}

// What the test procedures heard, as "DIALOG MESSAGE ITEM CODE" words.
std::vector<std::string> gHeard;
// Handle of the dialog most recently initialised, for steps that call platform methods on it.
WindowHandle gLastDialog = nullptr;
// The back-end of the test that runs, for the procedures below.
HeadlessPlatform* gPlatform = nullptr;
HeadlessPlatform& platform() { return *gPlatform; }

// Turns one message into a word line. Init shows its lParam, which run sets to the template id.
// Commands show the top dialog's id, then the low and high halves of wParam, i.e. item and
// notification code.
std::string heard(WindowHandle dlg, unsigned messg, uintptr_t wParam, intptr_t lParam) {
  HeadlessPlatform& p = platform();
  (void)dlg;
  if (messg == kMsgInitDialog) return "init " + std::to_string(lParam);
  if (messg == kMsgShowWindow) return "shown";
  std::string top = p.topDialog() != nullptr ? std::to_string(p.topDialog()->id) : "-";
  return top + " command " + std::to_string(wParam & 0xFFFF) + " " + std::to_string(wParam >> 16);
}

// Ends on OK and Cancel, as a plain dialog does.
int plainProc(WindowHandle dlg, unsigned messg, uintptr_t wParam, intptr_t lParam) {
  gHeard.push_back(heard(dlg, messg, wParam, lParam));
  if (messg == kMsgInitDialog) gLastDialog = dlg;
  // Matching the whole wParam catches only clicks, whose code is 0. The result is wParam plus 40,
  // so OK gives 41 and Cancel 42.
  if (messg == kMsgCommand && (wParam == kIdOk || wParam == kIdCancel))
    platform().endDialog(dlg, intptr_t(wParam) + 40);
  return 1;
}

// Opens the options dialog over itself when "Options..." is pressed.
int ownerProc(WindowHandle dlg, unsigned messg, uintptr_t wParam, intptr_t lParam) {
  // Runs the nested dialog inside the command report itself, so its whole loop happens within one
  // step of the outer loop.
  if (messg == kMsgCommand && wParam == makeCommandWord(1144, kButtonClicked)) {
    intptr_t result = platform().runModalDialog(kOptionsDialogID, dlg, plainProc, 128);
    gHeard.push_back("options returned " + std::to_string(result));
    return 1;
  }
  return plainProc(dlg, messg, wParam, lParam);
}

// Lets nothing end it.
int stubbornProc(WindowHandle dlg, unsigned messg, uintptr_t wParam, intptr_t lParam) {
  gHeard.push_back(heard(dlg, messg, wParam, lParam));
  return 1;
}

// Ends itself while it is being set up.
int quitAtOnceProc(WindowHandle dlg, unsigned messg, uintptr_t, intptr_t) {
  if (messg == kMsgInitDialog) platform().endDialog(dlg, 7);
  return 1;
}

// Corrects field 1141 to "7" whenever it reads above 7, as a validating
// dialog does from inside the change report.
int correctingProc(WindowHandle dlg, unsigned messg, uintptr_t wParam, intptr_t) {
  // Reading and rewriting the field inside the change report makes setItemText report again,
  // nested inside this call.
  if (messg == kMsgCommand && wParam == makeCommandWord(1141, kEditChange)) {
    char text[16];
    platform().getItemText(dlg, 1141, text, sizeof text);
    gHeard.push_back(std::string("change ") + text);
    if (atoi(text) > 7) platform().setItemText(dlg, 1141, "7");
  }
  if (messg == kMsgCommand && wParam == kIdCancel) platform().endDialog(dlg, 0);
  return 1;
}

class HeadlessPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gHeard.clear();
    gLastDialog = nullptr;
    // Lets the plain-function procedures reach this test's platform.
    gPlatform = &p;
  }

  // Runs `id` with `proc`, performing `actions` inside its loop.
  intptr_t run(int16_t id, DialogProc proc, Steps actions = {}) {
    p.setInputSource(steps(std::move(actions)));
    // The template id doubles as the init parameter, which is why heard lines begin with "init
    // 128" or "init 129".
    return p.runModalDialog(id, nullptr, proc, id);
  }

  HeadlessControl& control(int item) {
    // Valid only inside a step, while a dialog is open; outside one topDialog is null.
    HeadlessControl* c = findControl(p.topDialog()->controls, item);
    EXPECT_NE(c, nullptr);
    return *c;
  }

  HeadlessPlatform p;
};

using Lines = std::vector<std::string>;

// ---- dialogs

TEST_F(HeadlessPlatformTest, UnknownDialogIsNotCreated) {
  // Template 77 does not exist: no procedure call and no transcript line.
  EXPECT_EQ(run(77, plainProc), -1);
  EXPECT_TRUE(gHeard.empty());
  EXPECT_TRUE(p.transcript().empty());
}

TEST_F(HeadlessPlatformTest, DialogRunsUntilEndDialogAndReturnsItsValue) {
  // The click on 1143 is reported but ignored by plainProc; the OK key ends the dialog with 41.
  intptr_t result = run(kOptionsDialogID, plainProc,
                        {[&] { p.userClick(1143); }, [&] { EXPECT_EQ(p.userKey(kIdOk), ""); }});
  EXPECT_EQ(result, 41);
  EXPECT_EQ(gHeard, (Lines{"init 128", "shown", "128 command 1143 0", "128 command 1 0"}));
  EXPECT_EQ(p.transcript(), (Lines{"dialog 128 open", "dialog 128 closed"}));
  EXPECT_EQ(p.topDialog(), nullptr);
}

TEST_F(HeadlessPlatformTest, EndDuringSetUpSkipsTheLoop) {
  // The step would fail the test if the loop asked for input after the dialog ended during set-up.
  EXPECT_EQ(run(kOptionsDialogID, quitAtOnceProc, {[] { ADD_FAILURE() << "asked for input"; }}), 7);
  EXPECT_EQ(p.transcript(), (Lines{"dialog 128 open", "dialog 128 closed"}));
}

TEST_F(HeadlessPlatformTest, NestedDialogTakesInputUntilItEnds) {
  // The second step runs inside the options dialog's loop and the third back in the main dialog's
  // loop. The fourth is never asked for, because the main dialog ends on the third.
  intptr_t result = run(kMainDialogID, ownerProc,
                        {[&] { p.userClick(1144); },
                         [&] {
                           EXPECT_EQ(p.topDialog()->id, kOptionsDialogID);
                           p.userKey(kIdCancel);
                         },
                         [&] {
                           EXPECT_EQ(p.topDialog()->id, kMainDialogID);
                           p.userClick(2);
                         },
                         [] { ADD_FAILURE() << "asked for input after the end"; }});
  EXPECT_EQ(result, 42);
  EXPECT_EQ(gHeard, (Lines{"init 129", "shown", "init 128", "shown", "128 command 2 0", "options returned 42",
                           "129 command 2 0"}));
  EXPECT_EQ(p.transcript(), (Lines{"dialog 129 open", "dialog 128 open", "dialog 128 closed",
                                   "dialog 129 closed"}));
}

TEST_F(HeadlessPlatformTest, EndOfInputClosesEveryOpenDialog) {
  // After the only step, the options dialog finds the source empty and gets Cancel (42). The main
  // dialog then skips the source and gets Cancel too.
  intptr_t result = run(kMainDialogID, ownerProc, {[&] { p.userClick(1144); }});
  EXPECT_EQ(result, 42);
  EXPECT_EQ(gHeard, (Lines{"init 129", "shown", "init 128", "shown", "128 command 2 0", "options returned 42",
                           "129 command 2 0"}));
}

TEST_F(HeadlessPlatformTest, DialogThatIgnoresTheCloseBoxIsEndedAnyway) {
  // The ignored Cancel is followed by a forced end with result 0.
  EXPECT_EQ(run(kOptionsDialogID, stubbornProc), 0);
  EXPECT_EQ(gHeard, (Lines{"init 128", "shown", "128 command 2 0"}));
  EXPECT_EQ(p.transcript(),
            (Lines{"dialog 128 open", "dialog 128 ignored close", "dialog 128 closed"}));
}

TEST_F(HeadlessPlatformTest, CallsOnAClosedDialogAreHarmless) {
  // gLastDialog now names a dialog that was erased; every call through it finds nothing and does
  // nothing.
  run(kOptionsDialogID, plainProc);
  char text[8] = "x";
  EXPECT_EQ(p.getItemText(gLastDialog, 1141, text, sizeof text), 0u);
  EXPECT_STREQ(text, "");
  p.setItemText(gLastDialog, 1141, "3");
  p.endDialog(gLastDialog, 1);
  p.listSetRows(gLastDialog, 999, {"Abel"});
  EXPECT_EQ(p.listGetSelection(gLastDialog, 999), -1);
  EXPECT_EQ(p.getWindowRect(gLastDialog).right, 0);
}

// ---- controls through the platform calls

TEST_F(HeadlessPlatformTest, SettingTextReportsAChangeOfEditFieldsOnly) {
  // Only the combo 999 and the edit field 1141 send change reports, each with its own code; 1138
  // and 1139 change silently.
  run(kMainDialogID, plainProc, {[&] {
        p.setItemText(gLastDialog, 999, "Tyc");
        p.setItemText(gLastDialog, 1138, "42");
        p.setItemText(gLastDialog, 1139, "Speak");
      }});
  run(kOptionsDialogID, plainProc, {[&] { p.setItemText(gLastDialog, 1141, "3"); }});
  EXPECT_EQ(gHeard, (Lines{"init 129", "shown", "129 command 999 5", "129 command 2 0", "init 128", "shown",
                           "128 command 1141 768", "128 command 2 0"}));
}

TEST_F(HeadlessPlatformTest, ItemTextIsCutToTheCapacity) {
  // Capacity 5 holds four characters plus the terminator, so the longer text of 1140 is cut to
  // "Say ". Capacity 1 holds only the terminator.
  run(kMainDialogID, plainProc, {[&] {
        char text[5];
        EXPECT_EQ(p.getItemText(gLastDialog, 1139, text, sizeof text), 3u);
        EXPECT_STREQ(text, "Say");
        EXPECT_EQ(p.getItemText(gLastDialog, 1140, text, sizeof text), 4u);
        EXPECT_STREQ(text, "Say ");
        EXPECT_EQ(p.getItemText(gLastDialog, 1140, text, 1), 0u);
        EXPECT_STREQ(text, "");
      }});
}

TEST_F(HeadlessPlatformTest, UnknownItemsAreHarmless) {
  // Every call on an unknown item or a wrong kind of control is ignored without a command reaching
  // the procedure.
  run(kMainDialogID, plainProc, {[&] {
        char text[8] = "x";
        EXPECT_EQ(p.getItemText(gLastDialog, 4242, text, sizeof text), 0u);
        EXPECT_STREQ(text, "");
        p.setItemText(gLastDialog, 4242, "nothing");
        p.checkButton(gLastDialog, 4242, 1);
        EXPECT_EQ(p.isButtonChecked(gLastDialog, 4242), 0u);
        p.listSetRows(gLastDialog, 4242, {"x"});
        p.listSetRows(gLastDialog, 1139, {"x"});  // not a list
        EXPECT_EQ(control(1139).rows.size(), 0u);
        EXPECT_EQ(p.listGetSelection(gLastDialog, 4242), -1);
        p.listSetSelection(gLastDialog, 4242, 0);
      }});
  EXPECT_EQ(gHeard, (Lines{"init 129", "shown", "129 command 2 0"}));
}

TEST_F(HeadlessPlatformTest, ListCallsShowTheRowsAsGiven) {
  // Rows stay in the given order. Selecting shows the row in the entry field without a report. An
  // out-of-range row clears the selection, and new rows clear both selection and entry.
  run(kMainDialogID, plainProc, {[&] {
        WindowHandle d = gLastDialog;
        p.listSetRows(d, 999, {"Tycho", "Abel"});  // the program's order, not sorted again
        EXPECT_EQ(control(999).rows, (Lines{"Tycho", "Abel"}));
        EXPECT_EQ(p.listGetSelection(d, 999), -1);

        p.listSetSelection(d, 999, 1);  // shows the row, reports nothing
        EXPECT_EQ(p.listGetSelection(d, 999), 1);
        char text[8] = "untouch";
        EXPECT_EQ(p.getItemText(d, 999, text, sizeof text), 4u);
        EXPECT_STREQ(text, "Abel");

        p.listSetSelection(d, 999, 5);
        EXPECT_EQ(p.listGetSelection(d, 999), -1);
        p.listSetSelection(d, 999, 0);
        p.listSetRows(d, 999, {"Bessel"});
        EXPECT_EQ(p.listGetSelection(d, 999), -1) << "new rows, no selection";
        EXPECT_EQ(p.getItemText(d, 999, text, sizeof text), 0u) << "and an empty entry field";
      }});
  EXPECT_EQ(gHeard, (Lines{"init 129", "shown", "129 command 2 0"}));
}

TEST_F(HeadlessPlatformTest, CheckStateIsSetWithoutACommand) {
  // checkButton changes the state silently; a push button keeps none and reads 0.
  run(kMainDialogID, plainProc, {[&] {
        p.checkButton(gLastDialog, 1150, 1);
        EXPECT_EQ(p.isButtonChecked(gLastDialog, 1150), 1u);
        p.checkButton(gLastDialog, 1139, 1);  // a push button has no check
        EXPECT_EQ(p.isButtonChecked(gLastDialog, 1139), 0u);
      }});
  EXPECT_EQ(gHeard, (Lines{"init 129", "shown", "129 command 2 0"}));
}

// ---- user actions

TEST_F(HeadlessPlatformTest, ClickTogglesAnAutoCheckBoxBeforeReportingIt) {
  // A captureless lambda converts to the DialogProc pointer, so the seen state lives in a static.
  static unsigned seen = 9;
  auto proc = [](WindowHandle dlg, unsigned messg, uintptr_t wParam, intptr_t) -> int {
    if (messg == kMsgCommand && wParam == makeCommandWord(1150, kButtonClicked))
      seen = platform().isButtonChecked(dlg, 1150);
    if (messg == kMsgCommand && wParam == kIdCancel) platform().endDialog(dlg, 0);
    return 1;
  };
  run(kMainDialogID, proc, {[&] { EXPECT_EQ(p.userClick(1150), ""); }});
  EXPECT_EQ(seen, 1u);
}

TEST_F(HeadlessPlatformTest, UserActionsRefuseWhatTheUserCannotDo) {
  struct Case {
    std::function<std::string(HeadlessPlatform&)> action;
    std::string error;
  };
  const Case cases[] = {
      {[](auto& p) { return p.userClick(1); }, "control 1 is hidden"},
      {[](auto& p) { return p.userClick(4242); }, "dialog 129 has no control 4242"},
      {[](auto& p) { return p.userClick(999); }, "control 999 is not a button"},
      {[](auto& p) { return p.userSelect(1139, 0); }, "control 1139 is not a list"},
      {[](auto& p) { return p.userSelect(999, 0); },
       "row 0 is out of range: control 999 has 0 rows"},
      {[](auto& p) { return p.userDoubleClick(1006, 0); }, "control 1006 shows no open list"},
      {[](auto& p) { return p.userType(1006, "x"); }, "control 1006 takes no typing"},
      {[](auto& p) { return p.userType(1145, "x"); }, "control 1145 is hidden"},
  };
  Steps actions;
  for (const Case& c : cases)
    actions.push_back([&] { EXPECT_EQ(c.action(p), c.error); });
  run(kMainDialogID, plainProc, actions);
  EXPECT_EQ(gHeard, (Lines{"init 129", "shown", "129 command 2 0"}));

  // After the run no dialog is open, so both actions are refused.
  EXPECT_EQ(p.userClick(1139), "no dialog is open");
  EXPECT_EQ(p.userKey(kIdOk), "no dialog is open");
  run(kOptionsDialogID, plainProc, {[&] { EXPECT_EQ(p.userClick(1146), "control 1146 is hidden"); }});
}

TEST_F(HeadlessPlatformTest, DisabledControlCannotBeClicked) {
  run(kMainDialogID, plainProc, {[&] {
        // Disabled straight through the control, as the platform offers no call for it.
        control(1139).enabled = false;
        EXPECT_EQ(p.userClick(1139), "control 1139 is disabled");
      }});
  EXPECT_EQ(gHeard, (Lines{"init 129", "shown", "129 command 2 0"}));
}

TEST_F(HeadlessPlatformTest, PickingFromTheDropDownSendsItsThreeReports) {
  static int selectionAtChange = -2;
  auto proc = [](WindowHandle dlg, unsigned messg, uintptr_t wParam, intptr_t lParam) -> int {
    if (messg == kMsgCommand && wParam == makeCommandWord(1006, kComboSelChange))
      selectionAtChange = platform().listGetSelection(dlg, 1006);
    return plainProc(dlg, messg, wParam, lParam);
  };
  // The drop-down pick sends three reports: open, change and close-up. The selection already reads
  // 2 when the change arrives.
  run(kMainDialogID, proc, {[&] {
        p.listSetRows(gLastDialog, 1006, {"All", "Craters", "Seas"});
        EXPECT_EQ(p.userSelect(1006, 2), "");
      }});
  EXPECT_EQ(selectionAtChange, 2);
  EXPECT_EQ(gHeard, (Lines{"init 129", "shown", "129 command 1006 7", "129 command 1006 1",
                           "129 command 1006 8", "129 command 2 0"}));
}

TEST_F(HeadlessPlatformTest, PickingAndDoubleClickingANameListRow) {
  // The simple name list takes a pick with a single change report. The double click sends the
  // change first and then its own report.
  run(kMainDialogID, plainProc, {[&] {
        p.listSetRows(gLastDialog, 999, {"Abel", "Bessel", "Tycho"});
        EXPECT_EQ(p.userSelect(999, 1), "");
        EXPECT_EQ(control(999).text, "Bessel");
        EXPECT_EQ(p.userDoubleClick(999, 2), "");
        EXPECT_EQ(p.listGetSelection(gLastDialog, 999), 2);
      }});
  EXPECT_EQ(gHeard, (Lines{"init 129", "shown", "129 command 999 1", "129 command 999 1",
                           "129 command 999 2", "129 command 2 0"}));
}

TEST_F(HeadlessPlatformTest, TypingReportsEveryKey) {
  // Five change reports: the set, one per key of "345", and one for the deletion by empty typing.
  run(kOptionsDialogID, plainProc, {[&] {
        p.setItemText(gLastDialog, 1141, "12");
        EXPECT_EQ(p.userType(1141, "345"), "");
        EXPECT_EQ(control(1141).text, "345");
        EXPECT_EQ(p.userType(1141, ""), "");
        EXPECT_EQ(control(1141).text, "");
      }});
  Lines change(5, "128 command 1141 768");  // set, three keys, the deletion
  Lines expected{"init 128", "shown"};
  expected.insert(expected.end(), change.begin(), change.end());
  expected.push_back("128 command 2 0");
  EXPECT_EQ(gHeard, expected);
}

TEST_F(HeadlessPlatformTest, KeysAfterACorrectionGoWhereTheCaretIs) {
  // Typing "9" reports, is corrected to "7" and reports again from the nested set. Then "5" lands
  // before the "7", making "57", which is corrected once more.
  run(kOptionsDialogID, correctingProc, {[&] { p.userType(1141, "95"); }});
  // "9" is corrected to "7" with the caret at the start, so "5" lands before it.
  EXPECT_EQ(gHeard, (Lines{"change 9", "change 7", "change 57", "change 7"}));
}

TEST_F(HeadlessPlatformTest, TypingIntoTheNameListClearsItsSelectionAndScrolls) {
  // Thirty numbered rows come before "Tycho" at row 30. Typing "ty" clears the selection, scrolls
  // that row to the top and sends one report per key.
  run(kMainDialogID, plainProc, {[&] {
        std::vector<std::string> rows;
        for (int i = 0; i < 30; ++i) rows.push_back("Name " + std::to_string(10 + i));
        rows.push_back("Tycho");
        p.listSetRows(gLastDialog, 999, rows);
        p.listSetSelection(gLastDialog, 999, 0);
        EXPECT_EQ(p.userType(999, "ty"), "");
        EXPECT_EQ(p.listGetSelection(gLastDialog, 999), -1);
        EXPECT_EQ(control(999).topRow, 30);
        EXPECT_EQ(control(999).text, "ty");
      }});
  EXPECT_EQ(gHeard, (Lines{"init 129", "shown", "129 command 999 5", "129 command 999 5", "129 command 2 0"}));
}

// ---- window size and message boxes

TEST_F(HeadlessPlatformTest, WindowSizeFollowsTheTemplateAndKeepsItsCorner) {
  // The expected sizes trace outerRect for a 256 by 285 unit template: 384 + 16 wide and 463 + 23
  // + 16 high.
  run(kMainDialogID, plainProc, {[&] {
        WindowRect r = p.getWindowRect(gLastDialog);
        EXPECT_EQ(r.right - r.left, 256 * 6 / 4 + 16);
        EXPECT_EQ(r.bottom - r.top, 285 * 13 / 8 + 23 + 16);
        p.sizeWindow(gLastDialog, 400, 336);
        WindowRect after = p.getWindowRect(gLastDialog);
        EXPECT_EQ(after.left, r.left);
        EXPECT_EQ(after.top, r.top);
        EXPECT_EQ(after.bottom - after.top, 336);
      }});
  EXPECT_EQ(p.transcript(), (Lines{"dialog 129 open", "size 129 400x336", "dialog 129 closed"}));
}

TEST_F(HeadlessPlatformTest, MessageBoxIsRecordedAndAnsweredOk) {
  std::vector<std::string> seen;
  p.setSink([&](const std::string& line) { seen.push_back(line); });
  // The 1252 text of the box appears in UTF-8 in both the transcript and the sink.
  EXPECT_EQ(p.messageBox("Error", "Name not found \xE9."), 1);
  EXPECT_EQ(p.transcript(), (Lines{"alert \"Error\" \"Name not found é.\""}));
  EXPECT_EQ(seen, p.transcript());
}

// ---- timers

std::vector<std::string> gTicks;
// Id of the timer rearmProc last started.
uintptr_t gRearmed = 0;

void tickProc(WindowHandle, unsigned messg, uintptr_t id, unsigned long time) {
  gTicks.push_back(std::to_string(messg) + " " + std::to_string(id) + " @" + std::to_string(time));
}

// Kills itself and starts again with twice the period, as a sequence step does.
void rearmProc(WindowHandle hwnd, unsigned messg, uintptr_t id, unsigned long time) {
  tickProc(hwnd, messg, id, time);
  platform().killTimer(id);
  gRearmed = platform().setTimer(2000, rearmProc);
}

class HeadlessTimerTest : public HeadlessPlatformTest {
 protected:
  void SetUp() override {
    HeadlessPlatformTest::SetUp();
    gTicks.clear();
  }
};

TEST_F(HeadlessTimerTest, FiresOnlyWhenTheClockReachesItsDueTimes) {
  uintptr_t id = p.setTimer(1000, tickProc);
  ASSERT_NE(id, 0u);
  // 999 ms is short of the first due time. The next advance reaches 3000 and fires at 1000, 2000
  // and 3000.
  p.advance(999);
  EXPECT_TRUE(gTicks.empty());
  p.advance(2001);
  std::string n = std::to_string(id);
  EXPECT_EQ(gTicks, (Lines{"275 " + n + " @1000", "275 " + n + " @2000", "275 " + n + " @3000"}));
  EXPECT_EQ(p.nowMs(), 3000u);
  p.killTimer(id);
  p.advance(5000);
  EXPECT_EQ(gTicks.size(), 3u);
  // Killing an id that never existed changes nothing.
  p.killTimer(12345);  // unknown: nothing
}

TEST_F(HeadlessTimerTest, CallbackMayKillAndRestartTheTimer) {
  uintptr_t first = p.setTimer(1000, rearmProc);
  // Fires at 1000, restarts with 2000 ms and fires at 3000 and 5000; the next tick at 7000 lies
  // beyond 5500.
  p.advance(5500);
  ASSERT_EQ(gTicks.size(), 3u);
  EXPECT_EQ(gTicks[0], "275 " + std::to_string(first) + " @1000");
  EXPECT_NE(gRearmed, first);
  EXPECT_EQ(gTicks[1].substr(gTicks[1].find('@')), "@3000");
  EXPECT_EQ(gTicks[2].substr(gTicks[2].find('@')), "@5000");
}

TEST_F(HeadlessTimerTest, PeriodBelowTheMinimumAndNullProcedure) {
  EXPECT_EQ(p.setTimer(1000, nullptr), 0u);
  // A period of 0 is raised to the 10 ms minimum, so 25 ms hold ticks at 10 and 20.
  p.setTimer(0, tickProc);
  p.advance(25);
  EXPECT_EQ(gTicks.size(), 2u);  // every 10 ms
}

// ---- sound

TEST_F(HeadlessTimerTest, WaitingPlayBlocksTheClockWithoutFiringTimers) {
  std::string wave = makeWave(8000, 1, 16, 8000 * 3 / 2);  // 1.5 s
  p.setTimer(1000, tickProc);
  // The waiting play moves the clock to 1500 while the 1000 ms tick waits; advance(0) then fires
  // it once, late.
  EXPECT_EQ(p.playSound(bytesOf(wave), wave.size(), true, "Audio/R\xE9" "aumur.QebA"), Status::Ok);
  EXPECT_EQ(p.nowMs(), 1500u);
  EXPECT_TRUE(gTicks.empty());
  p.advance(0);  // the overdue tick comes once the thread is free again
  EXPECT_EQ(gTicks.size(), 1u);
  EXPECT_EQ(p.transcript(), (Lines{"play \"Audio/Réaumur.QebA\" wait @0.000"}));
}

TEST_F(HeadlessPlatformTest, SoundLengthFollowsRateChannelsAndSampleSize) {
  struct Case {
    int rate, channels, bits, frames;
    uint64_t ms;
  };
  // 4410 frames at 44100 Hz give 100 ms and 2000 at 8000 Hz give 250 ms. 22051 frames at 22050 Hz
  // expect 1001 ms, so a part millisecond counts as a whole one.
  for (Case c : {Case{44100, 2, 16, 4410, 100}, Case{8000, 1, 8, 2000, 250},
                 Case{22050, 1, 16, 22051, 1001}}) {
    std::string wave = makeWave(c.rate, c.channels, c.bits, c.frames);
    uint64_t before = p.nowMs();
    EXPECT_EQ(p.playSound(bytesOf(wave), wave.size(), true, "x"), Status::Ok);
    EXPECT_EQ(p.nowMs() - before, c.ms) << c.rate << " " << c.channels << " " << c.bits;
  }
}

TEST_F(HeadlessPlatformTest, ImageThatIsNoWaveFailsAndPlaysNothing) {
  std::string notWave = "RIFF but nothing else of a WAVE image";
  EXPECT_EQ(p.playSound(bytesOf(notWave), notWave.size(), true, "Audio/Tycho.QebA"), Status::NotPlayable);
  EXPECT_EQ(p.playSound(nullptr, 0, false, nullptr), Status::NotPlayable);
  std::string wave = makeWave(8000, 1, 16, 800);
  // Only 30 bytes of a good image are given, so its header is cut short.
  EXPECT_EQ(p.playSound(bytesOf(wave), 30, true, "cut"), Status::NotPlayable);  // header cut short
  EXPECT_EQ(p.nowMs(), 0u);
  // A null path is recorded as an empty quoted string.
  EXPECT_EQ(p.transcript(), (Lines{"play-failed \"Audio/Tycho.QebA\"", "play-failed \"\"",
                                   "play-failed \"cut\""}));
}

TEST_F(HeadlessPlatformTest, AFailingOutputIsToldApartFromADamagedImage) {
  std::string wave = makeWave(8000, 1, 16, 800);
  std::string notWave = "RIFF but nothing else of a WAVE image";
  p.setSoundOutputFailure("no audio device");
  // With the output down, a good image reports the output failure and its reason, while a damaged
  // image still reports NotPlayable.
  Status failed = p.playSound(bytesOf(wave), wave.size(), true, "Audio/Tycho.QebA");
  EXPECT_EQ(failed, Status::NoSoundOutput);
  EXPECT_EQ(failed.message(), "no audio device");
  EXPECT_EQ(p.playSound(bytesOf(notWave), notWave.size(), true, "x"), Status::NotPlayable);
  p.setSoundOutputFailure("");
  EXPECT_EQ(p.playSound(bytesOf(wave), wave.size(), true, "Audio/Tycho.QebA"), Status::Ok);
}

TEST_F(HeadlessPlatformTest, StopIsRecordedOnlyWhenItCutsAPlayingSound) {
  std::string wave = makeWave(8000, 1, 16, 8000);  // 1 s
  // Timeline: the first sound is cut at 400 ms. "a" runs 400 to 1400 and ends by itself. "b" is
  // cut at 1900 by the waiting "c", which leaves nothing for the last stop to cut.
  p.playSound(bytesOf(wave), wave.size(), false, "Datafiles/Welcome.QebA");
  p.advance(400);
  p.stopSound();  // cuts it
  p.stopSound();  // nothing plays any more
  p.playSound(bytesOf(wave), wave.size(), false, "a");
  p.advance(1000);
  p.playSound(bytesOf(wave), wave.size(), false, "b");  // "a" has ended: no stop
  p.advance(500);
  p.playSound(bytesOf(wave), wave.size(), true, "c");  // cuts "b"
  p.stopSound();  // a waiting play has ended when it returns
  EXPECT_EQ(p.transcript(), (Lines{"play \"Datafiles/Welcome.QebA\" nowait @0.000",
                                   "stop-sound @0.400", "play \"a\" nowait @0.400",
                                   "play \"b\" nowait @1.400", "stop-sound @1.900",
                                   "play \"c\" wait @1.900"}));
}

TEST_F(HeadlessPlatformTest, UnreadableRecordingIsNoted) {
  // The 1252 path is recorded in UTF-8.
  p.recordingUnreadable("Audio/Alt1/R\xE9" "aumur.QebA");
  EXPECT_EQ(p.transcript(), (Lines{"no-recording \"Audio/Alt1/Réaumur.QebA\""}));
}

}  // namespace

}  // namespace parlomat
