/*
 * Reads and writes the learner settings as key=value lines. parseLearningPrefs splits the text
 * into lines, drops a trailing CR, and hands each pair to takeLine, which checks the value and
 * sets the matching field. Unknown keys and lines without '=' go to otherLines. learningPrefsText
 * writes the five known keys in a fixed order and then otherLines, so a round trip keeps unknown
 * lines but moves them after the known ones. readLearningPrefs and writeLearningPrefs wrap the two
 * with the prefs folder and the file system.
 */
#include "logic/settings/learning_prefs.h"

#include <charconv>

#include "logic/files/prefs_folder.h"

namespace parlomat {

namespace {

// Indexed by mapView: a name's position is the number it stands for, so the order must match the
// 0/1/2 meaning in LearningPrefs.
constexpr std::string_view kViews[] = {"eye", "inverted", "mirrored"};

// Accepts only a whole decimal integer in [low, high]. "12x" stops early and "1001" is out of
// range for 1000; both return false and leave value as it was.
bool readNumber(std::string_view text, int low, int high, int& value) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || number < low || number > high) return false;
  value = number;
  return true;
}

// Only the exact texts "0" and "1" count; "yes" or "2" leaves the setting unchanged.
bool readSwitch(std::string_view text, bool& value) {
  if (text != "0" && text != "1") return false;
  value = text == "1";
  return true;
}

// Takes one "key=value" line; false when the key is not ours. A value that
// cannot be read leaves the setting as it was.
bool takeLine(std::string_view key, std::string_view value, LearningPrefs& prefs) {
  if (key == "Show Map") {
    readSwitch(value, prefs.showMap);
  } else if (key == "Slow") {
    readSwitch(value, prefs.slow);
  } else if (key == "New Per Day") {
    readNumber(value, 0, kMaxNewPerDay, prefs.newPerDay);
  } else if (key == "Drill") {
    // Case matters: "Say" matches neither value and keeps the previous drill.
    if (value == "listen" || value == "say") prefs.sayDrill = value == "say";
  } else if (key == "Map View") {
    // A name not in kViews sets nothing, so mapView keeps its previous value.
    for (int view = 0; view < 3; ++view)
      if (value == kViews[view]) prefs.mapView = view;
  } else {
    return false;
  }
  return true;
}

}  // namespace

LearningPrefs parseLearningPrefs(std::string_view text) {
  LearningPrefs prefs;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // When no newline is left, the rest of the text is used up and the loop ends; otherwise the
    // line and its '\n' are removed.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Strips the CR of a CRLF line ending before the empty-line check, so a lone "\r" line is
    // skipped too.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    const size_t equals = line.find('=');
    // The key is everything before the first '=', so a value may itself hold '='. A known key with
    // an unreadable value is neither applied nor kept in otherLines, because takeLine still
    // returns true for it.
    if (equals == std::string_view::npos || !takeLine(line.substr(0, equals), line.substr(equals + 1), prefs))
      prefs.otherLines.emplace_back(line);
  }
  return prefs;
}

std::string learningPrefsText(const LearningPrefs& prefs) {
  std::string text;
  text += "Show Map=" + std::string(prefs.showMap ? "1" : "0") + "\n";
  // An out-of-range mapView is written as the first view name rather than reading past the end of
  // kViews.
  text += "Map View=" + std::string(kViews[prefs.mapView >= 0 && prefs.mapView < 3 ? prefs.mapView : 0]) + "\n";
  text += "Slow=" + std::string(prefs.slow ? "1" : "0") + "\n";
  text += "New Per Day=" + std::to_string(prefs.newPerDay) + "\n";
  text += "Drill=" + std::string(prefs.sayDrill ? "say" : "listen") + "\n";
  for (const std::string& line : prefs.otherLines) text += line + "\n";
  return text;
}

LearningPrefs readLearningPrefs(FileSystem& files) {
  std::filesystem::path folder;
  std::string text;
  // A missing folder, a failed read, or a file over kMaxLearningPrefsBytes all give the defaults
  // rather than an error.
  if (!ok(getFileInPrefsFolder(files, false, folder)) ||
      !ok(files.readFile(folder / kLearningPrefsName, kMaxLearningPrefsBytes, text)))
    return LearningPrefs{};
  return parseLearningPrefs(text);
}

Status writeLearningPrefs(FileSystem& files, const LearningPrefs& prefs) {
  std::filesystem::path folder;
  if (Status made = getFileInPrefsFolder(files, true, folder); !ok(made)) return made;
  return files.writeFileDurably(folder / kLearningPrefsName, learningPrefsText(prefs));
}

}  // namespace parlomat
