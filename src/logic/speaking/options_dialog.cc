/*
 * Keeps working copies of four speaking settings. initOptionsDlg loads them from gUserPrefs and
 * fills the fields, doOptionDlgButtons rereads and range-checks the field that reported, and
 * commitOptions copies them back. A value outside its range is replaced by the nearer bound,
 * written back into the field, and reported with an alert.
 */
#include "logic/speaking/options_dialog.h"

#include "logic/prefs/parlomat_prefs.h"
#include "logic/resources/control_ids.h"
#include "logic/shell/alerts.h"
#include "logic/shell/dialog_items.h"

namespace parlomat {

int gRepeatTimes = 0;
float gDelayTime = 0;
int gSayAtATime = 0;
int gUseAlts = 0;

namespace {

constexpr int kMinRepeats = 1, kMaxRepeats = 7;
constexpr float kMinDelay = 1.0f, kMaxDelay = 7.0f;
constexpr int kMaxSayAtATime = 12;

void tellCorrected() { alert(PString("Invalid number used"), PString("Value was reset to an allowed value.")); }

void checkRepeats(WindowHandle dlg) {
  gRepeatTimes = int(getEditTextNum(dlg, kRepeatField));
  if (gRepeatTimes >= kMinRepeats && gRepeatTimes <= kMaxRepeats) return;
  // Anything above 7 becomes 7, and anything below 1 becomes 1; for example, 9 becomes 7.
  gRepeatTimes = gRepeatTimes > kMaxRepeats ? kMaxRepeats : kMinRepeats;
  setEditTextNum(dlg, kRepeatField, gRepeatTimes);
  tellCorrected();
}

void checkDelay(WindowHandle dlg) {
  gDelayTime = getEditTextFloat(dlg, kDelayField);
  if (gDelayTime >= kMinDelay && gDelayTime <= kMaxDelay) return;
  gDelayTime = gDelayTime > kMaxDelay ? kMaxDelay : kMinDelay;
  // The field is rewritten as a whole number, which the bounds are, so 9.5 becomes 7.
  setEditTextNum(dlg, kDelayField, long(gDelayTime));
  tellCorrected();
}

void checkSayAtATime(WindowHandle dlg) {
  gSayAtATime = int(getEditTextNum(dlg, kSayManyField));
  // Only the upper bound is enforced here; zero or a negative number stays as entered.
  if (gSayAtATime <= kMaxSayAtATime) return;
  gSayAtATime = kMaxSayAtATime;
  setEditTextNum(dlg, kSayManyField, gSayAtATime);
  tellCorrected();
}

}  // namespace

void initOptionsDlg(WindowHandle theDialog) {
  gUseAlts = gUserPrefs.UseAlts;
  gRepeatTimes = gUserPrefs.RepeatTimes;
  gDelayTime = gUserPrefs.DelayTime;
  gSayAtATime = gUserPrefs.SayAtATime;
  setEditTextNum(theDialog, kSayManyField, gSayAtATime);
  // The delay is shown with one decimal, for example 2.5.
  setEditTextFloat(theDialog, kDelayField, gDelayTime, "%.1f");
  setEditTextNum(theDialog, kRepeatField, gRepeatTimes);
  setButtonState(theDialog, kUseAltsBox, gUseAlts != 0 ? 1 : 0);
}

int doOptionDlgButtons(WindowHandle theDialog, uint16_t item, uintptr_t*) {
  switch (item) {
    case kRepeatField:
      checkRepeats(theDialog);
      break;
    case kDelayField:
      checkDelay(theDialog);
      break;
    case kSayManyField:
      checkSayAtATime(theDialog);
      break;
    case kUseAltsBox:
      gUseAlts = int(getButtonState(theDialog, kUseAltsBox));
      break;
    default:
      break;
  }
  // doDlgButtons ignores this result for the options dialog, so OK and Cancel still reach their
  // generic handling.
  return 1;
}

// Called when OK ends the options dialog; Cancel skips it.
void commitOptions() {
  gUserPrefs.UseAlts = gUseAlts;
  gUserPrefs.RepeatTimes = gRepeatTimes;
  gUserPrefs.DelayTime = gDelayTime;
  gUserPrefs.SayAtATime = gSayAtATime;
}

}  // namespace parlomat
