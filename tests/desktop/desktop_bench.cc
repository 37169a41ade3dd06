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
// With --learner, on a library of the gazetteer's first 3,325 names with a
// names file, so the program shows the learner's dialog with its map:
//  1. Start-up to that dialog mapped, with its map shown, against its floor
//     (floor_dialog --learner: the same dialog in plain Qt) and the main
//     dialog's.
//  2. At screen scale 2: selecting a name until its line and the map are
//     updated and painted.
//   desktop_bench [RUNS]       (the helpers are looked for beside it)
//   desktop_bench --learner NOMENCLATURE.tsv [RUNS]
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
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
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop/desktop_platform.h"
#include "desktop/qt_text.h"
#include "logic/files/file_system.h"
#include "logic/names/accented_names.h"
#include "logic/program/parlomat.h"
#include "logic/settings/learning_prefs.h"
#include "logic/settings/user_prefs.h"
#include "logic/text/text_1252.h"
#include "recordings.h"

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

// Starts `program` (given `argument`, if any) in `folder` and waits for a
// window of it to be mapped.
Start startToMapped(xcb_connection_t* x, const std::string& program, const fs::path& folder,
                    const char* argument = nullptr) {
  const double start = nowMs();
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execl(program.c_str(), program.c_str(), argument, static_cast<char*>(nullptr));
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

// --- The learner's dialog ---

constexpr size_t kLearnerNames = 3325;  // as many as the program lists
constexpr int kSelections = 60;
std::vector<double> gSelectMs;
int gLinesNotShown = 0;
// Each name's respelling is its own ("say-N"), so the benchmark can see
// that the line followed the selection.
std::map<QString, QString> gRespellings;

// The gazetteer's first names that a file may be named after, with their
// types and places, each given a short recording and a line of the names
// file; with the welcome recording the program plays. Accented names past
// the program's limit of them are left out.
bool writeLearnerLibrary(const char* nomenclature, const fs::path& folder, const std::string& maker) {
  std::ifstream in(nomenclature);
  std::string table =
      "name\trecording\ttype\trespelling\tipa\tlatitude\tlongitude_east\tdiameter_km\n";
  std::set<std::string> seen;
  size_t rows = 0;
  int accented = 0;
  for (std::string line; std::getline(in, line) && rows < kLearnerNames;) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string id, name, code, type, latitude, longitude, diameter;
    for (std::string* field : {&id, &name, &code, &type, &latitude, &longitude, &diameter})
      std::getline(fields, *field, '\t');
    if (name.find_first_of("/\\:") != std::string::npos || !seen.insert(name).second) continue;
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) { return (c & 0x80) == 0; });
    if (!plain && ++accented > kMaxHiAsciiNames) continue;
    const double east = atof(longitude.c_str());
    writeRecording(folder / "Audio" / pathOfUtf8(name + ".QebA"), 0.05);
    const std::string respelling = "say-" + std::to_string(rows);
    // As the list shows it: in the program's letters.
    gRespellings[qtFromProgramText(utf8ToCp1252(name))] = QString::fromStdString(respelling);
    table += name + "\t" + name + ".QebA\t" + type + "\t" + respelling + "\t\u02c8s\u025b\t" +
             latitude + "\t" + std::to_string(east > 180 ? east - 360 : east) + "\t" + diameter + "\n";
    ++rows;
  }
  std::ofstream(folder / "Names.tsv", std::ios::binary) << table;
  return rows == kLearnerNames && run({maker, folder.string(), "--seconds", "0.05", "Welcome"});
}

bool lineShows(QWidget* dialog, const QString& text) {
  for (QLabel* label : dialog->findChildren<QLabel*>())
    if (label->isVisible() && label->text().contains(text)) return true;
  return false;
}

