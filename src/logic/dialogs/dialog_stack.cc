#include "logic/dialogs/dialog_stack.h"

namespace parlomat {

DialogStackState gDialogStack;
WindowHandle gHWnd = nullptr;

namespace {

struct RegisteredDialog {
  int16_t id;
  DialogHandlers handlers;
};
RegisteredDialog gRegistry[kMaxRegisteredDialogs];
int gRegistered = 0;

const DialogHandlers* handlersOf(int32_t id) {
  for (int i = 0; i < gRegistered; ++i)
    if (gRegistry[i].id == id) return &gRegistry[i].handlers;
  return nullptr;
}

int32_t currentDialog() { return gDlgStack > 0 ? gCurDlgID[gDlgStack - 1] : 0; }

void popDialog() {
  if (gDlgStack > 0) --gDlgStack;
}

void popAndEnd(WindowHandle hDlg) {
  popDialog();
  platform().endDialog(hDlg, 0);
}

}  // namespace

Status registerDialog(int16_t id, const DialogHandlers& handlers) {
  for (int i = 0; i < gRegistered; ++i) {
    if (gRegistry[i].id == id) {
      gRegistry[i].handlers = handlers;
      return Status::Ok;
    }
  }
  if (gRegistered == kMaxRegisteredDialogs) return Status::TableFull;
  gRegistry[gRegistered++] = {id, handlers};
  return Status::Ok;
}

void clearDialogRegistry() { gRegistered = 0; }

namespace {

intptr_t runDialog(int16_t id, WindowHandle parent) {
  WindowHandle owner = parent == kInFrontOfAll ? gHWnd : parent;
  return platform().runModalDialog(id, owner, mainDlgProc, id);
}

}  // namespace

WindowHandle GetNewDialog(int16_t id, void*, WindowHandle parent) {
  intptr_t result = runDialog(id, parent);
  return result == -1 ? nullptr : reinterpret_cast<WindowHandle>(result);
}

Status runNewDialog(int16_t id, WindowHandle parent) {
  return runDialog(id, parent) == -1 ? Status::NotFound : Status::Ok;
}

int mainDlgProc(WindowHandle hDlg, unsigned messg, uintptr_t wParam, intptr_t lParam) {
  if (messg == kMsgInitDialog) {
    doDlgInit(hDlg, lParam);
    return 1;
  }
  if (messg != kMsgCommand) return 0;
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
  if (const DialogHandlers* handlers = handlersOf(int32_t(lParam)); handlers && handlers->init)
    handlers->init(hDlg);
}

int doDlgButtons(WindowHandle hDlg, uint16_t item, uintptr_t* wParam) {
  const DialogHandlers* handlers = handlersOf(currentDialog());
  if (handlers == nullptr || handlers->command == nullptr) return 0;
  return handlers->command(hDlg, item, wParam);
}

void doDlgOK(WindowHandle hDlg, uintptr_t* wParam) {
  const DialogHandlers* handlers = handlersOf(currentDialog());
  if (handlers != nullptr && handlers->ok != nullptr && !handlers->ok(hDlg, wParam)) return;
  popAndEnd(hDlg);
}

}  // namespace parlomat
