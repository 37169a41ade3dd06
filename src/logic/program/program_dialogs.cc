#include "logic/program/program_dialogs.h"

#include "logic/resources/control_ids.h"
#include "logic/resources/dialog_templates.h"
#include "logic/dialogs/dialog_stack.h"
#include "logic/program/main_dialog.h"
#include "logic/program/options_dialog.h"

namespace parlomat {

namespace {

// Every command reaches the options dialog's checks, and none is consumed.
int optionsCommand(WindowHandle dlg, uint16_t item, uintptr_t* wParam) {
  doOptionDlgButtons(dlg, item, wParam);
  return 0;
}

bool optionsOk(WindowHandle, uintptr_t*) {
  commitOptions();
  return true;
}

// Enter in the main dialog says the name; it never closes the dialog.
bool mainOk(WindowHandle dlg, uintptr_t* wParam) {
  doSearchDlgButtons(dlg, kSayButton, wParam);
  return false;
}

}  // namespace

void registerProgramDialogs() {
  // Two entries always fit the registry.
  registerDialog(kMainDialogID, {initMainDlg, doSearchDlgButtons, mainOk});
  registerDialog(kOptionsDialogID, {initOptionsDlg, optionsCommand, optionsOk});
}

}  // namespace parlomat
