// Whole-file reads and writes for the tool, with messages for its user. A
// write goes through the file-system seam's durable write, so an interrupted
// run never leaves a half-written or empty recording under a name the
// program would list.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "logic/toolbox/file_system.h"

namespace parlomat {

// Reads `path` whole into `bytes`; false with `error` set when it cannot.
bool readWholeFile(const std::filesystem::path& path, std::string& bytes, std::string& error);

// Writes `bytes` to `path` durably through a partial file in the same folder.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& error);

}  // namespace parlomat
