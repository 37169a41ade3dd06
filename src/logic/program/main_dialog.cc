/*
 * Runs the main dialog. initMainDlg points the name-list record at the dialog, restores the filter
 * from the last choice, fills the rows and lays out the logo strip. doSearchDlgButtons then reads
 * the selected row and turns each control's command into an action, passing row ranges to
 * startSaying. The logo's shown state lives in app.mainDialog.checked and is mirrored into the
 * IntroSongOn preference.
 */
#include "logic/program/main_dialog.h"

#include "logic/dialogs/alerts.h"
#include "logic/dialogs/dialog_items.h"
#include "logic/dialogs/dialog_stack.h"
#include "logic/program/program_state.h"
#include "logic/resources/dialog_templates.h"
#include "logic/resources/string_table.h"

namespace parlomat {

namespace {

// How much taller the dialog is with the logo shown: a 502-high window is 336 high with the logo
// hidden.
constexpr int kLogoStripHeight = 166;

// Any running timer is stopped before the new one starts with the preferred delay. The callback is
// then called once directly, so the first row is handled at once rather than after the first tick.
void startSaying(ProgramState& app, int startRow, int stopRow) {
  SaySequenceState& say = app.saySequence;
  say.gSayStartIndex = startRow;
  say.gSayStopIndex = stopRow;
  stopTimer(app);
  say.gRepeatsUntilIndex = app.gUserPrefs.RepeatTimes;
  startTimer(app, delayWholeSeconds(app.gUserPrefs.DelayTime));
  timerCallback(app);
}

void toggleSayMany(ProgramState& app, int selectedRow) {
  UserPrefs& gUserPrefs = app.gUserPrefs;
  gUserPrefs.SayingAll = gUserPrefs.SayingAll == 0 ? 1 : 0;
  // Each click flips Say Many. Starting it covers SayAtATime rows from the selection, so row 3
  // with 12 at a time gives rows 3 to 14.
  if (gUserPrefs.SayingAll == 1)
    startSaying(app, selectedRow, addClamped(selectedRow, addClamped(gUserPrefs.SayAtATime, -1)));
  else
    stopSayingAll(app);
}

void changeFilter(ProgramState& app, WindowHandle theDialog) {
  NameListState& names = app.nameList;
  names.gLastFeatureType = getPopupMenuItem(app.platform, theDialog, kFilterPopup);
  // The popup's entries are 1-based and popupToDBFeature takes a 0-based position, hence the minus
  // one.
  names.gFindSubType = popupToDBFeature(int16_t(names.gLastFeatureType - 1));
  addFeaturesToListBox(app, names.listRecord.winDlgPtr);
}

unsigned notificationCode(const uintptr_t* winStuff) { return winStuff != nullptr ? unsigned(*winStuff >> 16) : 0; }

}  // namespace

void initMainDlg(ProgramState& app, WindowHandle theDialog) {
  NameListState& names = app.nameList;
  names.gSpeakDlgHdl = theDialog;
  // The Hide Logo box starts checked when the intro song, and with it the logo, is off.
  setButtonState(app.platform, theDialog, kHideLogoBox, app.gUserPrefs.IntroSongOn == 0 ? 1 : 0);
  if (findAllHiAsciiNames(app.hiAsciiNames, app.catalogue.gAudioFiles).code() == Status::TableFull)
    alert(app.platform, PString("Error"), PString("Too many foreign spellings."));
  loadPopUp(app.platform, theDialog, kFilterPopup, kFirstFeatureLabelID, kLastFeatureLabelID);
  setPopupMenuItem(app.platform, theDialog, kFilterPopup, names.gLastFeatureType);
  names.gFindSubType = popupToDBFeature(int16_t(getPopupMenuItem(app.platform, theDialog, kFilterPopup) - 1));
  names.listRecord.winListHdl = theDialog;
  names.listRecord.winDlgPtr = theDialog;
  names.listRecord.itemID = kNameList;
  addFeaturesToListBox(app, theDialog);
  doLogo(app, theDialog, 1);
}

int doSearchDlgButtons(ProgramState& app, WindowHandle theDialog, uint16_t item, uintptr_t* winStuff) {
  Cell selected;
  LGetSelect(app.platform, &selected, &app.nameList.listRecord);
  int row = selected.v;
  switch (item) {
    case kHiddenOKButton:
    case kSayButton:
      startSaying(app, row, row);
      return 1;
    case kNameList:
      if (notificationCode(winStuff) == kComboDoubleClick) startSaying(app, row, row);
      return 0;
    case kSayNextButton:
      // Say Next says the row after the selection without moving the selection.
      startSaying(app, row + 1, row + 1);
      return 0;
    case kSayManyButton:
      toggleSayMany(app, row);
      return 0;
    case kFilterPopup:
      changeFilter(app, theDialog);
      return 0;
    case kOptionsButton:
      GetNewDialog(app.platform, app.dialogs, kOptionsDialogID, theDialog);
      return 0;
    case kHideLogoBox:
      doLogo(app, theDialog, 0);
      return 0;
    default:
      return 0;
  }
}

void doLogo(ProgramState& app, WindowHandle theDialog, int init) {
  UserPrefs& gUserPrefs = app.gUserPrefs;
  int& checked = app.mainDialog.checked;
  if (checked == -1) checked = gUserPrefs.IntroSongOn != 0 ? 1 : 0;
  WindowRect frame = app.platform.getWindowRect(theDialog);
  int width = frame.right - frame.left;
  int height = frame.bottom - frame.top;
  if (init == 0) {
    checked = checked == 0 ? 1 : 0;
    gUserPrefs.IntroSongOn = checked;
  }
  // Hiding takes the strip off the current height. Showing adds it back only on a click, since at
  // creation the window already has room for it.
  if (checked == 0)
    height -= kLogoStripHeight;
  else if (init == 0)
    height += kLogoStripHeight;
  xpSizeWindow(app.platform, theDialog, int16_t(width), int16_t(height));
  if (gUserPrefs.IntroSongOn == 1) playAndTell(app, PString("Datafiles/Welcome.QebA"), 0);
}

}  // namespace parlomat
