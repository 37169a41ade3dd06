// Requests from outside to end the program: SIGTERM, SIGHUP and SIGINT (the
// session ending, the terminal going, Ctrl+C) and the session manager's quit.
// Each arrives on the program's thread, through its event loop, so the
// program can end as its Exit button does and keep the user's settings.
#pragma once

#include <functional>

namespace parlomat {

namespace desktop {

// Calls `onEnd` on the event loop for each request. Installs the signal
// handlers once; a later call replaces `onEnd`. False when the signals
// cannot be watched (no pipe); they then end the process as before.
bool watchEndRequests(std::function<void()> onEnd);

}  // namespace desktop

}  // namespace parlomat
