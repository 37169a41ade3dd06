// The seed a back-end on a real machine gives the program's random choices.
#pragma once

#include <cstdint>

namespace parlomat {

// Different at each start: the system's entropy mixed with the clocks, so
// that a system whose entropy source repeats still differs run to run.
uint64_t startSeed();

}  // namespace parlomat
