// Start-up and shutdown.
#pragma once

#include "logic/base/status.h"

namespace parlomat {

// The whole run: scan "Audio" (ending the process with "Missing Audio!
// Reinstall." when it holds no recording), read the preferences, run the main
// dialog until the user leaves it, write the preferences (not when the main
// dialog could not be opened). Returns the exit status, always 1; the caller
// ends the process with it (parlomatExit).
int runParlomat();
// The same run with the scan done by `readCatalogue` in place of
// readAudioFolder: a back-end that has the folder read while its windows
// start passes what waits for that reading.
int runParlomatWith(Status (*readCatalogue)());

}  // namespace parlomat
