// The order of the sorted name list, the same on every back-end so that row
// numbers agree everywhere: letters compared without case, an accented letter
// as its plain letter ("Réaumur" next to "Reaumur"), ties by byte value.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace parlomat {

// The plain lower-case letter of a Windows-1252 byte, or the byte itself.
unsigned char nameFoldChar(unsigned char c);
// Negative, 0 or positive as `a` sorts before, with or after `b`.
int nameListCompare(const char* a, const char* b);
// True when `text` begins with `prefix`, letters compared as the order does.
bool nameHasPrefix(const char* text, const char* prefix);
// The positions of `names` in the name order (names alike keep the order
// given): filed in that order, each row goes after the last, which a sorted
// list finds with one comparison instead of a search.
std::vector<size_t> nameOrder(const std::vector<std::string_view>& names);

}  // namespace parlomat
