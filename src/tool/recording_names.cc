/*
 * Checks recording names against what the program, which handles names as Windows-1252 text, and
 * Windows itself will accept, and reports each problem as a readable sentence. nameProblems
 * returns at once on a bare name that cannot become a file name at all. Otherwise it builds the
 * file name with recordingFileName and passes it to fileNameProblems. fileNameProblems collects
 * every problem, Windows ones included, rather than stopping at the first.
 */
#include "tool/recording_names.h"

#include <strings.h>

#include <cctype>

#include "logic/catalogue/catalogue.h"
#include "logic/text/text_1252.h"

namespace parlomat {

namespace {

// Controls in 1252 text, including the five bytes 1252 leaves undefined
// (they come back as C1 controls).
bool isControl(unsigned char byte) {
  // Bytes below 0x20 and 0x7F are the ASCII controls.
  return byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
         byte == 0x90 || byte == 0x9D;
}

bool hasControl(std::string_view text1252) {
  for (char c : text1252) {
    if (isControl(static_cast<unsigned char>(c))) return true;
  }
  return false;
}

bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The device names Windows keeps for itself whatever follows the first dot
// ("CON.QebA" opens the console); spaces before that dot do not count.
bool isWindowsDeviceName(std::string_view fileName) {
  // For example, "com1 .QebA" has the stem "com1 ", which is trimmed to "COM1" and so counts as a
  // device. A name with no dot uses the whole name as its stem.
  std::string stem(fileName.substr(0, fileName.find('.')));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  for (char& c : stem) c = char(toupper(static_cast<unsigned char>(c)));
  if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL") return true;
  // Only a single digit from 1 to 9 counts, so "COM0" and "COM10" pass.
  return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '1' &&
         stem[3] <= '9';
}

// What Windows will not take in a file name: the program there never finds
// such a recording, and the installer, which ships a library built here,
// cannot make it.
std::vector<std::string> windowsProblems(std::string_view fileName) {
  std::vector<std::string> problems;
  if (isWindowsDeviceName(fileName)) {
    problems.push_back("Windows keeps the name \"" + std::string(fileName.substr(0, fileName.find('.'))) +
                       "\" for a device: the program there cannot open it");
  }
  if (fileName.find_first_of("<>:\"\\|?*") != std::string_view::npos) {
    problems.push_back("holds one of < > : \" \\ | ? *, which Windows does not allow in a file name");
  }
  // The check runs on the name without its extension, so "Tycho .QebA" is reported as ending in a
  // space.
  std::string_view shown = endsWith(fileName, kRecordingExtension)
                               ? fileName.substr(0, fileName.size() - kRecordingExtension.size())
                               : fileName;
  if (!shown.empty() && (shown.back() == '.' || shown.back() == ' ')) {
    problems.push_back("the name ends in a dot or a space, which Windows drops: the program there cannot find it");
  }
  return problems;
}

}  // namespace

std::string recordingFileName(std::string_view name) {
  // The round trip spells the name as the program would show it, so characters that Windows-1252
  // lacks come out changed.
  return cp1252ToUtf8(utf8ToCp1252(name)) + std::string(kRecordingExtension);
}

bool looksLikeRecording(std::string_view fileName) {
  // The comparison ignores case, so ".qeba" counts; fileNameProblems still reports any spelling
  // other than ".QebA".
  if (fileName.size() < kRecordingExtension.size()) return false;
  std::string tail(fileName.substr(fileName.size() - kRecordingExtension.size()));
  return strcasecmp(tail.c_str(), std::string(kRecordingExtension).c_str()) == 0;
}

std::vector<std::string> fileNameProblems(std::string_view fileName) {
  std::vector<std::string> problems;
  // The length is counted in Windows-1252 bytes, so "è" counts as one character even though it
  // takes two bytes in UTF-8.
  std::string shown = utf8ToCp1252(fileName);
  if (!fileName.empty() && fileName[0] == '.') {
    problems.push_back("begins with '.': the program never lists it");
  }
  if (!endsWith(fileName, kRecordingExtension)) {
    problems.push_back("the extension is not spelled \".QebA\": the program lists it but "
                       "looks for NAME.QebA when saying it");
  }
  if (cp1252ToUtf8(shown) != fileName) {
    problems.push_back("has characters Windows-1252 lacks: the program shows it as \"" +
                       cp1252ToUtf8(shown) + "\"");
  }
  if (hasControl(shown)) problems.push_back("holds a control character");
  if (shown.size() > kMaxEntryNameLen) {
    problems.push_back(std::to_string(shown.size()) +
                       " characters with the extension, over 63: the program cuts it");
  }
  for (std::string& problem : windowsProblems(fileName)) problems.push_back(std::move(problem));
  return problems;
}

std::vector<std::string> nameProblems(std::string_view name) {
  if (name.empty()) return {"an empty name"};
  // These are returned alone because no file could be made to check any further.
  if (name.find('/') != std::string_view::npos || name.find('\0') != std::string_view::npos) {
    return {"holds '/' or a zero byte, which no file name can"};
  }
  std::string shown = utf8ToCp1252(name);
  // Best fit spells a character with no plain letter as '?'.
  if (shown.find('?') != std::string::npos && name.find('?') == std::string_view::npos) {
    // A '?' that was already in the name does not trigger this. Such a name passes on, and the
    // later checks still report the character.
    return {"has characters with no Windows-1252 spelling"};
  }
  return fileNameProblems(recordingFileName(name));
}

}  // namespace parlomat
