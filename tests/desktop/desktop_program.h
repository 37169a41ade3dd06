// The whole program on the desktop back-end, in a library of its own
// (program_in_library.h), watched from its side (watched_platform.h), and
// driven from the event loop as a user would.
#pragma once

#include <functional>
#include <vector>

#include "desktop/desktop_platform.h"
#include "desktop_test_support.h"
#include "program_in_library.h"
#include "watched_platform.h"

namespace parlomat {

// Whether an open dialog is shown and exposed on the screen.
bool onScreen(WindowHandle dlg);

class DesktopProgram {
 public:
  explicit DesktopProgram(const std::vector<LibraryName>& names) : library(names) {}

  // Runs the program until it ends. `inside` is called from the main
  // dialog's loop once the dialog is on the screen; Exit is pressed after it.
  void run(const std::function<void(WindowHandle main)>& inside);
  // Calls `action` from the event loop once `ready` holds and no sound is
  // being waited for (so it may open dialogs); after 10 s without, the test
  // fails and the program is ended.
  void when(std::function<bool()> ready, std::function<void()> action);

  QApplication& app = testApplication();
  LibraryFolder library;
  DesktopPlatform desktop;
  WatchedPlatform watched{desktop, onScreen};
};

// The open dialog on top, when it is `templateId` and on the screen; else null.
WindowHandle shownDialog(int16_t templateId);

}  // namespace parlomat
