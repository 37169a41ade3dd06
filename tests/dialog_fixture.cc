#include "dialog_fixture.h"

#include "installed_platform.h"

namespace parlomat {

namespace {
int* gCommandCount = nullptr;
HeadlessPlatform* gPlatform = nullptr;

int testDialogProc(WindowHandle hDlg, unsigned messg, uintptr_t wParam, intptr_t) {
  if (messg != kMsgCommand) return 0;
  if (wParam == kIdCancel) {
    gPlatform->endDialog(hDlg, 0);
    return 1;
  }
  if (gCommandCount != nullptr) ++*gCommandCount;
  return 1;
}
}  // namespace

void withDialog(HeadlessPlatform& platform, int16_t templateId,
                const std::function<void(WindowHandle)>& body, int* commands) {
  InstalledPlatform installed(platform);
  gPlatform = &platform;
  gCommandCount = commands;
  bool ran = false;
  platform.setInputSource([&] {
    if (ran) return false;
    ran = true;
    body(platform.handleOf(*platform.topDialog()));
    return true;
  });
  platform.runModalDialog(templateId, nullptr, testDialogProc, 0);
  platform.setInputSource(nullptr);
  gCommandCount = nullptr;
}

}  // namespace parlomat
