// Zero-filled allocation that never hands back null.
#pragma once

#include <cstdint>

namespace parlomat {

// A block of `x` bytes from the standard heap, all zero; release it with
// free(). When the heap cannot supply it (or `x` is negative) the process
// ends with status 1, without a message.
void* NewPtrClear(int32_t x);

}  // namespace parlomat
