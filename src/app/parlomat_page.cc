// The program in a browser page: the program logic on the web back-end.
#include <emscripten.h>

#include "logic/prefs/parlomat_prefs.h"
#include "logic/shell/dialog_stack.h"
#include "logic/speaking/parlomat_main.h"
#include "logic/toolbox/parlomat_exit.h"
#include "platform/platform.h"
#include "web/web_platform.h"

namespace parlomat {
namespace {
WebPlatform* gWeb = nullptr;

// A page has no process to end: it says the program has ended and stays.
void endInPage(int) { gWeb->programEnded(); }
}  // namespace
}  // namespace parlomat

// The page is being left or put away (a closed tab, a phone's switch to
// another app): the settings are kept as if the program had ended, as long
// as the main dialog is open.
extern "C" EMSCRIPTEN_KEEPALIVE void parlomatPageHidden() {
  if (parlomat::gDlgStack > 0) parlomat::writeUserPrefs();
}

int main() {
  using namespace parlomat;
  static WebPlatform web;
  gWeb = &web;
  installPlatform(&web);
  setParlomatExitHook(endInPage);
  parlomatExit(runParlomat());
}
