/*
 * Runs a body once inside a headless modal dialog, from the dialog's first input poll, and closes
 * the dialog through Cancel.
 */
#include "dialog_fixture.h"

namespace parlomat {

void withDialog(HeadlessPlatform& platform, int16_t templateId,
                const std::function<void(WindowHandle)>& body, int* commands) {
  bool ran = false;
  // Runs the body on the first poll only, then reports no more input.
  platform.setInputSource([&] {
    if (ran) return false;
    ran = true;
    body(platform.handleOf(*platform.topDialog()));
    return true;
  });
  // Cancel ends the dialog; every other command is counted.
  auto proc = [&platform, commands](WindowHandle hDlg, unsigned messg, uintptr_t wParam, intptr_t) {
    if (messg != kMsgCommand) return 0;
    if (wParam == kIdCancel) {
      platform.endDialog(hDlg, 0);
      return 1;
    }
    if (commands != nullptr) ++*commands;
    return 1;
  };
  platform.runModalDialog(templateId, nullptr, proc, 0);
  platform.setInputSource(nullptr);
}

}  // namespace parlomat
