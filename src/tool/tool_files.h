// Whole-file reads and writes for the tool. A write goes to a hidden
// partial file first and is renamed into place, so an interrupted run never
// leaves a half-written recording under a name the program would list.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// True when `bytes` is within what the program reads of a file (64 MiB);
// otherwise false with `error` saying so.
bool fitsTheProgram(uint64_t bytes, std::string& error);

// Reads `path` whole into `bytes`; false with `error` set when it cannot,
// or when it is larger than the program reads (told before reading).
bool readWholeFile(const std::filesystem::path& path, std::string& bytes, std::string& error);

// Writes `bytes` to `path` through a partial file in the same folder.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& error);

// The partial file a write of `target` by this process goes through:
// ".NAME.part-PID", hidden from the program's listing by its leading dot.
std::filesystem::path partialFilePath(const std::filesystem::path& target);

// Removes the partial files an interrupted run left in `folder`.
void removeStalePartials(const std::filesystem::path& folder);
