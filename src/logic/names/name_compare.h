// Comparing names without regard to the case of the letters A to Z.
#pragma once

#include <cstdint>

#include "logic/text/pascal_strings.h"

namespace parlomat {

// Lowers the letters A to Z among the first `textLen` bytes, in place.
void lowerText(char* text, int16_t textLen);
// Negative, 0 or positive as strcmp of the two strings with A to Z lowered;
// accented letters are compared as they are. An empty `what` is never equal.
int comparePstr(ConstStringPtr where, ConstStringPtr what);

}  // namespace parlomat
