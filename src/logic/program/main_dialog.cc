#include "logic/program/main_dialog.h"

#include "logic/names/accented_names.h"
#include "logic/sound/play_wave.h"
#include "logic/settings/user_prefs.h"
#include "logic/resources/dialog_templates.h"
#include "logic/resources/string_table.h"
#include "logic/dialogs/alerts.h"
#include "logic/dialogs/dialog_items.h"
#include "logic/dialogs/dialog_stack.h"
#include "logic/program/name_list.h"
#include "logic/program/say_sequence.h"

namespace parlomat {

namespace {

constexpr int kLogoStripHeight = 166;
// The dialog's state, one record: a fresh record is a fresh start.
struct MainDialogState {
  int checked = -1;  // logo shown; taken from the preferences at the first layout
};
MainDialogState state;
int& checked = state.checked;

void startSaying(int startRow, int stopRow) {
  gSayStartIndex = startRow;
  gSayStopIndex = stopRow;
  stopTimer();
  gRepeatsUntilIndex = gUserPrefs.RepeatTimes;
  startTimer(delayWholeSeconds(gUserPrefs.DelayTime));
  timerCallback();
}

void toggleSayMany(int selectedRow) {
  gUserPrefs.SayingAll = gUserPrefs.SayingAll == 0 ? 1 : 0;
  if (gUserPrefs.SayingAll == 1)
    startSaying(selectedRow, addClamped(selectedRow, addClamped(gUserPrefs.SayAtATime, -1)));
  else
    stopSayingAll();
}

void changeFilter(WindowHandle theDialog) {
  gLastFeatureType = getPopupMenuItem(theDialog, kFilterPopup);
  gFindSubType = popupToDBFeature(int16_t(gLastFeatureType - 1));
  addFeaturesToListBox(gListHdl->winDlgPtr, 0);
}

unsigned notificationCode(const uintptr_t* winStuff) { return winStuff != nullptr ? unsigned(*winStuff >> 16) : 0; }

}  // namespace

void resetMainDialog() { state = MainDialogState{}; }

void initMainDlg(WindowHandle theDialog) {
  gSpeakDlgHdl = theDialog;
  setButtonState(theDialog, kHideLogoBox, gUserPrefs.IntroSongOn == 0 ? 1 : 0);
  if (findAllHiAsciiNames() == Status::TableFull)
    alert(PString("Error"), PString("Too many foreign spellings."));
  loadPopUp(theDialog, kFilterPopup, kFirstFeatureLabelID, kLastFeatureLabelID);
  setPopupMenuItem(theDialog, kFilterPopup, gLastFeatureType);
  gFindSubType = popupToDBFeature(int16_t(getPopupMenuItem(theDialog, kFilterPopup) - 1));
  listRecord.winListHdl = theDialog;
  listRecord.winDlgPtr = theDialog;
  listRecord.itemID = kNameList;
  addFeaturesToListBox(theDialog, 0);
  doLogo(theDialog, 1);
}

int doSearchDlgButtons(WindowHandle theDialog, uint16_t item, uintptr_t* winStuff) {
  Cell selected;
  LGetSelect(0, &selected, gListHdl);
  int row = selected.v;
  switch (item) {
    case kHiddenOKButton:
    case kSayButton:
      startSaying(row, row);
      return 1;
    case kNameList:
      if (notificationCode(winStuff) == kComboDoubleClick) startSaying(row, row);
      return 0;
    case kSayNextButton:
      startSaying(row + 1, row + 1);
      return 0;
    case kSayManyButton:
      toggleSayMany(row);
      return 0;
    case kFilterPopup:
      changeFilter(theDialog);
      return 0;
    case kOptionsButton:
      GetNewDialog(kOptionsDialogID, nullptr, theDialog);
      return 0;
    case kHideLogoBox:
      doLogo(theDialog, 0);
      return 0;
    default:
      return 0;
  }
}

void doLogo(WindowHandle theDialog, int init) {
  if (checked == -1) checked = gUserPrefs.IntroSongOn != 0 ? 1 : 0;
  WindowRect frame = platform().getWindowRect(theDialog);
  int width = frame.right - frame.left;
  int height = frame.bottom - frame.top;
  if (init == 0) {
    checked = checked == 0 ? 1 : 0;
    gUserPrefs.IntroSongOn = checked;
  }
  if (checked == 0)
    height -= kLogoStripHeight;
  else if (init == 0)
    height += kLogoStripHeight;
  xpSizeWindow(theDialog, int16_t(width), int16_t(height), 0);
  if (gUserPrefs.IntroSongOn == 1) playSoundFile(PString("Datafiles/Welcome.QebA"), 1, 0);
}

}  // namespace parlomat
