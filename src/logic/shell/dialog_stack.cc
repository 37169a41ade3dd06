/*
 * A single dialog procedure serves every modal dialog. GetNewDialog passes the dialog id as the
 * init parameter, and doDlgInit pushes that id onto gCurDlgID. After that, each command goes to
 * the handler of the id on top of the stack. When that handler returns 0, OK and Cancel are
 * handled in one place: Cancel pops the stack and ends the dialog, and OK does whatever that
 * dialog defines.
 */
#include "logic/shell/dialog_stack.h"

#include "logic/prefs/parlomat_prefs.h"
#include "logic/resources/dialog_templates.h"
#include "logic/speaking/main_dialog.h"
#include "logic/speaking/options_dialog.h"

namespace parlomat {

int32_t gCurDlgID[kMaxDialogDepth] = {};
int16_t gDlgStack = 0;
WindowHandle gHWnd = nullptr;

namespace {

// With nothing open this gives 0, which matches no dialog id, so commands fall to the default
// cases.
int32_t currentDialog() { return gDlgStack > 0 ? gCurDlgID[gDlgStack - 1] : 0; }

void popDialog() {
  if (gDlgStack > 0) --gDlgStack;
}

// The entry is popped before the dialog ends, so the stack holds only dialogs that are still open.
void popAndEnd(WindowHandle hDlg) {
  popDialog();
  platform().endDialog(hDlg, 0);
}

}  // namespace

WindowHandle GetNewDialog(int16_t id, void*, WindowHandle parent) {
  WindowHandle owner = parent == kInFrontOfAll ? gHWnd : parent;
  // `id` goes in as the init parameter, which doDlgInit receives as lParam and pushes. A result of
  // -1 becomes nullptr.
  intptr_t result = platform().runModalDialog(id, owner, mainDlgProc, id);
  return result == -1 ? nullptr : reinterpret_cast<WindowHandle>(result);
}

int mainDlgProc(WindowHandle hDlg, unsigned messg, uintptr_t wParam, intptr_t lParam) {
  if (messg == kMsgInitDialog) {
    doDlgInit(hDlg, lParam);
    return 1;
  }
  if (messg != kMsgCommand) return 0;
  // The low 16 bits of wParam are the item. The handler gets wParam by pointer and may rewrite it,
  // and the OK and Cancel tests below read it afterwards.
  int handled = doDlgButtons(hDlg, uint16_t(wParam & 0xFFFF), &wParam);
  if (handled == 0 && wParam == kIdOk) {
    doDlgOK(hDlg, &wParam);
    return 1;
  }
  if (handled == 0 && wParam == kIdCancel) {
    popAndEnd(hDlg);
    return 1;
  }
  return handled;
}

void doDlgInit(WindowHandle hDlg, intptr_t lParam) {
  // A deeper nesting than the stack holds is refused: the dialog ends at
  // once, before it could pop an entry that is not its own.
  if (gDlgStack >= kMaxDialogDepth) {
    platform().endDialog(hDlg, 0);
    return;
  }
  gCurDlgID[gDlgStack++] = int32_t(lParam);
  if (lParam == kOptionsDialogID) initOptionsDlg(hDlg);
  if (lParam == kMainDialogID) initMainDlg(hDlg);
}

int doDlgButtons(WindowHandle hDlg, uint16_t item, uintptr_t* wParam) {
  switch (currentDialog()) {
    case kOptionsDialogID:
      doOptionDlgButtons(hDlg, item, wParam);
      return 0;
    case kMainDialogID:
      return doSearchDlgButtons(hDlg, item, wParam);
    default:
      return 0;
  }
}

void doDlgOK(WindowHandle hDlg, uintptr_t* wParam) {
  switch (currentDialog()) {
    case kMainDialogID:
      // OK in the main dialog acts as the Say button, and the dialog stays open.
      doDlgButtons(hDlg, kSayButton, wParam);
      return;
    case kOptionsDialogID:
      // The working copies reach the preferences before the options dialog ends. Cancel ends it
      // without this step, so the edits are dropped.
      commitOptions();
      [[fallthrough]];
    default:
      popAndEnd(hDlg);
  }
}

}  // namespace parlomat
