#include "logic/program/options_dialog.h"

#include "logic/settings/user_prefs.h"
#include "logic/resources/control_ids.h"
#include "logic/dialogs/alerts.h"
#include "logic/dialogs/dialog_items.h"

namespace parlomat {

OptionsState gOptions;

void resetOptions() { gOptions = OptionsState{}; }

namespace {

constexpr int kMinRepeats = 1, kMaxRepeats = 7;
constexpr float kMinDelay = 1.0f, kMaxDelay = 7.0f;
constexpr int kMaxSayAtATime = 12;

void tellCorrected() { alert(PString("Invalid number used"), PString("Value was reset to an allowed value.")); }

void checkRepeats(WindowHandle dlg) {
  gRepeatTimes = int(getEditTextNum(dlg, kRepeatField));
  if (gRepeatTimes >= kMinRepeats && gRepeatTimes <= kMaxRepeats) return;
  gRepeatTimes = gRepeatTimes > kMaxRepeats ? kMaxRepeats : kMinRepeats;
  setEditTextNum(dlg, kRepeatField, gRepeatTimes);
  tellCorrected();
}

void checkDelay(WindowHandle dlg) {
  gDelayTime = getEditTextFloat(dlg, kDelayField);
  if (gDelayTime >= kMinDelay && gDelayTime <= kMaxDelay) return;
  gDelayTime = gDelayTime > kMaxDelay ? kMaxDelay : kMinDelay;
  setEditTextNum(dlg, kDelayField, long(gDelayTime));
  tellCorrected();
}

void checkSayAtATime(WindowHandle dlg) {
  gSayAtATime = int(getEditTextNum(dlg, kSayManyField));
  if (gSayAtATime <= kMaxSayAtATime) return;
  gSayAtATime = kMaxSayAtATime;
  setEditTextNum(dlg, kSayManyField, gSayAtATime);
  tellCorrected();
}

struct NumberField {
  int16_t item;
  void (*check)(WindowHandle dlg);
};

constexpr NumberField kNumberFields[] = {
    {kRepeatField, checkRepeats}, {kDelayField, checkDelay}, {kSayManyField, checkSayAtATime}};

bool fieldEmpty(WindowHandle dlg, int16_t item) {
  Str255 text;
  getEditText(dlg, item, text);
  return text[0] == 0;
}

// A field emptied on the way to a new value is left alone until the user
// leaves it or confirms the dialog; correcting it at once would put a digit
// in front of the one being typed.
void checkField(WindowHandle dlg, const NumberField& field, unsigned code) {
  if (code != kEditKillFocus && fieldEmpty(dlg, field.item)) return;
  field.check(dlg);
}

}  // namespace

void initOptionsDlg(WindowHandle theDialog) {
  gUseAlts = gUserPrefs.UseAlts;
  gRepeatTimes = gUserPrefs.RepeatTimes;
  gDelayTime = gUserPrefs.DelayTime;
  gSayAtATime = gUserPrefs.SayAtATime;
  setEditTextNum(theDialog, kSayManyField, gSayAtATime);
  setEditTextFloat(theDialog, kDelayField, gDelayTime, "%.1f");
  setEditTextNum(theDialog, kRepeatField, gRepeatTimes);
  setButtonState(theDialog, kUseAltsBox, gUseAlts != 0 ? 1 : 0);
}

int doOptionDlgButtons(WindowHandle theDialog, uint16_t item, uintptr_t* winStuff) {
  const unsigned code = winStuff != nullptr ? unsigned(*winStuff >> 16) & 0xFFFF : kEditChange;
  for (const NumberField& field : kNumberFields) {
    if (field.item == item) checkField(theDialog, field, code);
  }
  switch (item) {
    case kIdOk:
      // Confirming leaves no field empty.
      for (const NumberField& field : kNumberFields) {
        if (fieldEmpty(theDialog, field.item)) field.check(theDialog);
      }
      break;
    case kUseAltsBox:
      gUseAlts = int(getButtonState(theDialog, kUseAltsBox));
      break;
    default:
      break;
  }
  return 1;
}

void commitOptions() {
  gUserPrefs.UseAlts = gUseAlts;
  gUserPrefs.RepeatTimes = gRepeatTimes;
  gUserPrefs.DelayTime = gDelayTime;
  gUserPrefs.SayAtATime = gSayAtATime;
}

}  // namespace parlomat
