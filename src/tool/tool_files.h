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

// Status::TooLarge, saying so, when `bytes` is more than the program reads
// of a file (64 MiB).
Status fitsTheProgram(uint64_t bytes);

// Reads `path` whole into `bytes`; a failure's message begins with the path.
// A file larger than the program reads is refused before it is read.
Status readWholeFile(const std::filesystem::path& path, std::string& bytes);

// Writes `bytes` to `path` durably through a partial file in the same
// folder; a failure's message begins with the path and gives the system's
// reason.
Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace parlomat