// Selects names spread over the list, each until the dialog is painted
// again with its line and the map.
void measureSelections() {
  QWidget* dialog = mainDialog();
  auto* list = dialog != nullptr ? dialog->findChild<QListView*>() : nullptr;
  if (list == nullptr || list->model()->rowCount() == 0) {
    QTimer::singleShot(20, measureSelections);
    return;
  }
  const int rows = list->model()->rowCount();
  for (int i = 0; i < kSelections; ++i) {
    const int row = int((size_t(i) * 7919 + 1) % size_t(rows));
    QElapsedTimer clock;
    clock.start();
    list->setCurrentIndex(list->model()->index(row, 0));
    QCoreApplication::processEvents();
    dialog->repaint();
    gSelectMs.push_back(clock.nsecsElapsed() / 1e6);
    const QString name = list->model()->index(row, 0).data().toString();
    const auto respelling = gRespellings.find(name);
    if (respelling == gRespellings.end() || !lineShows(dialog, respelling->second)) ++gLinesNotShown;
  }
  dialog->close();
}

// Start-ups of the program, the floor and the bare dialog in `folder`,
// alternating; the first of each is left out (files not yet cached). For the
// learner's dialog also its own floor, the floor of the main dialog beside.
struct StartUps {
  Series program, floor, bare, learnerFloor;
};

StartUps measureStartUps(xcb_connection_t* x, const fs::path& here, const fs::path& folder, int runs,
                         bool learner) {
  const std::string programPath = (here / "parlomat").string();
  const std::string floorPath = (here / "floor_dialog").string();
  const std::string barePath = (here / "bare_dialog").string();
  for (const std::string& p : {programPath, floorPath, barePath}) startToMapped(x, p, folder);
  if (learner) startToMapped(x, floorPath, folder, "--learner");
  StartUps s;
  for (int i = 0; i < runs; ++i) {
    s.program.add(startToMapped(x, programPath, folder));
    if (learner) s.learnerFloor.add(startToMapped(x, floorPath, folder, "--learner"));
    s.floor.add(startToMapped(x, floorPath, folder));
    s.bare.add(startToMapped(x, barePath, folder));
  }
  return s;
}

void printStartUps(const char* what, const StartUps& s, int runs, const char* targets) {
  const bool learner = !s.learnerFloor.ms.empty();
  const double programMs = median(s.program.ms);
  const double floorMs = median(learner ? s.learnerFloor.ms : s.floor.ms);
  const double programMb = median(s.program.mb);
  const double floorMb = median(learner ? s.learnerFloor.mb : s.floor.mb);
  const char* bus = getenv("DBUS_SESSION_BUS_ADDRESS");
  printf("Start-up to %s mapped, 3,325 recordings, median of %d alternating runs\n(%s)\n", what, runs,
         bus != nullptr && bus[0] != 0
             ? "both under one session bus, as on a desktop"
             : "no session bus: each start launches a bus daemon of its own, as on no desktop");
  printf("%-44s %10s %14s\n", "", "ms", "resident MB");
  printf("%-44s %10.1f %14.1f\n", "parlomat", programMs, programMb);
  if (learner) printf("%-44s %10.1f %14.1f\n", "floor: the learner's dialog in plain Qt", floorMs, floorMb);
  printf("%-44s %10.1f %14.1f\n", "floor: the main dialog in plain Qt", median(s.floor.ms),
         median(s.floor.mb));
  printf("%-44s %10.1f %14.1f\n", "bare empty Qt dialog (the old yardstick)", median(s.bare.ms),
         median(s.bare.mb));
  printf("%-44s %10.2f %14.1f\n", "parlomat / floor, parlomat - floor",
         floorMs > 0 ? programMs / floorMs : 0.0, programMb - floorMb);
  if (learner)
    printf("%-44s %10.2f\n", "parlomat / the main dialog's floor",
           median(s.floor.ms) > 0 ? programMs / median(s.floor.ms) : 0.0);
  printf("%-44s %10.2f\n", "parlomat / bare dialog",
         median(s.bare.ms) > 0 ? programMs / median(s.bare.ms) : 0.0);
  printf("targets: %s\n\n", targets);
}

xcb_connection_t* watchWindows() {
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) return nullptr;
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(x);
  return x;
}

