/*
 * Runs the Practice dialog over the names whose recordings pass the current filter. Each question
 * takes the next due name from the progress schedule, then asks it in one of two drills: Listen
 * plays the name and offers it among confusable names, and Say shows the name and lets the learner
 * grade their own attempt. Answers go through record, which saves them to the progress and
 * refreshes the counts line; a failed save is told once per opening. The exported functions are
 * the dialog stack's hooks: initPracticeDlg loads the progress once and asks the first question
 * silently, practiceDlgShown plays it, and doPracticeButtons routes each control. The state shared
 * between questions lives in app.practice and app.learning.
 */
#include "logic/program/practice.h"

#include <algorithm>
#include <span>

#include "logic/dialogs/alerts.h"
#include "logic/dialogs/dialog_items.h"
#include "logic/dialogs/dialog_stack.h"
#include "logic/practice/confusable_names.h"
#include "logic/practice/practice_queue.h"
#include "logic/program/program_state.h"
#include "logic/program/say_sequence.h"
#include "logic/resources/control_ids.h"
#include "logic/resources/dialog_templates.h"
#include "logic/resources/string_table.h"
#include "logic/sound/recording_name.h"
#include "logic/text/text_1252.h"

namespace parlomat {

namespace {

// The controls Listen shows while a question is open: the choice buttons, taken as consecutive ids
// from kChoiceButton1, and both replays.
constexpr int16_t kListenItems[] = {kChoiceButton1, kChoiceButton1 + 1, kChoiceButton1 + 2, kChoiceButton1 + 3,
                                    kReplayButton, kSlowReplayButton};
// Say's controls: Hear it and the grade buttons, consecutive from kGradeAgainButton in the order
// of kGrades.
constexpr int16_t kSayItems[] = {kHearItButton, kGradeAgainButton, kGradeAgainButton + 1, kGradeAgainButton + 2,
                                 kGradeAgainButton + 3};
// Indexed by item - kGradeAgainButton in doPracticeButtons, so this order must match the buttons'
// ids.
constexpr Grade kGrades[] = {Grade::Again, Grade::Hard, Grade::Good, Grade::Easy};

// A draw of its own for each question, the same for the same seed.
uint64_t mixed(uint64_t seed, uint64_t question) {
  // The question number scales a fixed step before the mixing, using question + 1 so that question
  // 0 still moves away from the bare seed; the shift-and-multiply rounds then spread the bits so
  // consecutive questions get unlike draws.
  uint64_t z = seed + 0x9E3779B97F4A7C15ULL * (question + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// The time goes with its UTC offset, so the queue can judge which day it is for the learner.
Moment now(ProgramState& app) { return {app.platform.currentTime(), app.platform.utcOffset()}; }

// A line of the dialog, in the program's text; the back-end shows it as it is.
void showLine(ProgramState& app, WindowHandle dlg, int16_t item, const std::string& text1252) {
  // Text is kept in Windows-1252 and converted here, as the item's Unicode setter takes UTF-8.
  app.platform.setItemUnicodeText(dlg, item, cp1252ToUtf8(text1252).c_str());
}

// The names of the current filter, as their recordings are named.
std::vector<std::string> filterNames(const ProgramState& app) {
  std::vector<std::string> names;
  const ImageSearch& files = app.catalogue.gAudioFiles;
  // Keeps only the catalogued recordings that inSubType accepts for the filter; the extension is
  // stripped so each entry is the bare name that play later extends again.
  for (int i = 0; i < files.numImages; ++i) {
    if (!inSubType(app.nameList.gFindSubType, files.imagesDBPtr[i].name)) continue;
    Str255 name;
    pStrCopy(files.imagesDBPtr[i].name, name);
    removeAudioExtension(name);
    names.push_back(pStrText(name));
  }
  return names;
}

NameChoice choiceOf(const ProgramState& app, const std::string& name) {
  const NameRow* row = nameRowOf(app, name);
  // A name without a row still becomes a choice, with an empty type and respelling.
  return {name, row != nullptr ? row->type : std::string(), row != nullptr ? row->respelling : std::string()};
}

// Plays the recording of `name`: slowly, where the library has it so, for
// the Slow button and while the main dialog's Slow is checked.
void play(ProgramState& app, const std::string& name, bool slow) {
  Str255 fileName, path;
  pStrFromC(name.c_str(), fileName);
  addAudioExtension(fileName);
  // The main folder, with no alternate selector, whatever the UseAlts preference says.
  recordingPath(false, 0, fileName, path);
  // useSlowRecording swaps the path only when the slow file exists, so a name without one plays at
  // normal speed.
  if (slow || app.learning.slow) useSlowRecording(app, fileName, path);
  const Status played = playAndTell(app, path, 1);
  // Only a missing sound output is told here; unreadable recordings are reported inside
  // playAndTell.
  if (played.code() == Status::NoSoundOutput)
    errorAlert(app.platform, 1, PString(("No sound output: " + utf8ToCp1252(played.message())).c_str()));
}

void showProgress(ProgramState& app, WindowHandle dlg) {
  const std::vector<std::string> names = filterNames(app);
  const QueueSettings settings{app.learning.newPerDay};
  const PracticeCounts counts = countPractice(app.practice.progress, names, settings, now(app));
  std::string line = "Due today: " + std::to_string(counts.dueToday) + "   New: " + std::to_string(counts.newToday) +
                     "   Learned: " + std::to_string(counts.learned) + "   Right in 7 days: ";
  // The percentage is truncated by integer division, e.g. 7 right of 9 answers gives 77%; with no
  // answers in 7 days a dash is shown instead of dividing by zero.
  line += counts.answers7 == 0 ? std::string("-") : std::to_string(counts.right7 * 100 / counts.answers7) + "%";
  showLine(app, dlg, kPracticeProgress, line);
}

// The respelling and IPA of the name practised, once it may be seen.
void showSaying(ProgramState& app, WindowHandle dlg) {
  const NameRow* row = nameRowOf(app, app.practice.current);
  std::string line;
  if (row != nullptr && !row->respelling.empty()) line = cp1252ToUtf8(row->respelling);
  // Example: a respelling "ah-NAH" and IPA "ana" give "ah-NAH   /ana/", and the IPA alone gives
  // "/ana/".
  if (row != nullptr && !row->ipa.empty()) line += (line.empty() ? "/" : "   /") + row->ipa + "/";
  // Set directly rather than through showLine: the line is already UTF-8, the respelling having
  // been converted and the IPA appended as it is.
  app.platform.setItemUnicodeText(dlg, kPracticeSaying, line.c_str());
}

void showItems(ProgramState& app, WindowHandle dlg, std::span<const int16_t> items, bool shown) {
  for (int16_t item : items) app.platform.showItem(dlg, item, shown);
}

// Tells once per opening that answers are not being kept, and why.
void tellUnsaved(ProgramState& app, const Status& why) {
  // initPracticeDlg clears the flag, so each opening tells at most once; a good status neither
  // tells nor sets it.
  if (ok(why) || app.practice.toldUnsaved) return;
  app.practice.toldUnsaved = true;
  std::string reason = utf8ToCp1252(why.toString());
  // The alert ends in one full stop, added only when the message lacks it.
  if (reason.empty() || reason.back() != '.') reason += '.';
  errorAlert(app.platform, 0, PString(("Your practice could not be saved: " + reason).c_str()));
}

void record(ProgramState& app, WindowHandle dlg, const Answer& answer) {
  tellUnsaved(app, recordAnswer(app.files, app.practice.progress, answer));
  // The counts are refreshed whether or not the save succeeded.
  showProgress(app, dlg);
}

// The next name of the schedule, asked in the drill chosen; Listen plays it
// when `play` (not before the dialog is seen).
void nextQuestion(ProgramState& app, WindowHandle dlg, bool playIt) {
  PracticeState& practice = app.practice;
  const std::vector<std::string> names = filterNames(app);
  const std::optional<std::string> next =
      nextName(practice.progress, names, QueueSettings{app.learning.newPerDay}, now(app));
  // An empty name stands for none due; grade, the replays and Hear it all check for it.
  practice.current = next.value_or("");
  practice.answered = false;
  practice.choices.clear();
  // Counted for every question, so the same name asked again still gets a different draw.
  ++practice.questions;
  showLine(app, dlg, kPracticeResult, "");
  showLine(app, dlg, kPracticeSaying, "");
  // Next and the result stay hidden until the present question is answered.
  app.platform.showItem(dlg, kNextButton, false);
  showProgress(app, dlg);
  const bool listen = !app.learning.sayDrill;
  // Each drill's controls show only when there is a question; with none, both sets hide.
  showItems(app, dlg, kListenItems, listen && next.has_value());
  showItems(app, dlg, kSayItems, !listen && next.has_value());
  if (!next) {
    showLine(app, dlg, kPracticePrompt, "Nothing more is due today.");
    return;
  }
  if (!listen) {
    showLine(app, dlg, kPracticePrompt, "Say it aloud: " + practice.current);
    return;
  }
  std::vector<NameChoice> pool;
  pool.reserve(names.size());
  for (const std::string& name : names) pool.push_back(choiceOf(app, name));
  const uint64_t draw = mixed(practice.progress.header.seed, practice.questions);
  // One fewer confusable than there are buttons is asked for, leaving a button for the right name;
  // a small pool may give fewer.
  practice.choices = confusableNames(choiceOf(app, practice.current), pool, kChoiceButtons - 1, draw);
  // The right name takes a place of its own draw among the confusable ones.
  const size_t place = size_t(draw % (practice.choices.size() + 1));
  // Example: with 3 confusables and a draw of 10, place is 10 % 4 = 2, so the right name is on the
  // third button.
  practice.choices.insert(practice.choices.begin() + ptrdiff_t(place), practice.current);
  // Buttons past the choices are hidden and blanked, so no name from an earlier question stays on
  // them.
  for (int i = 0; i < kChoiceButtons; ++i) {
    const bool used = size_t(i) < practice.choices.size();
    app.platform.showItem(dlg, int16_t(kChoiceButton1 + i), used);
    showLine(app, dlg, int16_t(kChoiceButton1 + i), used ? practice.choices[size_t(i)] : "");
  }
  showLine(app, dlg, kPracticePrompt, "Which name is it?");
  // The first question is asked before the dialog is seen and is played by practiceDlgShown
  // instead.
  if (playIt) play(app, practice.current, false);
}

void pick(ProgramState& app, WindowHandle dlg, size_t choice) {
  PracticeState& practice = app.practice;
  // A second pick, or an index past the shown choices, is ignored, so one question records one
  // answer.
  if (practice.answered || choice >= practice.choices.size()) return;
  practice.answered = true;
  const bool right = practice.choices[choice] == practice.current;
  record(app, dlg, listenAnswer(practice.current, right, app.platform.currentTime()));
  showItems(app, dlg, kListenItems, false);
  app.platform.showItem(dlg, kReplayButton, true);
  app.platform.showItem(dlg, kSlowReplayButton, true);
  // The choices hide once picked, and only the replays and Next come back, so the learner can hear
  // the name again before moving on.
  app.platform.showItem(dlg, kNextButton, true);
  showLine(app, dlg, kPracticeResult, right ? "Right: " + practice.current + "." : "It was " + practice.current + ".");
  showSaying(app, dlg);
  // A wrong pick hears the right name again.
  if (!right) play(app, practice.current, false);
}

void grade(ProgramState& app, WindowHandle dlg, Grade given) {
  PracticeState& practice = app.practice;
  // With no name due there is nothing to grade.
  if (practice.current.empty()) return;
  record(app, dlg, sayAnswer(practice.current, given, app.platform.currentTime()));
  // A grade moves straight on to the next name, with sound, as Say has no Next step of its own.
  nextQuestion(app, dlg, true);
}

void loadOnce(ProgramState& app) {
  PracticeState& practice = app.practice;
  if (practice.loaded) return;
  // Set before loading, so a failed load is not tried again on later openings.
  practice.loaded = true;
  const Status loaded = loadProgress(app.files, app.files.currentFolder(), app.platform.randomSeed(),
                                     SchedulerSettings{}, practice.progress);
  // Bad input means the saved progress was unusable and practice begins anew, told as a notice;
  // other failures go to tellUnsaved, which is silent on success.
  if (loaded.code() == Status::BadInput) {
    std::string message = utf8ToCp1252(loaded.toString());
    if (message.empty() || message.back() != '.') message += '.';
    alert(app.platform, PString("Practice starts afresh"), PString(message.c_str()));
  } else {
    tellUnsaved(app, loaded);
  }
}

// The day's limit of new names, as the user types it: a number out of range
// is put right at once, an empty field only when the user leaves it.
void changeNewPerDay(ProgramState& app, WindowHandle dlg, unsigned code) {
  // Only text changes and leaving the field matter; other edit notifications are ignored.
  if (code != kEditChange && code != kEditKillFocus) return;
  Str255 text;
  getEditText(app.platform, dlg, kNewPerDayField, text);
  // An emptied field is left alone while typing, so the user can clear it before typing a new
  // number.
  if (text[0] == 0 && code != kEditKillFocus) return;
  const long typed = getEditTextNum(app.platform, dlg, kNewPerDayField);
  // A negative number becomes 0 and one above kMaxNewPerDay becomes that maximum.
  const int limit = int(std::clamp(typed, 0L, long(kMaxNewPerDay)));
  // The field is rewritten only when clamping changed the number or it is left empty, so ordinary
  // typing is not disturbed.
  if (text[0] == 0 || limit != typed) setEditTextNum(app.platform, dlg, kNewPerDayField, limit);
  // An unchanged limit needs no new question or counts.
  if (limit == app.learning.newPerDay) return;
  app.learning.newPerDay = limit;
  // A raised limit may bring a name where none was left.
  if (app.practice.current.empty())
    nextQuestion(app, dlg, true);
  else
    showProgress(app, dlg);
}

}  // namespace

void openPractice(ProgramState& app, WindowHandle owner) {
  // The dialog stack then runs the hooks registered for kPracticeDialogID.
  GetNewDialog(app.platform, app.dialogs, kPracticeDialogID, owner);
}

void initPracticeDlg(ProgramState& app, WindowHandle theDialog) {
  // A new opening may tell a failed save once again.
  app.practice.toldUnsaved = false;
  loadOnce(app);
  loadPopUp(app.platform, theDialog, kDrillPopup, kFirstDrillLabelID, kLastDrillLabelID);
  // Popup item 1 is Listen and item 2 is Say; doPracticeButtons reads them back the same way.
  setPopupMenuItem(app.platform, theDialog, kDrillPopup, app.learning.sayDrill ? 2 : 1);
  setEditTextNum(app.platform, theDialog, kNewPerDayField, app.learning.newPerDay);
  // Silent here, as the dialog is not yet visible.
  nextQuestion(app, theDialog, false);
}

int doPracticeButtons(ProgramState& app, WindowHandle theDialog, uint16_t item, uintptr_t* winStuff) {
  // The notification code is the high 16 bits of the message word; without one, the item counts as
  // a click.
  const unsigned code = winStuff != nullptr ? unsigned(*winStuff >> 16) : kButtonClicked;
  PracticeState& practice = app.practice;
  if (item == kDrillPopup) {
    // Only a changed selection switches the drill, and it asks a new question in that drill.
    if (code != kComboSelChange) return 0;
    app.learning.sayDrill = getPopupMenuItem(app.platform, theDialog, kDrillPopup) == 2;
    nextQuestion(app, theDialog, true);
    return 1;
  }
  if (item == kNewPerDayField) {
    changeNewPerDay(app, theDialog, code);
    // The field's notifications are consumed even when changeNewPerDay ignores them.
    return 1;
  }
  // Anything but a click on the items below returns 0, as unhandled.
  if (code != kButtonClicked) return 0;
  if (item >= kChoiceButton1 && item < kChoiceButton1 + kChoiceButtons) {
    pick(app, theDialog, size_t(item - kChoiceButton1));
  } else if (item >= kGradeAgainButton && item < kGradeAgainButton + kGradeButtons) {
    grade(app, theDialog, kGrades[item - kGradeAgainButton]);
  } else if (item == kReplayButton || item == kSlowReplayButton) {
    if (!practice.current.empty()) play(app, practice.current, item == kSlowReplayButton);
  } else if (item == kHearItButton) {
    if (practice.current.empty()) return 1;
    // Hear it counts as the Say question's answer and reveals the respelling, as a pick does in
    // Listen.
    practice.answered = true;
    play(app, practice.current, false);
    showSaying(app, theDialog);
  } else if (item == kNextButton) {
    nextQuestion(app, theDialog, true);
  } else {
    return 0;
  }
  return 1;
}

bool practiceOk(ProgramState& app, WindowHandle theDialog) {
  // Enter moves on only in Listen after a pick, and always returns false so the dialog stays open.
  if (!app.learning.sayDrill && app.practice.answered) nextQuestion(app, theDialog, true);
  return false;
}

void practiceDlgShown(ProgramState& app, WindowHandle) {
  const PracticeState& practice = app.practice;
  // Only an unanswered Listen question is played, so a name already answered is not heard again.
  if (!app.learning.sayDrill && !practice.current.empty() && !practice.answered)
    play(app, practice.current, false);
}

}  // namespace parlomat
