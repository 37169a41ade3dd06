// The desktop program: the program logic on Qt windows and SDL sound.
#include <QApplication>

#include "desktop/desktop_platform.h"
#include "logic/toolbox/parlomat_exit.h"
#include "logic/resources/string_table.h"
#include "logic/speaking/parlomat_main.h"

namespace parlomat {
namespace {
DesktopPlatform* gDesktop = nullptr;

// Every end of the process comes here first: silence the audio device
// before the process goes.
void beforeExit(int) {
  if (gDesktop != nullptr) gDesktop->closeAudio();
}
}  // namespace
}  // namespace parlomat

int main(int, char**) {
  using namespace parlomat;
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
  setParlomatExitHook(beforeExit);
  parlomatExit(runParlomat());
}
