#include "logic/toolbox/toolbox_memory.h"

#include <cstdlib>

void* NewPtrClear(int32_t x) {
  if (x < 0) exit(1);
  // calloc(0) may give null; one byte keeps the never-null promise.
  void* block = calloc(x > 0 ? size_t(x) : 1, 1);
  if (block == nullptr) exit(1);
  return block;
}
