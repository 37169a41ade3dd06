// The audio folder and the start-up scan of its recordings.
#pragma once

#include "logic/text/pascal_strings.h"
#include "logic/base/status.h"

namespace parlomat {

// Fills gAudioFiles from the main audio folder. Status::NotFound when it
// holds no recording (the program then says "Missing Audio! Reinstall.").
Status readAudioFolder();
// `path` becomes "Audio", the main audio folder, relative to the current
// directory.
void getAudioBasePath(StringPtr path);
// Appends `folderName` and "/*" to `path`, turning a folder path into a
// search pattern.
void addFoldertoPath(ConstStringPtr folderName, StringPtr path);

}  // namespace parlomat
