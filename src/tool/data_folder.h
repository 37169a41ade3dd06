// Where the tool's data (the pronunciation tables) lies: found from the
// tool's own executable, so that an installed tool under any prefix and the
// tool in its build tree both find theirs.
#pragma once

#include <filesystem>

namespace parlomat {

// The data folder of the running tool: share/zeror-parlomat beside the
// tool's bin folder when installed, else the source tree's data/ when run
// from its build tree. When neither is there, the installed place, so that
// messages name where the data should be.
std::filesystem::path dataFolder();

// The same for a tool at `executable`.
std::filesystem::path dataFolderOf(const std::filesystem::path& executable);

}  // namespace parlomat
