// Comparing text with the letters A to Z taken as a to z, other bytes as
// they are.
#pragma once

#include <string_view>

namespace parlomat {

inline char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

inline bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (asciiLower(a[i]) != asciiLower(b[i])) return false;
  return true;
}

}  // namespace parlomat
