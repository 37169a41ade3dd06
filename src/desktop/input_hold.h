// Waiting for a sound to end without freezing the windows: paint and other
// window-system events go on, while user input, timer ticks and control
// notifications wait and are acted on, in order, once the wait is over.
#pragma once

#include <functional>

namespace parlomat {

// True while a wait is running.
bool inputHeld();
// Runs the event loop, user input excluded, until `done()` returns true.
void waitHoldingInput(const std::function<bool()>& done);
// Runs `action` now, or after the wait when one is running.
void runWhenNotHeld(std::function<void()> action);

}  // namespace parlomat
