// The audio folder and the start-up scan of its recordings.
#pragma once

#include "logic/toolbox/pascal_strings.h"

namespace parlomat {

// Fills gAudioFiles from the main audio folder; when it holds no recording,
// says so and ends the process with status 1.
void readAudioFolder();
// `path` becomes "Audio", the main audio folder, relative to the current
// directory.
void getAudioBasePath(StringPtr path);
// Appends `folderName` and "/*" to `path`, turning a folder path into a
// search pattern.
void addFoldertoPath(ConstStringPtr folderName, StringPtr path);

}  // namespace parlomat
