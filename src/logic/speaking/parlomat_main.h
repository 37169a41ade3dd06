// Start-up and shutdown.
#pragma once

namespace parlomat {

// The whole run: scan "Audio" (ending the process with "Missing Audio!
// Reinstall." when it holds no recording), read the preferences, run the main
// dialog until the user leaves it, write the preferences (not when the main
// dialog could not be opened). Returns the exit status, always 1; the caller
// ends the process with it (parlomatExit).
int runParlomat();

}  // namespace parlomat
