/*
 * Registers the program's four dialogs (main, learner, options and practice) with the dialog
 * stack, each as a set of hooks for setting up, item commands, Enter and being shown, which
 * forward to the dialog's own functions with the shared ProgramState. Each lambda captures app by
 * reference, so the state must outlive the registry. The main and options dialogs register no
 * shown hook.
 */
#include "logic/program/program_dialogs.h"

#include "logic/dialogs/dialog_stack.h"
#include "logic/program/learner.h"
#include "logic/program/practice.h"
#include "logic/program/program_state.h"
#include "logic/resources/control_ids.h"
#include "logic/resources/dialog_templates.h"

namespace parlomat {

void registerProgramDialogs(ProgramState& app) {
  // Four entries always fit the registry.
  registerDialog(app.dialogs, kMainDialogID,
                 {[&app](WindowHandle dlg) { initMainDlg(app, dlg); },
                  [&app](WindowHandle dlg, uint16_t item, uintptr_t* wParam) {
                    return doSearchDlgButtons(app, dlg, item, wParam);
                  },
                  // Enter in the main dialog says the name; it never closes the dialog.
                  [&app](WindowHandle dlg, uintptr_t* wParam) {
                    // Enter is handled as a click on Say with the same message word, so it says
                    // the chosen name.
                    doSearchDlgButtons(app, dlg, kSayButton, wParam);
                    return false;
                  },
                  {}});
  registerDialog(app.dialogs, kLearnerDialogID,
                 {[&app](WindowHandle dlg) {
                    // The learner dialog is set up as the main dialog first, then given its own
                    // parts on top.
                    initMainDlg(app, dlg);
                    initLearnerDlg(app, dlg);
                  },
                  [&app](WindowHandle dlg, uint16_t item, uintptr_t* wParam) {
                    return doLearnerButtons(app, dlg, item, wParam);
                  },
                  [&app](WindowHandle dlg, uintptr_t* wParam) {
                    // As in the main dialog, Enter says the chosen name and keeps the dialog open.
                    doSearchDlgButtons(app, dlg, kSayButton, wParam);
                    return false;
                  },
                  [&app](WindowHandle dlg) { learnerDlgShown(app, dlg); }});
  registerDialog(app.dialogs, kOptionsDialogID,
                 {[&app](WindowHandle dlg) { initOptionsDlg(app, dlg); },
                  // Every command reaches the options dialog's checks, and none is consumed.
                  [&app](WindowHandle dlg, uint16_t item, uintptr_t* wParam) {
                    doOptionDlgButtons(app, dlg, item, wParam);
                    return 0;
                  },
                  [&app](WindowHandle, uintptr_t*) {
                    // Enter commits the working copies and returns true, the only Enter hook here
                    // that lets its dialog close.
                    commitOptions(app);
                    return true;
                  },
                  {}});
  registerDialog(app.dialogs, kPracticeDialogID,
                 {[&app](WindowHandle dlg) { initPracticeDlg(app, dlg); },
                  [&app](WindowHandle dlg, uint16_t item, uintptr_t* wParam) {
                    return doPracticeButtons(app, dlg, item, wParam);
                  },
                  // Enter moves on once a name is answered; only Close ends the drill.
                  [&app](WindowHandle dlg, uintptr_t*) { return practiceOk(app, dlg); },
                  [&app](WindowHandle dlg) { practiceDlgShown(app, dlg); }});
}

}  // namespace parlomat
