/*
 * Gives standard error's terminal width, or 80 columns when the terminal does not report its size.
 */
#include <sys/ioctl.h>
#include <unistd.h>

#include "tool/terminal.h"

namespace parlomat {

size_t errorTerminalWidth() {
  if (isatty(STDERR_FILENO) != 1) return 0;
  winsize size{};
  if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return 80;
}

}  // namespace parlomat
