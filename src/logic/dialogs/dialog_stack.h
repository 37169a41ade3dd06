// Every dialog runs modally through GetNewDialog and shares one dialog
// procedure; a stack of open dialog ids tells it whose message it has, and a
// registry that the program fills tells it what each dialog does.
#pragma once

#include <cstdint>

#include "logic/base/status.h"
#include "platform/platform.h"

namespace parlomat {

inline constexpr int kMaxDialogDepth = 5;
inline constexpr int kMaxRegisteredDialogs = 4;

// What a dialog does with the messages the stack hands it.
struct DialogHandlers {
  // Sets the dialog up when it is created.
  void (*init)(WindowHandle dlg);
  // One command of control `item` (`wParam` the command word); nonzero when
  // it was consumed, so OK and Cancel are not applied after it.
  int (*command)(WindowHandle dlg, uint16_t item, uintptr_t* wParam);
  // OK (Enter): true when the dialog is to end, after the handler took its
  // values; false when OK means something else there.
  bool (*ok)(WindowHandle dlg, uintptr_t* wParam);
};

// Registers (or replaces) the handlers of dialog `id`. Status::TableFull
// when the registry has no room for another dialog.
Status registerDialog(int16_t id, const DialogHandlers& handlers);
// Forgets every registered dialog.
void clearDialogRegistry();

// The stack of open dialogs, one record: a fresh record is an empty stack.
struct DialogStackState {
  int32_t curDlgID[kMaxDialogDepth] = {};  // open dialogs, bottom first
  int16_t dlgStack = 0;                    // entries in use
};
extern DialogStackState gDialogStack;
inline int32_t (&gCurDlgID)[kMaxDialogDepth] = gDialogStack.curDlgID;
inline int16_t& gDlgStack = gDialogStack.dlgStack;
extern WindowHandle gHWnd;                  // the application window: none

// Runs dialog `id` modally, owned by `parent` (-1 cast to a handle: in front
// of all windows, no owner). Returns the dialog's end value, or 0 when it
// could not be created.
WindowHandle GetNewDialog(int16_t id, void* storage, WindowHandle parent);
// The same, for a caller that must know whether the dialog ran at all:
// Status::NotFound when it could not be created.
Status runNewDialog(int16_t id, WindowHandle parent);
inline WindowHandle const kInFrontOfAll = reinterpret_cast<WindowHandle>(intptr_t(-1));

int mainDlgProc(WindowHandle hDlg, unsigned messg, uintptr_t wParam, intptr_t lParam);
void doDlgInit(WindowHandle hDlg, intptr_t lParam);
int doDlgButtons(WindowHandle hDlg, uint16_t item, uintptr_t* wParam);
void doDlgOK(WindowHandle hDlg, uintptr_t* wParam);

}  // namespace parlomat
