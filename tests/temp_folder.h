// A fresh folder under the system's temporary folder, made the current
// directory for the test's lifetime and removed afterwards.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace parlomat {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// Writes `bytes` to `path` (native, UTF-8 on Linux), making its folders.
void writeFileBytes(const std::filesystem::path& path, const std::string& bytes);
std::string readFileBytes(const std::filesystem::path& path);
// The names of the entries of `folder`, in order.
std::set<std::string> namesIn(const std::filesystem::path& folder);
// A process id that no process has: a child's, once it has ended and been
// reaped.
int endedProcess();

// Another process, running for as long as this object lives.
class RunningProcess {
 public:
  RunningProcess();
  ~RunningProcess();
  RunningProcess(const RunningProcess&) = delete;
  RunningProcess& operator=(const RunningProcess&) = delete;

  int id() const { return id_; }

 private:
  int id_ = 0;
  void* handle_ = nullptr;  // Windows: the process's handle
};
// A file of the project's test fixtures (tests/fixtures), read whole.
std::string fixtureBytes(const std::string& name);

}  // namespace parlomat
