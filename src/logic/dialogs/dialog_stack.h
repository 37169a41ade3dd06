// Every dialog runs modally through GetNewDialog and shares one dialog
// procedure; a stack of open dialog ids tells it whose message it has, and a
// registry that the program fills tells it what each dialog does.
#pragma once

#include <cstdint>
#include <functional>

#include "logic/base/status.h"
#include "platform/platform.h"

namespace parlomat {

inline constexpr int kMaxDialogDepth = 5;
inline constexpr int kMaxRegisteredDialogs = 5;

// What a dialog does with the messages the stack hands it.
struct DialogHandlers {
  // Sets the dialog up when it is created.
  std::function<void(WindowHandle dlg)> init;
  // One command of control `item` (`wParam` the command word); nonzero when
  // it was consumed, so OK and Cancel are not applied after it.
  std::function<int(WindowHandle dlg, uint16_t item, uintptr_t* wParam)> command;
  // OK (Enter): true when the dialog is to end, after the handler took its
  // values; false when OK means something else there.
  std::function<bool(WindowHandle dlg, uintptr_t* wParam)> ok;
  // The dialog has appeared on screen; may be left empty.
  std::function<void(WindowHandle dlg)> shown;
};

struct RegisteredDialog {
  int16_t id = 0;
  DialogHandlers handlers;
};

// The open dialogs and what each registered dialog does: a fresh record is
// an empty stack and an empty registry.
struct DialogStack {
  int32_t gCurDlgID[kMaxDialogDepth] = {};  // open dialogs, bottom first
  int16_t gDlgStack = 0;                    // entries in use
  RegisteredDialog registry[kMaxRegisteredDialogs];
  int registered = 0;
};

// The application window: the program makes none.
inline constexpr WindowHandle gHWnd = nullptr;
// As a parent: in front of all windows, with no owner.
inline WindowHandle const kInFrontOfAll = reinterpret_cast<WindowHandle>(intptr_t(-1));

// Registers (or replaces) the handlers of dialog `id`. Status::TableFull
// when the registry has no room for another dialog.
Status registerDialog(DialogStack& stack, int16_t id, DialogHandlers handlers);

// Runs dialog `id` modally, owned by `parent` (kInFrontOfAll: no owner).
// Returns the dialog's end value, or 0 when it could not be created.
WindowHandle GetNewDialog(Platform& platform, DialogStack& stack, int16_t id, WindowHandle parent);
// The same, for a caller that must know whether the dialog ran at all:
// Status::NotFound when it could not be created.
Status runNewDialog(Platform& platform, DialogStack& stack, int16_t id, WindowHandle parent);

int mainDlgProc(Platform& platform, DialogStack& stack, WindowHandle hDlg, unsigned messg,
                uintptr_t wParam, intptr_t lParam);
void doDlgInit(Platform& platform, DialogStack& stack, WindowHandle hDlg, intptr_t lParam);
int doDlgButtons(DialogStack& stack, WindowHandle hDlg, uint16_t item, uintptr_t* wParam);
void doDlgOK(Platform& platform, DialogStack& stack, WindowHandle hDlg, uintptr_t* wParam);

}  // namespace parlomat
