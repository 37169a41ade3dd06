// The main dialog: the name list with its filter, the speaking buttons, the
// options button and the logo strip.
#pragma once

#include <cstdint>

#include "logic/resources/control_ids.h"
#include "platform/platform.h"

namespace parlomat {

struct ProgramState;

// The dialog's own state: a fresh record takes the logo from the
// preferences at the first layout.
struct MainDialogState {
  int checked = -1;  // logo shown, 0 or 1; -1 before the first layout
};

// Sets the dialog up when it is created.
void initMainDlg(ProgramState& app, WindowHandle theDialog);
// Handles one command of control `item`; `winStuff` points at the command
// word (null allowed for every item but the name list). Returns 1 for items
// 1 and 1139 (consumed), 0 otherwise.
int doSearchDlgButtons(ProgramState& app, WindowHandle theDialog, uint16_t item, uintptr_t* winStuff);
// Lays out the logo strip: `init` 1 at creation, 0 for a click on "Hide Logo".
void doLogo(ProgramState& app, WindowHandle theDialog, int init);

}  // namespace parlomat
