/*
 * Maps numeric ids to fixed labels and copies one into a caller's buffer. The ids run in the
 * ranges that the header's first and last constants name. loadString scans the whole table, so if
 * an id were listed twice, the later entry would win.
 */
#include "logic/resources/string_table.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace parlomat {

namespace {
struct StringEntry {
  int id;
  const char* text;
};

// The feature-type labels; the padding puts each '(' at position 18.
const StringEntry kStrings[] = {
    {546, "All Features"},
    {547, "Craters"},
    {548, "Crater Chain      (Catena)"},
    {549, "Seas              (Maria)"},
    {550, "Bays              (Sinus)"},
    {551, "Lakes             (Lacus)"},
    {552, "Mountain          (Mons)"},
    {553, "Mountain Range    (Montes)"},
    {554, "Prominences       (Promontorium)"},
    {555, "Wrinkle Ridges    (Dorsa, Dorsum)"},
    {556, "Valleys           (Vallis)"},
    {557, "Cliffs, Scarps    (Rupes)"},
    {558, "Fissures          (Rima, Rimae)"},
    // The map's views, in the order of its settings.
    {559, "As the eye sees it (north up)"},
    {560, "Inverted (a reflector: south up)"},
    {561, "Mirrored (a star diagonal)"},
    // The drills of Practice.
    {562, "Listen: hear a name, pick it"},
    {563, "Say: see a name, say it"},
};
}  // namespace

// A capacity of 0 returns 0 and leaves the buffer unwritten, since there is no room even for the
// terminator. An unknown id copies the empty text, writing just the terminator. Otherwise the text
// is cut to capacity - 1 bytes: id 547 ("Craters", 7 characters) with capacity 4 gives "Cra" and
// returns 3.
int loadString(int id, char* buffer, size_t capacity) {
  if (capacity == 0) return 0;
  const char* text = "";
  for (const StringEntry& entry : kStrings)
    if (entry.id == id) text = entry.text;
  size_t n = std::min(strlen(text), capacity - 1);
  memcpy(buffer, text, n);
  buffer[n] = 0;
  return int(n);
}

}  // namespace parlomat
