// The desktop program: the program logic on Qt windows and SDL sound.
#include <QApplication>

#include "desktop/desktop_platform.h"
#include "desktop/end_requests.h"
#include "logic/shell/parlomat_exit.h"
#include "logic/resources/string_table.h"
#include "logic/shell/parlomat_main.h"

namespace {
DesktopPlatform* gDesktop = nullptr;

// Every end of the process comes here first: silence the audio device
// before the process goes.
void beforeExit(int) {
  if (gDesktop != nullptr) gDesktop->closeAudio();
}
}  // namespace

int main(int, char**) {
  // The program takes no arguments, and Qt is given none of them either.
  static char programName[] = "parlomat";
  static char* fakeArgv[] = {programName, nullptr};
  static int fakeArgc = 1;
  QApplication app(fakeArgc, fakeArgv);
  QApplication::setApplicationName("Zeror Parlomat");
  QApplication::setApplicationVersion(kParlomatVersion);
  DesktopPlatform desktop;
  gDesktop = &desktop;
  installPlatform(&desktop);
  // Ended from outside, the program still ends as Exit ends it.
  desktop::watchEndRequests([&desktop] { desktop.endProgram(); });
  setParlomatExitHook(beforeExit);
  parlomatExit(runParlomat());
}
