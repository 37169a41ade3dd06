// The learner's settings, kept beside "User Prefs" in a file of their own,
// "Learning Prefs", so the 32-byte file stays as it is: a line "key=value"
// each, in UTF-8. Lines this program does not know are kept as they were,
// so that a later program's settings survive this one's save.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "logic/base/status.h"
#include "logic/files/file_system.h"

namespace parlomat {

inline constexpr const char* kLearningPrefsName = "Learning Prefs";
// A larger file is no file of ours: it is read as none.
inline constexpr size_t kMaxLearningPrefsBytes = 64 * 1024;

inline constexpr int kMaxNewPerDay = 1000;

struct LearningPrefs {
  bool showMap = false;
  int mapView = 0;         // the map's view: 0 eye, 1 inverted, 2 mirrored
  bool slow = false;       // say the slow recordings where there are some
  int newPerDay = 20;      // new names practice brings in a day, 0 to kMaxNewPerDay
  bool sayDrill = false;   // practice in the Say drill, not in Listen
  std::vector<std::string> otherLines;  // kept as they were read
};

// The record for the file's text: a value that cannot be read keeps its
// default; a line without "=" is kept as it is.
LearningPrefs parseLearningPrefs(std::string_view text);
std::string learningPrefsText(const LearningPrefs& prefs);

// Reads the file from the settings folder; the defaults when there is none
// or it cannot be read.
LearningPrefs readLearningPrefs(FileSystem& files);
// Stores the file durably in the settings folder, making it if need be.
Status writeLearningPrefs(FileSystem& files, const LearningPrefs& prefs);

}  // namespace parlomat
