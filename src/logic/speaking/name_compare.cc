/*
 * Compares Pascal strings regardless of ASCII letter case. Both are copied into C strings, A to Z
 * are lowered, and strcmp does the comparison.
 */
#include "logic/speaking/name_compare.h"

#include <cstring>

void lowerText(char* text, int16_t textLen) {
  for (int i = 0; i < textLen; ++i)
    if (text[i] >= 'A' && text[i] <= 'Z') text[i] = static_cast<char>(text[i] + 32);
}

int comparePstr(ConstStringPtr where, ConstStringPtr what) {
  // An empty `what` gives 1 without any comparison, so it never reads as equal (0).
  if (what[0] == 0) return 1;
  char a[256], b[256];
  memcpy(a, where + 1, where[0]);
  a[where[0]] = 0;
  memcpy(b, what + 1, what[0]);
  b[what[0]] = 0;
  lowerText(a, where[0]);
  lowerText(b, what[0]);
  return strcmp(a, b);
}
