// Every end of the process goes through here, so that a driver (the script
// runner) can note the end before the process goes.
#pragma once

namespace parlomat {

using ParlomatExitHook = void (*)(int status);

// Runs the hook, if one is set, then ends the process with `status`.
[[noreturn]] void parlomatExit(int status);
void setParlomatExitHook(ParlomatExitHook hook);

}  // namespace parlomat
