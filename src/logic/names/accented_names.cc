/*
 * Keeps each catalogue name that holds high characters in a fixed table beside its plain spelling,
 * and maps a plain spelling back to its accented name. findAllHiAsciiNames must fill the table
 * before checkHiAsciiNamesList can find anything.
 */
#include "logic/names/accented_names.h"

#include "logic/names/plain_letters.h"
#include "logic/catalogue/catalogue.h"
#include "logic/sound/recording_name.h"
#include "logic/names/name_compare.h"

namespace parlomat {

namespace {

bool holdsHiAscii(ConstStringPtr text) {
  // Byte 0 is the Pascal length, so the characters are bytes 1 through that length; an empty name
  // holds none.
  for (int i = 1; i <= text[0]; ++i)
    if (isHiAscii(text[i])) return true;
  return false;
}

// The file name (at most 63 characters) less its extension, in a 64-byte
// Pascal field.
void copyWithoutExtension(ConstStringPtr fileName, unsigned char* field) {
  pStrCopy(fileName, field);
  removeAudioExtension(field);
}

}  // namespace

int convertHiAsciiName(ConstStringPtr stringPtr, StringPtr fixedName) {
  if (!holdsHiAscii(stringPtr)) return 0;
  pStrCopy(stringPtr, fixedName);
  hiAsciiToFileName(fixedName);
  return 1;
}

Status findAllHiAsciiNames(HiAsciiNames& table, const ImageSearch& gAudioFiles) {
  int& gNumHiAsciiNames = table.gNumHiAsciiNames;
  // Counting from zero makes each scan replace the table rather than add to it.
  gNumHiAsciiNames = 0;
  for (int i = 0; i < gAudioFiles.numImages; ++i) {
    ConstStringPtr name = gAudioFiles.imagesDBPtr[i].name;
    if (!holdsHiAscii(name)) continue;
    // Checked before a slot is taken, so the 101st accented name stops the scan with the first 100
    // entries kept.
    if (gNumHiAsciiNames == kMaxHiAsciiNames) return Status(Status::TableFull, "more than 100 accented names");
    HiAsciiNamesList& entry = table.gAltNamesPtr[gNumHiAsciiNames++];
    copyWithoutExtension(name, entry.hiAscii);
    copyWithoutExtension(name, entry.stdAscii);
    hiAsciiToFileName(entry.stdAscii);
  }
  return Status::Ok;
}

void checkHiAsciiNamesList(const HiAsciiNames& table, StringPtr stringPtr) {
  for (int i = 0; i < table.gNumHiAsciiNames; ++i) {
    if (comparePstr(table.gAltNamesPtr[i].stdAscii, stringPtr) == 0) {
      pStrCopy(table.gAltNamesPtr[i].hiAscii, stringPtr);
      return;
    }
  }
}

}  // namespace parlomat
