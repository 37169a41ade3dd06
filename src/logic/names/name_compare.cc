/*
 * Compares Pascal strings by strcmp of copies with only A to Z lowered.
 */
#include "logic/names/name_compare.h"

#include <cstring>

namespace parlomat {

void lowerText(char* text, int16_t textLen) {
  for (int i = 0; i < textLen; ++i)
    if (text[i] >= 'A' && text[i] <= 'Z') text[i] = static_cast<char>(text[i] + 32);
}

int comparePstr(ConstStringPtr where, ConstStringPtr what) {
  // Returns before any copying, so an empty name matches nothing.
  if (what[0] == 0) return 1;
  char a[256], b[256];
  pStrToC(where, a);
  pStrToC(what, b);
  lowerText(a, where[0]);
  lowerText(b, what[0]);
  return strcmp(a, b);
}

}  // namespace parlomat
