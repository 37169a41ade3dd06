// The Windows program: the program logic on the system's own dialogs.
#include <windows.h>

#include "logic/program/parlomat_main.h"
#include "logic/base/parlomat_exit.h"
#include "win32/win32_platform.h"

namespace parlomat {
namespace {
Win32Platform* gWin32 = nullptr;

// Every end of the process comes here first: no sound goes on playing from
// memory that is about to go.
void beforeExit(int) {
  if (gWin32 != nullptr) gWin32->stopSound();
}
}  // namespace
}  // namespace parlomat

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  using namespace parlomat;
  static Win32Platform win32(instance);
  gWin32 = &win32;
  installPlatform(&win32);
  setParlomatExitHook(beforeExit);
  parlomatExit(runParlomat());
}