// Runs the program in this process on the desktop back-end, in `folder`,
// with `measure` called from its event loop; `x` is closed once Qt has its
// own connection (an X server whose last client leaves resets, and would
// refuse Qt meanwhile).
void runInProcess(xcb_connection_t* x, const fs::path& folder, void (*measure)(),
                  UserPrefs* prefs) {
  static char name[] = "parlomat";
  static char* fakeArgv[] = {name, nullptr};
  static int fakeArgc = 1;
  QApplication app(fakeArgc, fakeArgv);
  xcb_disconnect(x);
  DesktopPlatform desktop;
  gDesktop = &desktop;
  const fs::path before = fs::current_path();
  fs::current_path(folder);
  setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  QTimer::singleShot(0, measure);
  {
    if (prefs != nullptr) writeUserPrefs(systemFileSystem(), *prefs);
    Parlomat program(desktop, systemFileSystem());
    program.runParlomat();
  }
  desktop.closeAudio();  // the pipe's writer goes, and the reader ends
  if (gTap.reader.joinable()) gTap.reader.join();
  fs::current_path(before);
}

int mainDialogBench(const fs::path& here, const fs::path& folder, int runs) {
  const std::string maker = (here / "make_recordings").string();
  if (!run({maker, folder.string(), "--seconds", "0.05", "--count", "3325", "Welcome"}) ||
      !run({maker, folder.string(), "--seconds", "5", kLongName})) {
    fprintf(stderr, "desktop_bench: cannot make the recordings\n");
    return 1;
  }
  xcb_connection_t* x = watchWindows();
  if (x == nullptr) {
    fprintf(stderr, "desktop_bench: no X server (DISPLAY)\n");
    return 1;
  }
  const StartUps startUps = measureStartUps(x, here, folder, runs, false);
  gTap.pipe = (folder / "sound.pipe").string();
  mkfifo(gTap.pipe.c_str(), 0600);
  // Each press says the name once.
  UserPrefs once{1, 21, 0, 1, 0, 1, 2.0f, 12};
  runInProcess(x, folder, measureFilters, &once);

  printStartUps("the main dialog", startUps, runs,
                "start-up <= 1.2 times the floor; memory <= 10 MB above it");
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

int learnerDialogBench(const fs::path& here, const fs::path& folder, const char* nomenclature,
                       int runs) {
  if (!writeLearnerLibrary(nomenclature, folder, (here / "make_recordings").string())) {
    fprintf(stderr, "desktop_bench: cannot make the library from %s\n", nomenclature);
    return 1;
  }
  xcb_connection_t* x = watchWindows();
  if (x == nullptr) {
    fprintf(stderr, "desktop_bench: no X server (DISPLAY)\n");
    return 1;
  }
  // The map shown, as the learner left it.
  setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
  LearningPrefs mapShown;
  mapShown.showMap = true;
  if (!ok(writeLearningPrefs(systemFileSystem(), mapShown))) {
    fprintf(stderr, "desktop_bench: cannot keep the learner's settings\n");
    return 1;
  }
  const StartUps startUps = measureStartUps(x, here, folder, runs, true);
  setenv("QT_SCALE_FACTOR", "2", 1);
  runInProcess(x, folder, measureSelections, nullptr);

  printStartUps("the learner's dialog with its map", startUps, runs,
                "start-up <= 1.1 times the floor (the learner's dialog in plain Qt, its map panel open)");
  std::vector<double> select = gSelectMs;
  std::sort(select.begin(), select.end());
  printf("Select a name until its line and the map are painted, at scale 2: median %.2f ms, "
         "fastest %.2f, slowest %.2f (target <= 10 ms), %zu selections, line not shown %d\n",
         median(gSelectMs), select.empty() ? 0.0 : select.front(),
         select.empty() ? 0.0 : select.back(), select.size(), gLinesNotShown);
  return gLinesNotShown == 0 && !select.empty() ? 0 : 1;
}

}  // namespace
}  // namespace parlomat

int main(int argc, char** argv) {
  using namespace parlomat;
  const bool learner = argc > 2 && strcmp(argv[1], "--learner") == 0;
  const char* runsArg = learner ? (argc > 3 ? argv[3] : nullptr) : (argc > 1 ? argv[1] : nullptr);
  const int runs = runsArg != nullptr ? std::max(1, atoi(runsArg)) : 15;
  const fs::path here = fs::canonical("/proc/self/exe").parent_path();
  const fs::path folder = fs::temp_directory_path() / ("parlomat-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const int status = learner ? learnerDialogBench(here, folder, argv[2], runs)
                             : mainDialogBench(here, folder, runs);
  fs::remove_all(folder);
  return status;
}
