// parlomat-tool check: whether a working folder gives the program what it
// needs, and what is wrong with each recording that does not.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace parlomat {

struct CheckFinding {
  std::filesystem::path path;
  std::string problem;
  bool bad = true;  // false: worth knowing, but the program copes
};

struct CheckResult {
  size_t recordings = 0;  // recordings looked at, in all folders
  std::vector<CheckFinding> findings;
};

// Checks the recording `path` as the program would read it: its content
// deciphers into a playable WAVE image. A chunk length the program has to
// cut is noted.
std::vector<CheckFinding> recordingContentFindings(const std::filesystem::path& path);

// Checks DIR/Audio, its alternate folders DIR/Audio/AltN and
// DIR/Datafiles/Welcome.QebA: the names the program lists and the content
// of every recording.
CheckResult checkWorkingFolder(const std::filesystem::path& dir);

// Prints the findings on standard error; 0 when none is bad.
int runCheck(const std::filesystem::path& dir);

}  // namespace parlomat
