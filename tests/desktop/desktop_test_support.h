// Shared pieces of the desktop back-end's unit tests: one QApplication for
// the process, and a dialog procedure that records the commands it hears.
#pragma once

#include <QApplication>
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

#include "desktop/desktop_platform.h"
#include "logic/resources/dialog_templates.h"

class QWidget;

namespace parlomat {


QApplication& testApplication();

struct Command {
  int id;
  unsigned code;
  bool operator==(const Command&) const = default;
};

// Everything the recording procedure heard since the last clear.
extern std::vector<Command> gCommands;
// Called for each command after it has been recorded, when set.
extern std::function<void(WindowHandle, Command)> gOnCommand;
int recordingProc(WindowHandle dlg, unsigned messg, uintptr_t wParam, intptr_t lParam);

// Runs dialog `id` on `desktop` with the recording procedure. `inside` runs
// in the dialog's own loop, after it has been shown; the dialog is ended
// with 0 afterwards unless `inside` ended it. Returns the dialog's result.
intptr_t runDialog(DesktopPlatform& desktop, int16_t id,
                   const std::function<void(WindowHandle)>& inside);

template <typename T>
T* controlOf(WindowHandle dlg, int item) {
  return dynamic_cast<T*>(DesktopPlatform::controlWidget(dlg, item));
}
// Makes the dialog the active window so that focus changes are reported.
void activate(WindowHandle dlg);

// A test with the application, a back-end, and the command record cleared.
class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gCommands.clear();
    gOnCommand = nullptr;
  }
  void TearDown() override { gOnCommand = nullptr; }
  QApplication& app = testApplication();
  DesktopPlatform desktop;
};

}  // namespace parlomat
