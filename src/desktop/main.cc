// The desktop program: the program logic on Qt windows and SDL sound.
#include <QApplication>
#include <cstdlib>
#include <future>

#include "desktop/desktop_platform.h"
#include "desktop/end_requests.h"
#include "desktop/sdl_library.h"
#include "desktop/sound_player.h"
#include "logic/catalogue/audio_folder.h"
#include "logic/base/parlomat_exit.h"
#include "logic/resources/string_table.h"
#include "logic/settings/user_prefs.h"
#include "logic/dialogs/dialog_stack.h"
#include "logic/program/parlomat_main.h"

namespace parlomat {
namespace {
DesktopPlatform* gDesktop = nullptr;
bool gEndedThroughProgram = false;
// The recordings are catalogued on a thread of their own while Qt starts:
// a large folder, with a look at each recording's size, takes about as long.
std::future<Status> gCatalogue;

// Every end of the process comes here first: silence the audio device
// before the process goes.
void beforeExit(int) {
  gEndedThroughProgram = true;
  if (gDesktop != nullptr) gDesktop->closeAudio();
}

// When the display goes away under the program (the session ending), Qt
// ends the process at once, past the program's own end: keep the settings
// all the same, as long as the main dialog was open.
void keepSettingsAtUnexpectedEnd() {
  if (!gEndedThroughProgram && gDlgStack > 0) writeUserPrefs();
}
}  // namespace
}  // namespace parlomat

int main(int, char**) {
  using namespace parlomat;
  gCatalogue = std::async(std::launch::async | std::launch::deferred, readAudioFolder);
  // The program takes no arguments, and Qt is given none of them either.
  static char programName[] = "parlomat";
  static char* fakeArgv[] = {programName, nullptr};
  static int fakeArgc = 1;
  QApplication app(fakeArgc, fakeArgv);
  // Loads, and starts the audio, while the dialog is built; the first sound
  // waits for it if it must.
  desktop::startLoadingSdl(SoundPlayer::startAudio);
  QApplication::setApplicationName("Zeror Parlomat");
  QApplication::setApplicationVersion(kParlomatVersion);
  DesktopPlatform desktop;
  gDesktop = &desktop;
  installPlatform(&desktop);
  // Ended from outside, the program still ends as Exit ends it.
  desktop::watchEndRequests([&desktop] { desktop.endProgram(); });
  setParlomatExitHook(beforeExit);
  std::atexit(keepSettingsAtUnexpectedEnd);
  parlomatExit(runParlomatWith([] { return gCatalogue.get(); }));
}
