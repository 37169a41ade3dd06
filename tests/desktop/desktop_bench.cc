// Benchmark of the desktop program with 3,325 recordings (not a test: it
// prints figures). Needs an X server (run it with with_xvfb.sh).
//  1. Start-up: from starting the process to the main dialog's window being
//     mapped, against a bare Qt program that maps an empty dialog.
//  2. A filter change: the full rebuild of the name list until it is painted.
//   desktop_bench [RUNS]       (the helpers are looked for beside it)
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "desktop/desktop_platform.h"
#include "logic/speaking/parlomat_main.h"

namespace fs = std::filesystem;

namespace parlomat {
namespace {

double nowMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

bool run(const std::vector<std::string>& command) {
  const pid_t child = fork();
  if (child == 0) {
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Milliseconds from starting `program` in `folder` to a window of it being
// mapped, or a negative number.
double startToMapped(xcb_connection_t* x, const std::string& program, const fs::path& folder) {
  const double start = nowMs();
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  double mapped = -1;
  while (mapped < 0 && nowMs() - start < 10000) {
    pollfd watch{xcb_get_file_descriptor(x), POLLIN, 0};
    poll(&watch, 1, 100);
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY && mapped < 0) mapped = nowMs() - start;
      free(event);
    }
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  return mapped;
}

// Times every filter change while the program's main dialog is up, then
// closes it.
std::vector<double> gFilterMs;
double gFullRebuildMs = 0;
void measureFilters() {
  QWidget* dialog = QApplication::activeModalWidget();
  auto* filter = dialog != nullptr ? dialog->findChild<QComboBox*>() : nullptr;
  if (filter == nullptr || !dialog->isVisible()) {
    QTimer::singleShot(20, measureFilters);
    return;
  }
  for (int round = 0; round < 5; ++round) {
    for (int entry = 1; entry <= filter->count(); ++entry) {
      const int index = entry % filter->count();  // ends on "All Features"
      QElapsedTimer clock;
      clock.start();
      filter->setCurrentIndex(index);
      QCoreApplication::processEvents();
      dialog->repaint();
      const double ms = clock.nsecsElapsed() / 1e6;
      gFilterMs.push_back(ms);
      if (index == 0) gFullRebuildMs = std::max(gFullRebuildMs, ms);
    }
  }
  dialog->close();
}

}  // namespace
}  // namespace parlomat

int main(int argc, char** argv) {
  using namespace parlomat;
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
  const fs::path here = fs::canonical("/proc/self/exe").parent_path();
  const fs::path folder = fs::temp_directory_path() / ("parlomat-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  if (!run({(here / "make_recordings").string(), folder.string(), "--seconds", "0.05", "--count",
            "3325", "Welcome"})) {
    fprintf(stderr, "desktop_bench: cannot make the recordings\n");
    return 1;
  }

  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    fprintf(stderr, "desktop_bench: no X server (DISPLAY)\n");
    return 1;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x);

  std::vector<double> bare, program;
  const std::string barePath = (here / "bare_dialog").string();
  const std::string programPath = (here / "parlomat").string();
  startToMapped(x, barePath, folder);  // warm the caches
  startToMapped(x, programPath, folder);
  for (int i = 0; i < runs; ++i) {
    bare.push_back(startToMapped(x, barePath, folder));
    program.push_back(startToMapped(x, programPath, folder));
  }

  // The filter changes, in this process, on the real program logic. The
  // connection above stays open until Qt has its own: an X server whose last
  // client leaves resets, and would refuse Qt meanwhile.
  static char name[] = "parlomat";
  static char* fakeArgv[] = {name, nullptr};
  static int fakeArgc = 1;
  QApplication app(fakeArgc, fakeArgv);
  xcb_disconnect(x);
  DesktopPlatform desktop;
  installPlatform(&desktop);
  fs::current_path(folder);
  setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  QTimer::singleShot(0, measureFilters);
  runParlomat();
  installPlatform(nullptr);
  fs::current_path(here);
  fs::remove_all(folder);

  const double bareMs = median(bare), programMs = median(program);
  printf("start-up to main dialog mapped, median of %d: parlomat %.1f ms, bare Qt dialog %.1f ms, "
         "ratio %.2f (target <= 1.3)\n",
         runs, programMs, bareMs, bareMs > 0 ? programMs / bareMs : 0.0);
  printf("filter change until painted: median %.2f ms, slowest full rebuild (3,325 names) %.2f ms "
         "(target <= 5 ms), %zu changes\n",
         median(gFilterMs), gFullRebuildMs, gFilterMs.size());
  return 0;
}
