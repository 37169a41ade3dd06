// Benchmark of the desktop program with 3,325 recordings (not a test: it
// prints figures). Needs an X server (run it with with_xvfb.sh).
//  1. Start-up: from starting the process to the main dialog's window being
//     mapped, against the floor (floor_dialog: the same dialog in plain Qt,
//     list filled, nothing else) and, as before, a bare empty Qt dialog;
//     runs alternate. Resident memory of the program and the floor once up.
//  2. A filter change: the full rebuild of the name list until it is painted.
//  3. Say to sound: from the Say button's press entering Qt to the first
//     sample of a 5-second recording leaving SDL's audio callback, on SDL's
//     disk driver writing into a pipe read at once. The driver is given no
//     pause of its own between buffers, so the figure holds no device
//     buffering (its thread spins while this part runs).
//   desktop_bench [RUNS]       (the helpers are looked for beside it)
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop/desktop_platform.h"
#include "logic/settings/user_prefs.h"
#include "logic/files/file_system.h"
#include "logic/program/parlomat.h"

namespace fs = std::filesystem;

namespace parlomat {
namespace {

constexpr char kLongName[] = "Feature 0001";  // given a 5-second recording
constexpr int kSayRuns = 9;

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

// Resident memory of a process in MB, or a negative number.
double residentMb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return atof(line.c_str() + 6) / 1024.0;
  }
  return -1;
}

struct Start {
  double mappedMs = -1;  // process start to a window mapped
  double residentMb = -1;  // once settled after that
};

// Starts `program` in `folder` and waits for a window of it to be mapped.
Start startToMapped(xcb_connection_t* x, const std::string& program, const fs::path& folder) {
  const double start = nowMs();
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  Start result;
  while (result.mappedMs < 0 && nowMs() - start < 10000) {
    pollfd watch{xcb_get_file_descriptor(x), POLLIN, 0};
    poll(&watch, 1, 100);
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY && result.mappedMs < 0)
        result.mappedMs = nowMs() - start;
      free(event);
    }
  }
  // Painted and idle by then; the welcome recording has been opened.
  usleep(400 * 1000);
  result.residentMb = residentMb(child);
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  return result;
}

struct Series {
  std::vector<double> ms, mb;
  void add(const Start& s) {
    ms.push_back(s.mappedMs);
    mb.push_back(s.residentMb);
  }
};

// --- In this process, on the real program logic ---

DesktopPlatform* gDesktop = nullptr;
std::vector<double> gFilterMs;
double gFullRebuildMs = 0;
std::vector<double> gSayMs;

// The sound device's output, read as it comes: when the first sample that
// is not silence arrives after `armedAt`.
struct SoundTap {
  std::string pipe;
  std::thread reader;
  std::atomic<bool> armed{false};
  std::atomic<double> heardAt{-1};

  void read() {
    const int fd = open(pipe.c_str(), O_RDONLY);
    if (fd < 0) return;
    int16_t samples[2048];
    for (;;) {
      const ssize_t got = ::read(fd, samples, sizeof samples);
      if (got <= 0) break;
      if (!armed.load() || heardAt.load() >= 0) continue;
      const int16_t* first = samples;
      if (std::any_of(first, first + got / 2, [](int16_t s) { return s != 0; })) heardAt = nowMs();
    }
    close(fd);
  }
};
SoundTap gTap;

QWidget* mainDialog() {
  QWidget* dialog = QApplication::activeModalWidget();
  return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
}

QPushButton* button(QWidget* dialog, const QString& text) {
  for (QPushButton* b : dialog->findChildren<QPushButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

// Presses Say and waits, sound playing, until its first sample is out; the
// sound is then stopped, which ends the say.
double sayOnce(QWidget* dialog) {
  QPushButton* say = button(dialog, "Say");
  gTap.heardAt = -1;
  gTap.armed = true;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [] {
    if (gTap.heardAt.load() >= 0) gDesktop->stopSound();
  });
  watch.start(1);
  const double pressed = nowMs();
  QTest::mousePress(say, Qt::LeftButton);
  QTest::mouseRelease(say, Qt::LeftButton);  // the say runs to the stop in here
  gTap.armed = false;
  return gTap.heardAt.load() >= 0 ? gTap.heardAt.load() - pressed : -1;
}

void measureSay(int runsLeft) {
  QWidget* dialog = mainDialog();
  if (runsLeft < 0 || dialog == nullptr) {
    if (dialog != nullptr) dialog->close();
    return;
  }
  const double ms = sayOnce(dialog);
  if (runsLeft < kSayRuns && ms >= 0) gSayMs.push_back(ms);  // the first opens the device
  QTimer::singleShot(150, [runsLeft] { measureSay(runsLeft - 1); });
}

// SDL's disk driver into a pipe, no pause between buffers; the long
// recording chosen, said once per press.
void prepareSay() {
  QWidget* dialog = mainDialog();
  gDesktop->closeAudio();
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", gTap.pipe.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  gTap.reader = std::thread([] { gTap.read(); });
  auto* list = dialog->findChild<QListView*>();
  const QModelIndexList found =
      list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, QString(kLongName), 1,
                           Qt::MatchExactly);
  if (found.isEmpty()) {
    fprintf(stderr, "desktop_bench: %s is not listed\n", kLongName);
    dialog->close();
    return;
  }
  list->setCurrentIndex(found.first());
  QTimer::singleShot(100, [] { measureSay(kSayRuns); });
}

