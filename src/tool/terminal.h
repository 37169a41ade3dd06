// The terminal standard error writes to, for the progress bar.
#pragma once

#include <cstddef>

namespace parlomat {

// Its width in columns, or 0 when standard error is no terminal that takes
// the bar's cursor controls.
size_t errorTerminalWidth();

}  // namespace parlomat
