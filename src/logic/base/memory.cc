#include "logic/base/memory.h"

#include <cstdlib>

#include "logic/base/parlomat_exit.h"

namespace parlomat {

void* NewPtrClear(int32_t x) {
  if (x < 0) parlomatExit(1);
  // calloc(0) may give null; one byte keeps the never-null promise.
  void* block = calloc(x > 0 ? size_t(x) : 1, 1);
  if (block == nullptr) parlomatExit(1);
  return block;
}

}  // namespace parlomat
