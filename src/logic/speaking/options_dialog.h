// The options dialog edits working copies of the four speaking preferences;
// they reach the preferences only when the dialog is left with OK.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace parlomat {

extern int gRepeatTimes;   // 1 to 7
extern float gDelayTime;   // 1.0 to 7.0 seconds
extern int gSayAtATime;    // at most 12
extern int gUseAlts;       // 0 or 1

void initOptionsDlg(WindowHandle theDialog);
// Validates the field or box `item` after it reported anything. Always 1.
int doOptionDlgButtons(WindowHandle theDialog, uint16_t item, uintptr_t* winStuff);
// Copies the working values into the preferences (OK).
void commitOptions();

}  // namespace parlomat
