/*
 * Edits the four speaking preferences through working copies in app.options. initOptionsDlg copies
 * them in and writes the fields, doOptionDlgButtons runs the matching check for each field
 * notification, and commitOptions copies them back. A check reads its field, moves an out-of-range
 * value to the nearest allowed one, writes that back and tells the user.
 */
#include "logic/program/options_dialog.h"

#include "logic/dialogs/alerts.h"
#include "logic/dialogs/dialog_items.h"
#include "logic/program/program_state.h"
#include "logic/resources/control_ids.h"

namespace parlomat {

namespace {

constexpr int kMinRepeats = 1, kMaxRepeats = 7;
constexpr float kMinDelay = 1.0f, kMaxDelay = 7.0f;
constexpr int kMaxSayAtATime = 12;

void tellCorrected(Platform& platform) {
  alert(platform, PString("Invalid number used"), PString("Value was reset to an allowed value."));
}

void checkRepeats(ProgramState& app, WindowHandle dlg) {
  int& gRepeatTimes = app.options.gRepeatTimes;
  gRepeatTimes = int(getEditTextNum(app.platform, dlg, kRepeatField));
  if (gRepeatTimes >= kMinRepeats && gRepeatTimes <= kMaxRepeats) return;
  // For example, 9 becomes 7, and 0 or a negative count becomes 1.
  gRepeatTimes = gRepeatTimes > kMaxRepeats ? kMaxRepeats : kMinRepeats;
  setEditTextNum(app.platform, dlg, kRepeatField, gRepeatTimes);
  tellCorrected(app.platform);
}

void checkDelay(ProgramState& app, WindowHandle dlg) {
  float& gDelayTime = app.options.gDelayTime;
  gDelayTime = getEditTextFloat(app.platform, dlg, kDelayField);
  if (gDelayTime >= kMinDelay && gDelayTime <= kMaxDelay) return;
  gDelayTime = gDelayTime > kMaxDelay ? kMaxDelay : kMinDelay;
  // The field is rewritten as a whole number, so 9.5 shows as 7 and 0.5 as 1.
  setEditTextNum(app.platform, dlg, kDelayField, long(gDelayTime));
  tellCorrected(app.platform);
}

void checkSayAtATime(ProgramState& app, WindowHandle dlg) {
  int& gSayAtATime = app.options.gSayAtATime;
  gSayAtATime = int(getEditTextNum(app.platform, dlg, kSayManyField));
  // Only an upper bound is applied here: 20 becomes 12, and other values stay as typed.
  if (gSayAtATime <= kMaxSayAtATime) return;
  gSayAtATime = kMaxSayAtATime;
  setEditTextNum(app.platform, dlg, kSayManyField, gSayAtATime);
  tellCorrected(app.platform);
}

struct NumberField {
  int16_t item;
  void (*check)(ProgramState& app, WindowHandle dlg);
};

// Maps each numeric field to its check; both loops in doOptionDlgButtons go through it.
constexpr NumberField kNumberFields[] = {
    {kRepeatField, checkRepeats}, {kDelayField, checkDelay}, {kSayManyField, checkSayAtATime}};

bool fieldEmpty(Platform& platform, WindowHandle dlg, int16_t item) {
  Str255 text;
  getEditText(platform, dlg, item, text);
  // An empty Pascal string has length byte 0.
  return text[0] == 0;
}

// A field emptied on the way to a new value is left alone until the user
// leaves it or confirms the dialog; correcting it at once would put a digit
// in front of the one being typed.
void checkField(ProgramState& app, WindowHandle dlg, const NumberField& field, unsigned code) {
  // On leaving the field, even an empty one is checked.
  if (code != kEditKillFocus && fieldEmpty(app.platform, dlg, field.item)) return;
  field.check(app, dlg);
}

}  // namespace

void initOptionsDlg(ProgramState& app, WindowHandle theDialog) {
  OptionsState& copies = app.options;
  const UserPrefs& gUserPrefs = app.gUserPrefs;
  copies.gUseAlts = gUserPrefs.UseAlts;
  copies.gRepeatTimes = gUserPrefs.RepeatTimes;
  copies.gDelayTime = gUserPrefs.DelayTime;
  copies.gSayAtATime = gUserPrefs.SayAtATime;
  setEditTextNum(app.platform, theDialog, kSayManyField, copies.gSayAtATime);
  setEditTextFloat(app.platform, theDialog, kDelayField, copies.gDelayTime, "%.1f");
  setEditTextNum(app.platform, theDialog, kRepeatField, copies.gRepeatTimes);
  setButtonState(app.platform, theDialog, kUseAltsBox, copies.gUseAlts != 0 ? 1 : 0);
}

int doOptionDlgButtons(ProgramState& app, WindowHandle theDialog, uint16_t item, uintptr_t* winStuff) {
  // The notification code is the high half of the command word. A null word counts as an edit
  // change, so an empty field is then left alone.
  const unsigned code = winStuff != nullptr ? unsigned(*winStuff >> 16) & 0xFFFF : kEditChange;
  for (const NumberField& field : kNumberFields) {
    if (field.item == item) checkField(app, theDialog, field, code);
  }
  switch (item) {
    case kIdOk:
      // Confirming leaves no field empty.
      for (const NumberField& field : kNumberFields) {
        // Fields that are not empty were already checked on each change, so only empty ones
        // remain.
        if (fieldEmpty(app.platform, theDialog, field.item)) field.check(app, theDialog);
      }
      break;
    case kUseAltsBox:
      // The box's state is read back from the control rather than toggled.
      app.options.gUseAlts = int(getButtonState(app.platform, theDialog, kUseAltsBox));
      break;
    default:
      break;
  }
  return 1;
}

void commitOptions(ProgramState& app) {
  UserPrefs& gUserPrefs = app.gUserPrefs;
  gUserPrefs.UseAlts = app.options.gUseAlts;
  gUserPrefs.RepeatTimes = app.options.gRepeatTimes;
  gUserPrefs.DelayTime = app.options.gDelayTime;
  gUserPrefs.SayAtATime = app.options.gSayAtATime;
}

}  // namespace parlomat
