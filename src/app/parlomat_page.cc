// The program in a browser page: the program logic on the web back-end,
// with the page's files.
#include <emscripten.h>

#include "logic/program/parlomat.h"
#include "web/web_file_system.h"
#include "web/web_platform.h"

namespace parlomat {
namespace {
// The program while it runs, for the page being left under it.
Parlomat* gProgram = nullptr;
}  // namespace
}  // namespace parlomat

// The page is being left or put away (a closed tab, a phone's switch to
// another app): the settings are kept as if the program had ended, as long
// as the main dialog is open.
extern "C" EMSCRIPTEN_KEEPALIVE void parlomatPageHidden() {
  using namespace parlomat;
  if (gProgram != nullptr && gProgram->mainDialogOpen()) gProgram->keepSettings();
}

int main() {
  using namespace parlomat;
  static WebPlatform web;
  static WebFileSystem files;
  static Parlomat program(web, files);
  gProgram = &program;
  program.runParlomat();
  gProgram = nullptr;
  // A page has no process to end: it says the program has ended and stays.
  web.programEnded();
}
