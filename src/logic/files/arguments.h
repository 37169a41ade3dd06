// A program's command-line arguments as the system gave them, so that a
// folder named in any letters reaches the file system unchanged (on Windows
// the narrow arguments would have passed through the ANSI code page).
#pragma once

#include <filesystem>
#include <vector>

namespace parlomat {

// The arguments after the program's name.
std::vector<std::filesystem::path> commandLineArguments(int argc, char** argv);

}  // namespace parlomat
