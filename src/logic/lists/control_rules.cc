/*
 * Copies text out for the back-ends, cut to leave room for the terminator, so a capacity of 1
 * gives an empty string.
 */
#include "logic/lists/control_rules.h"

#include <cstring>

namespace parlomat {

size_t copyTextOut(std::string_view text, char* buffer, size_t capacity) {
  if (buffer == nullptr || capacity == 0) return 0;
  size_t n = text.size() < capacity - 1 ? text.size() : capacity - 1;
  memcpy(buffer, text.data(), n);
  buffer[n] = 0;
  return n;
}

}  // namespace parlomat
