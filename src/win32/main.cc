// The Windows program: the program logic on the system's own dialogs.
#include <windows.h>

#include <cstdlib>

#include "logic/files/file_system.h"
#include "logic/program/parlomat.h"
#include "win32/win32_platform.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  using namespace parlomat;
  Win32Platform win32(instance);
  int status = 1;
  {
    Parlomat program(win32, systemFileSystem());
    status = program.runParlomat();
  }
  // No sound goes on playing from memory that is about to go.
  win32.stopSound();
  std::exit(status);
}
