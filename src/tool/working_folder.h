// Where the program looks for its recordings, relative to its working folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace parlomat {

// DIR/Audio for folder number 0, DIR/Audio/AltN for N >= 1.
std::filesystem::path recordingFolder(const std::filesystem::path& dir, int folderNumber);
// The folder of Audio that holds the same names said slowly.
inline constexpr const char* kSlowFolderName = "Slow";
// DIR/Audio/Slow
std::filesystem::path slowRecordingFolder(const std::filesystem::path& dir);
// DIR/Datafiles/Welcome.QebA
std::filesystem::path welcomeRecordingPath(const std::filesystem::path& dir);
// N for a folder name "AltN" the program would build (N >= 1, no leading
// zero); nothing for any other name.
std::optional<int> alternateFolderNumber(std::string_view folderName);

}  // namespace parlomat
