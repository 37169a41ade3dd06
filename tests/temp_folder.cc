/*
 * Gives the tests their files and processes. TempFolder makes a randomly named folder, makes it
 * current, then restores the previous directory and removes the folder on destruction. Whole files
 * are read and written in binary. endedProcess and RunningProcess start child processes to give a
 * dead id and a live one, through CreateProcessW on Windows and fork elsewhere.
 */
#include "temp_folder.h"

#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace parlomat {

namespace fs = std::filesystem;

// previous_ is taken before the directory changes, so the destructor can return to it.
TempFolder::TempFolder() : previous_(fs::current_path()) {
  // A fresh name of our own; create_directory says false when it was taken.
  std::random_device seed;
  std::mt19937_64 names(seed());
  bool made = false;
  // Up to 100 random names of at most nine digits are tried; a taken name or an error gives false
  // and the next try.
  for (int attempt = 0; attempt < 100 && !made; ++attempt) {
    path_ = fs::temp_directory_path() / ("parlomat-" + std::to_string(names() % 1000000000));
    std::error_code error;
    made = fs::create_directory(path_, error);
  }
  if (!made) ADD_FAILURE() << "no temporary folder could be made";
  fs::current_path(path_);
}

TempFolder::~TempFolder() {
  // The old directory comes back first, so the folder is no longer current when it is removed;
  // removal errors are ignored.
  fs::current_path(previous_);
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void writeFileBytes(const fs::path& path, const std::string& bytes) {
  // A bare file name has no parent, so no folder is made for it.
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string readFileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  // The std::set keeps the names sorted.
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

std::string fixtureBytes(const std::string& name) {
  return readFileBytes(fs::path(PARLOMAT_FIXTURES) / name);
}

#ifdef _WIN32
namespace {

// A child running "cmd /c exit"; under a loaded wine a start now and then
// fails at once, so it is tried a few times.
bool startChild(DWORD flags, PROCESS_INFORMATION& child) {
  DWORD error = 0;
  // Five tries, 100 ms apart; error keeps the code of the last failure.
  for (int attempt = 0; attempt < 5; ++attempt) {
    STARTUPINFOW start{};
    start.cb = sizeof start;
    wchar_t command[] = L"cmd.exe /c exit";
    if (CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, CREATE_NO_WINDOW | flags, nullptr,
                       nullptr, &start, &child))
      return true;
    error = GetLastError();
    Sleep(100);
  }
  ADD_FAILURE() << "no process could be started (error " << error << ")";
  return false;
}

}  // namespace

int endedProcess() {
  PROCESS_INFORMATION child{};
  // When no child could be started, the id is 0.
  if (!startChild(0, child)) return 0;
  WaitForSingleObject(child.hProcess, INFINITE);
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  return int(child.dwProcessId);
}

// Suspended, the child runs no code of its own and still counts as running.
RunningProcess::RunningProcess() {
  PROCESS_INFORMATION child{};
  if (!startChild(CREATE_SUSPENDED, child)) return;
  // Only the process handle is kept, for the destructor to end and release.
  CloseHandle(child.hThread);
  handle_ = child.hProcess;
  id_ = int(child.dwProcessId);
}

RunningProcess::~RunningProcess() {
  if (handle_ == nullptr) return;
  TerminateProcess(handle_, 0);
  WaitForSingleObject(handle_, INFINITE);
  CloseHandle(handle_);
}
#else
int endedProcess() {
  pid_t child = fork();
  // The child leaves at once through _exit, skipping the parent's exit handlers and buffered
  // output.
  if (child == 0) _exit(0);
  // Reaping makes sure the returned pid names no process, not even a zombie.
  waitpid(child, nullptr, 0);
  return int(child);
}

RunningProcess::RunningProcess() {
  pid_t child = fork();
  if (child == 0) {
    // The child sleeps between signals until SIGKILL ends it.
    for (;;) pause();
  }
  // A failed fork leaves -1, which the destructor skips.
  id_ = int(child);
}

RunningProcess::~RunningProcess() {
  if (id_ <= 0) return;
  kill(pid_t(id_), SIGKILL);
  // Reaps the killed child so it does not stay a zombie.
  waitpid(pid_t(id_), nullptr, 0);
}
#endif

}  // namespace parlomat
