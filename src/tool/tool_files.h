// Whole-file reads and writes for the tool, with messages for its user. A
// write goes through the file-system seam's durable write, so an interrupted
// run never leaves a half-written or empty recording under a name the
// program would list.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "logic/files/file_system.h"

namespace parlomat {

// True when `bytes` is within what the program reads of a file (64 MiB);
// otherwise false with `error` saying so.
bool fitsTheProgram(uint64_t bytes, std::string& error);

// Reads `path` whole into `bytes`; false with `error` set when it cannot,
// or when it is larger than the program reads (told before reading).
bool readWholeFile(const std::filesystem::path& path, std::string& bytes, std::string& error);

// Writes `bytes` to `path` durably through a partial file in the same folder.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& error);

}  // namespace parlomat
