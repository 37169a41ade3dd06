/*
 * Builds the paths of the program's recording folders below a working folder.
 * alternateFolderNumber maps a folder name "AltN" back to N, accepting only the spellings
 * recordingFolder itself produces.
 */
#include "tool/working_folder.h"

#include <string>

namespace parlomat {

namespace fs = std::filesystem;

fs::path recordingFolder(const fs::path& dir, int folderNumber) {
  fs::path audio = dir / "Audio";
  // Zero and negative numbers both give the plain Audio folder.
  if (folderNumber <= 0) return audio;
  return audio / ("Alt" + std::to_string(folderNumber));
}

fs::path slowRecordingFolder(const fs::path& dir) { return dir / "Audio" / kSlowFolderName; }

fs::path welcomeRecordingPath(const fs::path& dir) { return dir / "Datafiles" / "Welcome.QebA"; }

std::optional<int> alternateFolderNumber(std::string_view folderName) {
  constexpr std::string_view kStem = "Alt";
  if (folderName.substr(0, kStem.size()) != kStem) return std::nullopt;
  std::string_view digits = folderName.substr(kStem.size());
  // The program's folder numbers are 16-bit.
  if (digits.empty() || digits.size() > 5 || digits[0] == '0') return std::nullopt;
  int number = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  // 32767 is the largest signed 16-bit value, so "Alt99999" passes the digit count but is refused
  // here.
  if (number > 32767) return std::nullopt;
  return number;
}

}  // namespace parlomat
