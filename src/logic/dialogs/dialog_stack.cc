/*
 * Dialogs run modally through one shared procedure. Each initialised dialog pushes its id onto
 * `stack`. The procedure looks up the registered handlers of the topmost id and calls them for
 * init, show, command and OK messages. OK and Cancel end the dialog and pop its id. Handlers must
 * be registered before the dialog runs, and pushes and pops must pair up so that the top id names
 * the dialog being served.
 */
#include "logic/dialogs/dialog_stack.h"

#include <string>

namespace parlomat {

namespace {

// This is a linear search over the first `registered` slots only. An id that is not registered
// gives null, and callers treat that as "nothing to do".
const DialogHandlers* handlersOf(const DialogStack& stack, int32_t id) {
  for (int i = 0; i < stack.registered; ++i)
    if (stack.registry[i].id == id) return &stack.registry[i].handlers;
  return nullptr;
}

int32_t currentDialog(const DialogStack& stack) {
  // An empty stack gives 0, which matches handlers only if a dialog 0 was registered.
  return stack.gDlgStack > 0 ? stack.gCurDlgID[stack.gDlgStack - 1] : 0;
}

void popDialog(DialogStack& stack) {
  // The stack is never pushed below zero, so a Cancel with the stack empty still just ends the
  // dialog.
  if (stack.gDlgStack > 0) --stack.gDlgStack;
}

void popAndEnd(Platform& platform, DialogStack& stack, WindowHandle hDlg) {
  popDialog(stack);
  platform.endDialog(hDlg, 0);
}

intptr_t runDialog(Platform& platform, DialogStack& stack, int16_t id, WindowHandle parent) {
  // kInFrontOfAll becomes gHWnd, which is null, so the dialog has no owner.
  WindowHandle owner = parent == kInFrontOfAll ? gHWnd : parent;
  // The lambda holds references to `platform` and `stack`. It is valid only while the modal run
  // lasts, which is all runModalDialog needs.
  auto proc = [&platform, &stack](WindowHandle hDlg, unsigned messg, uintptr_t wParam, intptr_t lParam) {
    return mainDlgProc(platform, stack, hDlg, messg, wParam, lParam);
  };
  // The trailing `id` is the value the stack expects to see as the init message's lParam.
  return platform.runModalDialog(id, owner, proc, id);
}

}  // namespace

Status registerDialog(DialogStack& stack, int16_t id, DialogHandlers handlers) {
  // A repeated id keeps its slot and only swaps the handlers, so re-registering never uses up
  // room.
  for (int i = 0; i < stack.registered; ++i) {
    if (stack.registry[i].id == id) {
      stack.registry[i].handlers = std::move(handlers);
      return Status::Ok;
    }
  }
  // Five distinct ids fill the table, and a sixth is refused.
  if (stack.registered == kMaxRegisteredDialogs)
    return Status(Status::TableFull, "no room to register dialog " + std::to_string(id));
  stack.registry[stack.registered++] = {id, std::move(handlers)};
  return Status::Ok;
}

WindowHandle GetNewDialog(Platform& platform, DialogStack& stack, int16_t id, WindowHandle parent) {
  intptr_t result = runDialog(platform, stack, id, parent);
  // A run that returns -1 is a failure and yields null. Any other end value comes back as a
  // handle.
  return result == -1 ? nullptr : reinterpret_cast<WindowHandle>(result);
}

Status runNewDialog(Platform& platform, DialogStack& stack, int16_t id, WindowHandle parent) {
  if (runDialog(platform, stack, id, parent) != -1) return Status::Ok;
  return Status(Status::NotFound, "dialog " + std::to_string(id) + " could not be opened");
}

int mainDlgProc(Platform& platform, DialogStack& stack, WindowHandle hDlg, unsigned messg,
                uintptr_t wParam, intptr_t lParam) {
  // Returning 1 for init and show marks them handled, and any other message that is not a command
  // gets 0.
  if (messg == kMsgInitDialog) {
    doDlgInit(platform, stack, hDlg, lParam);
    return 1;
  }
  if (messg == kMsgShowWindow) {
    // Only the showing counts; a system also tells of the hiding at the end.
    const DialogHandlers* handlers = handlersOf(stack, currentDialog(stack));
    if (wParam != 0 && handlers != nullptr && handlers->shown) handlers->shown(hDlg);
    return 1;
  }
  if (messg != kMsgCommand) return 0;
  // The item is the low word of wParam, but wParam is passed by address and may be rewritten by
  // the handler. The OK and Cancel tests that follow use the whole, possibly changed word. OK with
  // a notification code in the high word therefore matches neither.
  int handled = doDlgButtons(stack, hDlg, uint16_t(wParam & 0xFFFF), &wParam);
  if (handled == 0 && wParam == kIdOk) {
    doDlgOK(platform, stack, hDlg, &wParam);
    return 1;
  }
  // Cancel ends the dialog without asking any handler.
  if (handled == 0 && wParam == kIdCancel) {
    popAndEnd(platform, stack, hDlg);
    return 1;
  }
  return handled;
}

void doDlgInit(Platform& platform, DialogStack& stack, WindowHandle hDlg, intptr_t lParam) {
  // A deeper nesting than the stack holds is refused: the dialog ends at
  // once, before it could pop an entry that is not its own.
  if (stack.gDlgStack >= kMaxDialogDepth) {
    platform.endDialog(hDlg, 0);
    return;
  }
  // The id is pushed before init runs, so currentDialog already names this dialog inside its own
  // handlers.
  stack.gCurDlgID[stack.gDlgStack++] = int32_t(lParam);
  if (const DialogHandlers* handlers = handlersOf(stack, int32_t(lParam)); handlers && handlers->init)
    handlers->init(hDlg);
}

int doDlgButtons(DialogStack& stack, WindowHandle hDlg, uint16_t item, uintptr_t* wParam) {
  const DialogHandlers* handlers = handlersOf(stack, currentDialog(stack));
  // A missing handler returns 0, which lets the default OK and Cancel handling apply.
  if (handlers == nullptr || !handlers->command) return 0;
  return handlers->command(hDlg, item, wParam);
}

void doDlgOK(Platform& platform, DialogStack& stack, WindowHandle hDlg, uintptr_t* wParam) {
  const DialogHandlers* handlers = handlersOf(stack, currentDialog(stack));
  // An ok handler that returns false keeps the dialog open and its id on the stack. With no ok
  // handler the dialog simply ends.
  if (handlers != nullptr && handlers->ok && !handlers->ok(hDlg, wParam)) return;
  popAndEnd(platform, stack, hDlg);
}

}  // namespace parlomat
