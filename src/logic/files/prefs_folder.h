// The folder in which the program keeps its preferences file.
#pragma once

#include "logic/files/fs_spec.h"
#include "logic/text/pascal_strings.h"

namespace parlomat {

// The application name; it names the preferences folder.
extern const char gAppName[];

// Where the folder lies when none can be named: nothing can be opened or
// created under it, not even by root, so a caller that ignores the answer
// fails at its open instead of writing somewhere else.
extern const char kNoPrefsFolder[];

// Writes into `path` the preferences folder as a Pascal string in the
// program's text, ending in '/', ready for pStrCat of a file name:
// "$XDG_CONFIG_HOME/Zeror Parlomat/", or "$HOME/.config/Zeror Parlomat/" when
// XDG_CONFIG_HOME is unset, empty or relative (the user database's home
// stands in for an unusable HOME). The second argument is ignored.
//
// With `create` nonzero the folder is made, with any missing parents (new
// ones mode 0700); no file in it is opened, so an existing `fileName` keeps
// its contents. `fileName` only takes part in the length check.
//
// Answers 0, or 1 when the folder cannot be used: no home to name it, the
// folder path plus `fileName` would pass 255 characters (then `path` is
// kNoPrefsFolder, never a shortened path), or with `create` the folder could
// not be made.
OSErr getFileInPrefsFolder(StringPtr path, FSSpec* ignored,
                           ConstStringPtr fileName, int create);

}  // namespace parlomat
