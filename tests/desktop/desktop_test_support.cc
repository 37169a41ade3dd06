/*
 * One QApplication for the whole process, made on first use and never freed. There is also a
 * dialog procedure that keeps the handle it is given at init and records each command. runDialog
 * runs a test body inside the dialog's own modal loop.
 */
#include "desktop_test_support.h"

#include <QTest>
#include <QTimer>

namespace parlomat {

std::vector<Command> gCommands;
std::function<void(WindowHandle, Command)> gOnCommand;

namespace {
WindowHandle gDialog = nullptr;
}

QApplication& testApplication() {
  static char name[] = "desktop_test";
  static char* argv[] = {name, nullptr};
  static int argc = 1;
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

int recordingProc(WindowHandle dlg, unsigned messg, uintptr_t wParam, intptr_t) {
  if (messg == kMsgInitDialog) {
    gDialog = dlg;
    return 1;
  }
  if (messg == kMsgCommand) {
    // The low 16 bits of wParam are the id and the high 16 bits are the code: 0x00030005 gives id
    // 5, code 3.
    const Command command{int(wParam & 0xFFFF), unsigned(wParam >> 16)};
    gCommands.push_back(command);
    if (gOnCommand) gOnCommand(dlg, command);
    return 1;
  }
  return 0;
}

intptr_t runDialog(DesktopPlatform& desktop, int16_t id,
                   const std::function<void(WindowHandle)>& inside) {
  testApplication();
  gDialog = nullptr;
  // A zero-delay timer fires only once runModalDialog's loop is running, after init has set
  // gDialog.
  QTimer::singleShot(0, [&desktop, &inside] {
    const WindowHandle dlg = gDialog;
    if (QWidget* window = DesktopPlatform::dialogWidget(dlg)) {
      (void)QTest::qWaitForWindowExposed(window);
    }
    inside(dlg);
    desktop.endDialog(dlg, 0);
  });
  return desktop.runModalDialog(id, nullptr, recordingProc, id);
}

void activate(WindowHandle dlg) {
  QWidget* window = DesktopPlatform::dialogWidget(dlg);
  window->activateWindow();
  QApplication::setActiveWindow(window);
  (void)QTest::qWaitForWindowActive(window);
}

}  // namespace parlomat
