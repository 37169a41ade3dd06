// A console takes the bar's cursor controls once asked to.
#include <windows.h>

#include "tool/terminal.h"

namespace parlomat {

size_t errorTerminalWidth() {
  HANDLE console = GetStdHandle(STD_ERROR_HANDLE);
  DWORD mode = 0;
  if (!GetConsoleMode(console, &mode)) return 0;
  if (!SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING)) return 0;
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(console, &info)) return 80;
  return size_t(info.srWindow.Right - info.srWindow.Left + 1);
}

}  // namespace parlomat
