// The options dialog edits working copies of the four speaking preferences;
// they reach the preferences only when the dialog is left with OK.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace parlomat {

// The working copies, one record: a fresh record is a fresh start.
struct OptionsState {
  int repeatTimes = 0;    // 1 to 7
  float delayTime = 0;    // 1.0 to 7.0 seconds
  int sayAtATime = 0;     // at most 12
  int useAlts = 0;        // 0 or 1
};
extern OptionsState gOptions;
inline int& gRepeatTimes = gOptions.repeatTimes;
inline float& gDelayTime = gOptions.delayTime;
inline int& gSayAtATime = gOptions.sayAtATime;
inline int& gUseAlts = gOptions.useAlts;

void resetOptions();

void initOptionsDlg(WindowHandle theDialog);
// Validates the field or box `item` after it reported anything. Always 1.
int doOptionDlgButtons(WindowHandle theDialog, uint16_t item, uintptr_t* winStuff);
// Copies the working values into the preferences (OK).
void commitOptions();

}  // namespace parlomat
