// The desktop program: the program logic on Qt windows and SDL sound.
#include <QApplication>
#include <fontconfig/fontconfig.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <future>

#include "desktop/desktop_platform.h"
#include "desktop/end_requests.h"
#include "logic/files/file_system.h"
#include "logic/program/parlomat.h"
#include "logic/resources/string_table.h"

namespace parlomat {
namespace {
// Set while the program runs, for the process's end outside it.
Parlomat* gProgram = nullptr;

// When the display goes away under the program (the session ending), Qt
// ends the process at once, past the program's own end: keep the settings
// all the same, as long as the main dialog was open.
void keepSettingsAtUnexpectedEnd() {
  if (gProgram != nullptr && gProgram->mainDialogOpen()) gProgram->keepSettings();
}

// The work done beside Qt's start yields the processor to it: on a machine
// with two cores the main thread would otherwise wait for one behind it and
// the display server. Not when the work runs on the main thread itself (no
// thread could be made).
void yieldToTheMainThread() {
  if (gettid() != getpid()) setpriority(PRIO_PROCESS, id_t(gettid()), 10);
}
}  // namespace
}  // namespace parlomat

int main(int, char**) {
  using namespace parlomat;
  // The system's font configuration is read on a thread of its own too; Qt
  // would read it on this one while the first dialog is built. Fontconfig
  // keeps it for the whole process, and Qt finds it there.
  std::future<FcBool> fonts = std::async(std::launch::async | std::launch::deferred, [] {
    yieldToTheMainThread();
    return FcInit();
  });
  // The library is read on a thread of its own while Qt starts: a large
  // folder, with a look at each recording's size, and its names file take
  // about as long.
  Catalogue scanned;
  LibraryNames names;
  std::future<Status> scan = std::async(std::launch::async | std::launch::deferred, [&scanned, &names] {
    yieldToTheMainThread();
    return readLibrary(systemFileSystem(), scanned, names);
  });
  // The program takes no arguments, and Qt is given none of them either.
  static char programName[] = "parlomat";
  static char* fakeArgv[] = {programName, nullptr};
  static int fakeArgc = 1;
  QApplication app(fakeArgc, fakeArgv);
  QApplication::setApplicationName("Zeror Parlomat");
  QApplication::setApplicationVersion(kParlomatVersion);
  DesktopPlatform desktop;
  // Ended from outside, the program still ends as Exit ends it.
  desktop::watchEndRequests([&desktop] { desktop.endProgram(); });
  int status = 1;
  {
    Parlomat program(desktop, systemFileSystem());
    gProgram = &program;
    std::atexit(keepSettingsAtUnexpectedEnd);
    status = program.runParlomatWith([&](Catalogue& catalogue, LibraryNames& libraryNames) {
      Status found = scan.get();
      catalogue = std::move(scanned);
      libraryNames = std::move(names);
      return found;
    });
    gProgram = nullptr;
  }
  // Silence the audio device before the process goes.
  desktop.closeAudio();
  // Done long since: waited for so that no thread outlives the program.
  fonts.wait();
  std::exit(status);
}
