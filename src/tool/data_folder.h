// Where the tool's data (the pronunciation tables, the gazetteer) lies:
// found from the tool's own executable, so that an installed tool under any
// prefix and the tool in its build tree both find theirs, and a copy of the
// tool elsewhere finds none.
#pragma once

#include <filesystem>

namespace parlomat {

// The file the build leaves beside the tool in its build tree, naming the
// source tree's data folder (one line, UTF-8). Installing leaves it behind.
inline constexpr const char* kBuildTreeDataNote = "parlomat-data-folder.txt";

// The data folder of the running tool: share/zeror-parlomat beside the
// tool's bin folder when installed (data\ beside the tool on Windows), else
// the folder its build-tree note names. When neither is there, the
// installed place, so that messages name where the data should be.
std::filesystem::path dataFolder();

// The same for a tool at `executable`.
std::filesystem::path dataFolderOf(const std::filesystem::path& executable);

// The running tool's own file.
std::filesystem::path executablePath();

}  // namespace parlomat
