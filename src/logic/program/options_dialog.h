// The options dialog edits working copies of the four speaking preferences;
// they reach the preferences only when the dialog is left with OK.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace parlomat {

struct ProgramState;

// The working copies: taken from the preferences when the dialog opens.
struct OptionsState {
  int gRepeatTimes = 0;  // 1 to 7
  float gDelayTime = 0;  // 1.0 to 7.0 seconds
  int gSayAtATime = 0;   // at most 12
  int gUseAlts = 0;      // 0 or 1
};

void initOptionsDlg(ProgramState& app, WindowHandle theDialog);
// Validates the field or box `item` after it reported anything. Always 1.
int doOptionDlgButtons(ProgramState& app, WindowHandle theDialog, uint16_t item, uintptr_t* winStuff);
// Copies the working values into the preferences (OK).
void commitOptions(ProgramState& app);

}  // namespace parlomat
