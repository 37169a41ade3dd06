// The folder in which the program keeps its settings.
#pragma once

#include <filesystem>

#include "logic/base/status.h"
#include "logic/files/file_system.h"

namespace parlomat {

// The application name; it names the settings folder.
extern const char gAppName[];

// Puts into `folder` the settings folder, native all the way so that any
// letter of the user's folder survives: "$XDG_CONFIG_HOME/Zeror Parlomat",
// or "$HOME/.config/Zeror Parlomat" when XDG_CONFIG_HOME is unset, empty or
// relative (the user database's home stands in for an unusable HOME); on
// Windows "%APPDATA%\Zeror Parlomat".
//
// With `create` the folder is made, with any missing parents (new ones
// readable by the user alone); no file in it is opened.
//
// Status::NoHome when no folder can be named; with `create`, the file
// system's status when the folder cannot be made.
Status getFileInPrefsFolder(FileSystem& files, bool create, std::filesystem::path& folder);

}  // namespace parlomat
