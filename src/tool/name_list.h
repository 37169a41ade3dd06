// Lists of names to build recordings of.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "logic/base/status.h"

namespace parlomat {

// One name a line (UTF-8). Blank lines and lines beginning with '#' are
// passed over; a CR at the end and spaces around a name are dropped.
std::vector<std::string> parseNameList(std::string_view text);
Status readNameList(const std::filesystem::path& path, std::vector<std::string>& names);

}  // namespace parlomat