// Times every filter change while the program's main dialog is up.
void measureFilters() {
  QWidget* dialog = mainDialog();
  auto* filter = dialog != nullptr ? dialog->findChild<QComboBox*>() : nullptr;
  if (filter == nullptr) {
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
  prepareSay();
}

}  // namespace
}  // namespace parlomat

int main(int argc, char** argv) {
  using namespace parlomat;
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
  const fs::path here = fs::canonical("/proc/self/exe").parent_path();
  const fs::path folder = fs::temp_directory_path() / ("parlomat-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string maker = (here / "make_recordings").string();
  if (!run({maker, folder.string(), "--seconds", "0.05", "--count", "3325", "Welcome"}) ||
      !run({maker, folder.string(), "--seconds", "5", kLongName})) {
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

  const std::string programPath = (here / "parlomat").string();
  const std::string floorPath = (here / "floor_dialog").string();
  const std::string barePath = (here / "bare_dialog").string();
  for (const std::string& p : {programPath, floorPath, barePath}) startToMapped(x, p, folder);
  Series program, floor, bare;
  for (int i = 0; i < runs; ++i) {
    program.add(startToMapped(x, programPath, folder));
    floor.add(startToMapped(x, floorPath, folder));
    bare.add(startToMapped(x, barePath, folder));
  }

  // The connection above stays open until Qt has its own: an X server whose
  // last client leaves resets, and would refuse Qt meanwhile.
  static char name[] = "parlomat";
  static char* fakeArgv[] = {name, nullptr};
  static int fakeArgc = 1;
  QApplication app(fakeArgc, fakeArgv);
  xcb_disconnect(x);
  DesktopPlatform desktop;
  gDesktop = &desktop;
  fs::current_path(folder);
  setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  gTap.pipe = (folder / "sound.pipe").string();
  mkfifo(gTap.pipe.c_str(), 0600);
  QTimer::singleShot(0, measureFilters);
  {
    // Each press says the name once.
    UserPrefs once{1, 21, 0, 1, 0, 1, 2.0f, 12};
    writeUserPrefs(systemFileSystem(), once);
    Parlomat program(desktop, systemFileSystem());
    program.runParlomat();
  }
  desktop.closeAudio();  // the pipe's writer goes, and the reader ends
  if (gTap.reader.joinable()) gTap.reader.join();
  fs::current_path(here);
  fs::remove_all(folder);

  const double programMs = median(program.ms), floorMs = median(floor.ms);
  const double programMb = median(program.mb), floorMb = median(floor.mb);
  const char* bus = getenv("DBUS_SESSION_BUS_ADDRESS");
  printf("Start-up to the main dialog mapped, 3,325 recordings, median of %d alternating runs\n"
         "(%s)\n",
         runs, bus != nullptr && bus[0] != 0
                   ? "both under one session bus, as on a desktop"
                   : "no session bus: each start launches a bus daemon of its own, as on no desktop");
  printf("%-44s %10s %14s\n", "", "ms", "resident MB");
  printf("%-44s %10.1f %14.1f\n", "parlomat", programMs, programMb);
  printf("%-44s %10.1f %14.1f\n", "floor: the same dialog in plain Qt", floorMs, floorMb);
  printf("%-44s %10.1f %14.1f\n", "bare empty Qt dialog (the old yardstick)", median(bare.ms),
         median(bare.mb));
  printf("%-44s %10.2f %14.1f\n", "parlomat / floor, parlomat - floor",
         floorMs > 0 ? programMs / floorMs : 0.0, programMb - floorMb);
  printf("%-44s %10.2f\n", "parlomat / bare dialog", median(bare.ms) > 0 ? programMs / median(bare.ms) : 0.0);
  printf("targets: start-up <= 1.2 times the floor; memory <= 10 MB above it\n\n");
  printf("Filter change until painted: median %.2f ms, slowest full rebuild (3,325 names) "
         "%.2f ms (target <= 5 ms), %zu changes\n",
         median(gFilterMs), gFullRebuildMs, gFilterMs.size());
  std::vector<double> say = gSayMs;
  std::sort(say.begin(), say.end());
  printf("Say to first sample, 5-second recording: median %.2f ms, fastest %.2f, slowest %.2f "
         "(target <= 3 ms), %zu presses\n",
         median(gSayMs), say.empty() ? 0.0 : say.front(), say.empty() ? 0.0 : say.back(),
         say.size());
  return 0;
}
