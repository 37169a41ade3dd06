// File names of recordings: the program lists a recording under its file
// name in Windows-1252, less the extension, and keeps at most 63 characters
// of it. On disk (Linux) names are UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace parlomat {

inline constexpr std::string_view kRecordingExtension = ".QebA";

// The on-disk file name (UTF-8) under which the program finds the name
// `name` (UTF-8): its Windows-1252 spelling, a character 1252 lacks taking
// its best-fit spelling, followed by ".QebA".
std::string recordingFileName(std::string_view name);

// True when `fileName` ends in ".QebA" in any letter case: the program's
// listing takes it for a recording.
bool looksLikeRecording(std::string_view fileName);

// What keeps the program from listing, showing or finding the recording
// `fileName` (an on-disk name) under that very name; empty when nothing does.
std::vector<std::string> fileNameProblems(std::string_view fileName);

// What keeps the name `name` (UTF-8, from a list) from becoming a recording
// file name; a character 1252 lacks but spells with a plain letter is fine.
std::vector<std::string> nameProblems(std::string_view name);

}  // namespace parlomat
